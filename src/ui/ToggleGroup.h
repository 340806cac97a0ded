// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui {

class Toggle;

// Keeps at most one of its toggles on. Toggles are listed in the order they joined, which the
// scene builders keep equal to hierarchy order.
class ToggleGroup : public QObject
{
    Q_OBJECT

public:
    explicit ToggleGroup(QObject *parent = nullptr);

    QList<Toggle *> toggles() const;
    Toggle *current() const;

private:
    friend class Toggle;
    void add(Toggle *toggle);
    void remove(Toggle *toggle);

    QList<QPointer<Toggle>> m_toggles;
};

} // namespace ui
