// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickBar.h"

#include "common/LogButton.h"
#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "core/ClientRoot.h"
#include "core/DeploymentSettings.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "core/SendToServer.h"
#include "home/CommandList.h"
#include "home/CommandRunner.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/QuickButton.h"
#include "panels/EquipmentRow.h"
#include "panels/ShopRow.h"
#include "panels/SkillRow.h"
#include "panels/TaskRow.h"
#include "ui/Notifier.h"
#include "ui/Template.h"

#include <QPointer>

namespace home {

// Keeps a bar of command buttons and a set of aliases for each server and character, and sends
// their lists through one CommandRunner. start loads the store and then follows the nickname
// label; a new owner key stops the runner, closes the dialog and rebuilds the bar from the stored
// profile. From then on the live buttons and m_aliases are the working copy: an edit changes them
// first, and persist writes the whole profile under m_key. The scene must have set the container,
// the template and the dialog's fields before the page starts.
QuickBar::QuickBar(ui::Node *page, const QString &storePath)
    : ui::Component(page)
    , m_store(std::make_unique<QuickBarStore>(storePath))
{
    runner = new CommandRunner(
        [this](const QString &command) { return sendToServer(node(), command); }, this);
    connect(page, &ui::Node::started, this, &QuickBar::start);
}

QuickBar::~QuickBar() = default;

QuickBar *QuickBar::of(const ui::Node *node)
{
    Home *home = Home::of(node);
    return home && home->logPage ? home->logPage->component<QuickBar>() : nullptr;
}

// Tries the component types that carry a command one after another and returns the first one's
// text, trimmed. A command of blanks therefore counts as none, just like a button without such a
// component.
QString QuickBar::commandOf(const ui::Button *button)
{
    if (!button)
        return {};
    if (auto *log = button->component<common::LogButton>())
        return log->command.trimmed();
    if (auto *npc = button->component<common::NpcButton>())
        return npc->command.trimmed();
    if (auto *nav = button->component<common::NavButton>())
        return nav->command.trimmed();
    if (auto *row = button->component<panels::TaskRow>())
        return row->command.trimmed();
    if (auto *row = button->component<panels::ShopRow>())
        return row->command.trimmed();
    if (auto *row = button->component<panels::SkillRow>())
        return row->command.trimmed();
    if (auto *row = button->component<panels::EquipmentRow>())
        return row->command.trimmed();
    return {};
}

void QuickBar::start()
{
    loadStore();
    followCharacter();
    ::ClientRoot *root = ClientRoot::of(node());
    if (GameConnection *connection = root ? root->connection() : nullptr) {
        // A list stops when the connection drops, so its remaining commands are not sent later; a
        // restored connection does not resume it.
        connect(connection, &GameConnection::connectionLostChanged, runner,
                [runner = runner, connection] {
                    if (connection->connectionLost())
                        runner->stop();
                });
    }
}

void QuickBar::followCharacter()
{
    Home *home = Home::of(node());
    auto *status = home && home->homePage ? home->homePage->component<HomeStatusPanel>() : nullptr;
    ::ClientRoot *root = ClientRoot::of(node());
    const QString server = root ? root->deployment().ws : QString();
    // Without a status panel there is no name to follow, but an owner is still set, so the bar
    // shows the profile kept under the empty character name.
    if (!status) {
        setOwner(server, QString());
        return;
    }
    const QPointer<ui::Label> name(status->nickName);
    // The server is fixed here, while the name is read afresh on every change of the label.
    const auto follow = [this, name, server] { setOwner(server, name ? name->text() : QString()); };
    connect(status->nickName, &ui::Label::textChanged, this, follow);
    follow();
}

void QuickBar::loadStore()
{
    // setOwner loads the store too, so it may be called before start; the flag keeps the file from
    // being read twice and the damage notice from being repeated.
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_store->load() == QuickBarStore::LoadResult::Damaged)
        notify(QStringLiteral("快捷栏的文件已损坏，另存为 %1，快捷栏从空白开始")
                   .arg(m_store->damagedPath()));
}

void QuickBar::setOwner(const QString &server, const QString &character)
{
    loadStore();
    const QString key = QuickBarStore::key(server, character);
    // m_hasOwner tells "no owner yet" from a key that happens to equal the initial empty m_key, so
    // the first call goes through and shows a profile.
    if (m_hasOwner && key == m_key)
        return;
    m_hasOwner = true;
    m_key = key;
    // The running list and the index in m_editing belong to the previous owner's buttons, so both
    // are dropped before showProfile destroys those buttons.
    runner->stop();
    cancel();
    showProfile();
}

void QuickBar::showProfile()
{
    const QuickBarStore::Profile stored = m_store->profile(m_key);
    buttons->destroyChildren();
    for (const QuickBarStore::QuickButton &entry : stored.buttons)
        buttons->create(buttonTemplate)->component<QuickButton>()->set(entry.label, entry.commands);
    buttons->setShown(buttons->childCount() > 0);
    m_aliases.aliases = stored.aliases;
    emit aliasesChanged();
}

QuickBarStore::Profile QuickBar::profile() const
{
    QuickBarStore::Profile profile;
    // The profile is read from the live buttons, in their order on the bar, so callers must change
    // the buttons before they call persist.
    for (ui::Node *child : buttons->sceneChildren()) {
        if (auto *button = child->component<QuickButton>())
            profile.buttons.append({button->label(), button->commands()});
    }
    profile.aliases = m_aliases.aliases;
    return profile;
}

bool QuickBar::persist()
{
    buttons->setShown(buttons->childCount() > 0);
    // A failed write does not undo the change: the bar keeps it in memory, the player sees the
    // file's path in a notice, and the caller gets false.
    if (m_store->setProfile(m_key, profile()))
        return true;
    notify(QStringLiteral("快捷栏未能保存到 %1").arg(m_store->filePath()));
    return false;
}

void QuickBar::notify(const QString &text)
{
    if (::ClientRoot *root = ClientRoot::of(node()))
        root->notificationLauncher()->launch(InfoMessage::noticeTitle, text);
}

bool QuickBar::offer(ui::Button *button, QPointF position)
{
    const QString command = commandOf(button);
    // Leaving here keeps the earlier offer untouched and emits nothing, so no menu is asked for.
    if (command.isEmpty())
        return false;
    // Command and label are kept as text, so addOffered needs no pointer to a button that may be
    // gone by then.
    m_offeredCommand = command;
    m_offeredLabel = button->label() ? button->label()->text().trimmed() : QString();
    // A panel row draws its own labels; its name is the quick button's.
    if (auto *row = button->component<panels::TaskRow>())
        m_offeredLabel = row->taskName->text().trimmed();
    else if (auto *row = button->component<panels::ShopRow>())
        m_offeredLabel = row->nameText->text().trimmed();
    else if (auto *row = button->component<panels::SkillRow>())
        m_offeredLabel = row->skillName->text().trimmed();
    else if (auto *row = button->component<panels::EquipmentRow>())
        m_offeredLabel = row->info->text().trimmed();
    emit offered(position);
    return true;
}

void QuickBar::addOffered()
{
    openEditor(m_offeredLabel, m_offeredCommand);
}

void QuickBar::addNew()
{
    openEditor(QString(), QString());
}

void QuickBar::openEditor(const QString &label, const QString &commands)
{
    // A full bar is reported before the dialog opens, so the player does not fill it in for
    // nothing.
    if (buttons->childCount() >= MaxButtons) {
        notify(QStringLiteral("快捷栏最多放 %1 个按钮").arg(MaxButtons));
        return;
    }
    m_editing = -1;
    editorTitle->setText(QStringLiteral("加入快捷栏"));
    nameField->setText(label);
    commandsField->setText(commands);
    editorError->hide();
    editor->show();
}

void QuickBar::edit(int index)
{
    if (index < 0 || index >= buttons->childCount())
        return;
    auto *button = buttons->child(index)->component<QuickButton>();
    m_editing = index;
    editorTitle->setText(QStringLiteral("编辑快捷指令"));
    nameField->setText(button->label());
    commandsField->setText(button->commands());
    editorError->hide();
    editor->show();
}

void QuickBar::save()
{
    const QString label = nameField->text().trimmed();
    const QString commands = commandsField->text().trimmed();
    QString fault;
    // The second test catches text that is not empty but parses to no command at all. On either
    // fault the dialog stays open with its fields as typed.
    if (label.isEmpty() || commands.isEmpty())
        fault = QStringLiteral("名称和指令都要填写");
    else if (CommandList::parse(commands).isEmpty())
        fault = QStringLiteral("指令里没有可发送的命令");
    if (!fault.isEmpty()) {
        editorError->setText(fault);
        editorError->show();
        return;
    }
    if (m_editing >= 0 && m_editing < buttons->childCount()) {
        ui::Node *entry = buttons->child(m_editing);
        // The runner would otherwise go on sending a list that its button no longer holds.
        if (runner->isRunning(entry))
            runner->stop();
        entry->component<QuickButton>()->set(label, commands);
    } else if (buttons->childCount() < MaxButtons) {
        buttons->create(buttonTemplate)->component<QuickButton>()->set(label, commands);
    }
    editor->hide();
    m_editing = -1;
    persist();
}

void QuickBar::cancel()
{
    editor->hide();
    editorError->hide();
    m_editing = -1;
}

void QuickBar::remove(int index)
{
    if (index < 0 || index >= buttons->childCount())
        return;
    ui::Node *entry = buttons->child(index);
    // The runner knows the entry as its source, so the list ends before the entry is destroyed.
    if (runner->isRunning(entry))
        runner->stop();
    if (m_editing == index)
        cancel();
    entry->destroy();
    persist();
}

void QuickBar::moveLeft(int index)
{
    // The ends need no check here, as swap refuses them: moving index 0 left asks for -1 and 0,
    // and moving the last of five right asks for 4 and 5.
    swap(index - 1, index);
}

void QuickBar::moveRight(int index)
{
    swap(index, index + 1);
}

void QuickBar::swap(int first, int second)
{
    if (first < 0 || second >= buttons->childCount() || first >= second)
        return;
    // The two entries trade what they hold, so the view changes two labels and no rows; a list
    // that runs stops, as its button no longer stands where it was tapped.
    ui::Node *left = buttons->child(first);
    ui::Node *right = buttons->child(second);
    if (runner->isRunning(left) || runner->isRunning(right))
        runner->stop();
    auto *a = left->component<QuickButton>();
    auto *b = right->component<QuickButton>();
    // The left entry's values are copied first, because the next set overwrites them.
    const QString label = a->label();
    const QString commands = a->commands();
    a->set(b->label(), b->commands());
    b->set(label, commands);
    persist();
}

void QuickBar::runButton(ui::Button *button)
{
    auto *quick = button ? button->component<QuickButton>() : nullptr;
    if (!quick)
        return;
    // This test comes before runList, which would answer a second tap with the "still running"
    // notice instead of stopping the list.
    if (runner->isRunning(button)) {
        runner->stop();
        return;
    }
    runList(button, quick->label(), CommandList::parse(quick->commands()));
}

bool QuickBar::runList(const QObject *source, const QString &name, const QStringList &commands)
{
    // A second list is refused, neither queued nor put in place of the first, so the commands of
    // two lists never mix.
    if (runner->running()) {
        notify(QStringLiteral("「%1」还在运行，先停止它").arg(runner->name()));
        return false;
    }
    if (commands.isEmpty()) {
        notify(QStringLiteral("「%1」没有可发送的命令").arg(name));
        return false;
    }
    return runner->start(source, name, commands);
}

QuickBar::AliasRun QuickBar::runAlias(const QString &line)
{
    const std::optional<QStringList> commands = m_aliases.expand(line);
    // No value means the first word is no alias. An alias that expands to an empty list still goes
    // on to runList, which gives a notice, and the result is Refused.
    if (!commands)
        return AliasRun::NotAlias;
    // No button was tapped, so the bar itself stands as the source of the list.
    return runList(this, AliasTable::firstWord(line), *commands) ? AliasRun::Started
                                                                 : AliasRun::Refused;
}

bool QuickBar::setAliases(const QList<AliasTable::Alias> &aliases)
{
    // The new aliases must be in place before persist, which reads them through profile. They stay
    // in use even when the write fails.
    m_aliases.aliases = aliases;
    emit aliasesChanged();
    return persist();
}

} // namespace home
