// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home/AliasTable.h"
#include "home/QuickBarStore.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ui {
class Template;
}

namespace home {

class CommandRunner;

// The quick bar over the command line: the player's own buttons, each a command list, kept per
// server and character; the dialog that adds and edits them; the aliases of the command line;
// and the one runner that sends any list (a button, an alias, a script), paced, from a tap.
class QuickBar : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *buttons MEMBER buttons CONSTANT)
    Q_PROPERTY(ui::Node *editor MEMBER editor CONSTANT)
    Q_PROPERTY(ui::Label *editorTitle MEMBER editorTitle CONSTANT)
    Q_PROPERTY(ui::InputField *nameField MEMBER nameField CONSTANT)
    Q_PROPERTY(ui::InputField *commandsField MEMBER commandsField CONSTANT)
    Q_PROPERTY(ui::Label *editorError MEMBER editorError CONSTANT)
    Q_PROPERTY(ui::Button *saveButton MEMBER saveButton CONSTANT)
    Q_PROPERTY(ui::Button *cancelButton MEMBER cancelButton CONSTANT)
    Q_PROPERTY(ui::Button *stopButton MEMBER stopButton CONSTANT)
    Q_PROPERTY(home::CommandRunner *runner MEMBER runner CONSTANT)
    Q_MOC_INCLUDE("home/CommandRunner.h")

public:
    // storePath: the file of every server's and character's buttons; empty keeps them in memory.
    QuickBar(ui::Node *page, const QString &storePath);
    ~QuickBar() override;

    static constexpr int MaxButtons = 50;

    ui::Container *buttons = nullptr;
    ui::Template *buttonTemplate = nullptr;
    ui::Node *editor = nullptr;
    ui::Label *editorTitle = nullptr;
    ui::InputField *nameField = nullptr;
    ui::InputField *commandsField = nullptr;
    ui::Label *editorError = nullptr;
    ui::Button *saveButton = nullptr;
    ui::Button *cancelButton = nullptr;
    ui::Button *stopButton = nullptr;
    CommandRunner *runner = nullptr;

    // The quick bar of the client that node belongs to; null outside a live scene.
    static QuickBar *of(const ui::Node *node);
    // What a command button sends when tapped, when it has a fixed command to keep.
    static QString commandOf(const ui::Button *button);

    // A long press on a command button: remembers what it sends and asks the view for the menu
    // at position (window coordinates). False when the button has no command to keep.
    Q_INVOKABLE bool offer(ui::Button *button, QPointF position);
    // The menu's "加入快捷栏": the dialog, filled with the offered button.
    Q_INVOKABLE void addOffered();
    // "添加快捷指令": the dialog, empty.
    Q_INVOKABLE void addNew();
    // The dialog, filled with label and commands (from the script store, say).
    Q_INVOKABLE void openEditor(const QString &label, const QString &commands);
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void moveLeft(int index);
    Q_INVOKABLE void moveRight(int index);
    void save();
    void cancel();

    // A tap on a quick button: runs its list, or stops it while it runs.
    void runButton(ui::Button *button);
    // Runs commands from source now; false (with a notice) while another list runs.
    bool runList(const QObject *source, const QString &name, const QStringList &commands);

    // A line typed on the command channel: runs it when its first word is an alias.
    enum class AliasRun { NotAlias, Started, Refused };
    AliasRun runAlias(const QString &line);
    QList<AliasTable::Alias> aliases() const { return m_aliases.aliases; }
    // Replaces the aliases; false (with a notice) when they could not be written.
    bool setAliases(const QList<AliasTable::Alias> &aliases);

    // Whose buttons these are: the server and the character (empty until the game names them).
    void setOwner(const QString &server, const QString &character);
    QString ownerKey() const { return m_key; }

signals:
    void offered(QPointF position);
    void aliasesChanged();

private:
    void start();
    void followCharacter();
    void loadStore();
    void showProfile();
    QuickBarStore::Profile profile() const;
    bool persist();
    void notify(const QString &text);
    void swap(int first, int second);

    std::unique_ptr<QuickBarStore> m_store;
    bool m_loaded = false;
    bool m_hasOwner = false;
    QString m_key;
    AliasTable m_aliases;
    QString m_offeredLabel;
    QString m_offeredCommand;
    // The button being edited; -1 for a new one.
    int m_editing = -1;
};

} // namespace home
