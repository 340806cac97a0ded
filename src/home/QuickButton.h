// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace home {

// One button of the quick bar: its label is the button's caption, commands its command list.
// A tap runs the list through the quick bar of its client.
class QuickButton : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the quick bar")
    Q_PROPERTY(QString commands READ commands NOTIFY commandsChanged)

public:
    explicit QuickButton(ui::Button *button);

    static ui::Button *create();

    ui::Button *button() const { return static_cast<ui::Button *>(node()); }
    QString label() const { return button()->label()->text(); }
    QString commands() const { return m_commands; }
    void set(const QString &label, const QString &commands);

signals:
    void commandsChanged();

private:
    QString m_commands;
};

} // namespace home
