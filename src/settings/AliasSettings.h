// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"
#include "ui/Label.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace settings {

// The settings page's aliases: the quick bar's list of word → commands of this server and
// character, a row to add one (a word already there is replaced) and a way to remove each.
class AliasSettings : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(QVariantList aliases READ aliases NOTIFY aliasesChanged)
    Q_PROPERTY(ui::InputField *wordField MEMBER wordField CONSTANT)
    Q_PROPERTY(ui::InputField *commandsField MEMBER commandsField CONSTANT)
    Q_PROPERTY(ui::Label *error MEMBER error CONSTANT)
    Q_PROPERTY(ui::Button *addButton MEMBER addButton CONSTANT)

public:
    explicit AliasSettings(ui::Node *page);

    static constexpr int MaxAliases = 100;

    ui::InputField *wordField = nullptr;
    ui::InputField *commandsField = nullptr;
    ui::Label *error = nullptr;
    ui::Button *addButton = nullptr;

    // Each alias as {"word", "commands"}, in the order they were added.
    QVariantList aliases() const;
    void add();
    Q_INVOKABLE void remove(int index);

signals:
    void aliasesChanged();

private:
    void start();
    void refuse(const QString &text);
};

} // namespace settings
