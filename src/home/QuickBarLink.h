// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Button;
}

namespace home {

// How any command button's view reaches the quick bar of its own client: through the button's
// scene, so the singleton holds nothing and serves every client of the process alike.
class QuickBarLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("ui/Button.h")

public:
    explicit QuickBarLink(QObject *parent = nullptr);

    // A long press or right click on button at position (window coordinates): offers
    // "加入快捷栏" when the button has a command to keep; false when it has none.
    Q_INVOKABLE bool offer(ui::Button *button, QPointF position) const;
};

} // namespace home
