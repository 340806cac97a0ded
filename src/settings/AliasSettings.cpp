// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AliasSettings.h"

#include "home/AliasTable.h"
#include "home/CommandList.h"
#include "home/QuickBar.h"

#include <QVariantMap>

namespace settings {

// Shows and edits the aliases held by the quick bar, keeping no copy of its own. add and remove
// take the bar's list, change it and hand the whole list back through setAliases, while the bar's
// aliasesChanged is passed on so that views read aliases again. The bar is looked up on each use,
// and without one the list is empty and edits do nothing.
AliasSettings::AliasSettings(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &AliasSettings::start);
}

void AliasSettings::start()
{
    if (home::QuickBar *bar = home::QuickBar::of(node()))
        connect(bar, &home::QuickBar::aliasesChanged, this, &AliasSettings::aliasesChanged);
    // Emitted even without a bar, so a view that read the list before the page started reads it
    // again.
    emit aliasesChanged();
}

QVariantList AliasSettings::aliases() const
{
    QVariantList rows;
    home::QuickBar *bar = home::QuickBar::of(node());
    if (!bar)
        return rows;
    const QList<home::AliasTable::Alias> aliases = bar->aliases();
    for (const home::AliasTable::Alias &alias : aliases)
        rows.append(QVariantMap{{QStringLiteral("word"), alias.word},
                                {QStringLiteral("commands"), alias.commands}});
    return rows;
}

void AliasSettings::refuse(const QString &text)
{
    error->setText(text);
    error->show();
}

void AliasSettings::add()
{
    home::QuickBar *bar = home::QuickBar::of(node());
    if (!bar)
        return;
    const QString word = wordField->text().trimmed();
    const QString commands = commandsField->text().trimmed();
    if (!home::AliasTable::isValidWord(word))
        return refuse(QStringLiteral("别名是一个词：不含空格、“;”，也不以“\\”开头"));
    // The parse is only a check; the trimmed text itself is stored.
    if (home::CommandList::parse(commands).isEmpty())
        return refuse(QStringLiteral("指令里没有可发送的命令"));
    QList<home::AliasTable::Alias> aliases = bar->aliases();
    bool replaced = false;
    // Replacing keeps the alias at its place in the list.
    for (home::AliasTable::Alias &alias : aliases) {
        if (alias.word == word) {
            alias.commands = commands;
            replaced = true;
        }
    }
    if (!replaced) {
        // The limit applies to new words only: with 100 aliases an existing word can still be
        // changed, but a 101st is refused.
        if (aliases.size() >= MaxAliases)
            return refuse(QStringLiteral("最多 %1 个别名").arg(MaxAliases));
        aliases.append({word, commands});
    }
    error->hide();
    // The typed text is cleared only when the bar accepts the list, so it is not lost otherwise.
    if (bar->setAliases(aliases)) {
        wordField->setText(QString());
        commandsField->setText(QString());
    }
}

void AliasSettings::remove(int index)
{
    home::QuickBar *bar = home::QuickBar::of(node());
    QList<home::AliasTable::Alias> aliases =
        bar ? bar->aliases() : QList<home::AliasTable::Alias>();
    // Without a bar the list is empty and every index is refused here, which keeps the bar use
    // below from meeting a null pointer.
    if (index < 0 || index >= aliases.size())
        return;
    aliases.removeAt(index);
    bar->setAliases(aliases);
}

} // namespace settings
