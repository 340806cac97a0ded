// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace home {

// How a log or chat line's view asks whether its text concerns the player: through the line's
// scene, so the singleton holds nothing and serves every client of the process alike.
class MentionLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MentionLink(QObject *parent = nullptr);

    // inScene: the line's node or a component on it. Views pass what they hold guarded, never a
    // model role that may outlive its node.
    Q_INVOKABLE bool matches(QObject *inScene, const QString &text) const;
};

} // namespace home
