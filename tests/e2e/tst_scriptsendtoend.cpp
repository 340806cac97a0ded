// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoServer.h"
#include "account/Login.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "scripts/Confirmation.h"
#include "scripts/ScriptRow.h"
#include "scripts/ScriptStorePage.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Toggle.h"

#include <QTest>

namespace {

// Takes scripts through the store's whole cycle, from adding, listing, running offline and sharing
// to searching, downloading and deleting, by working the client's own widgets against a server on
// the local machine. Each test logs in through openStore, sets fields and taps buttons, then waits
// for a notice in the notifier's launched list or for a change in the rows, since replies arrive
// later. rowNames reads a list back as text, and tapRow presses a control inside a row. init gives
// each test its own server and data directory, so the tests share no accounts or scripts.
QStringList rowNames(ui::Container *list)
{
    QStringList names;
    for (ui::Node *row : list->sceneChildren())
        names.append(row->component<scripts::ScriptRow>()->nameLabel->text());
    return names;
}

// Taps the row's control and, where the store asks first, says yes.
void tapRow(ui::Container *list, int row, const QString &caption)
{
    // The index is not checked, so callers first wait until the list has that row.
    auto *item = list->child(row)->component<scripts::ScriptRow>();
    // Children that are not buttons fail the cast and are passed over. A caption that matches
    // nothing taps nothing, so the test fails at its next wait and not here.
    for (ui::Node *node : item->actions->sceneChildren()) {
        auto *button = qobject_cast<ui::Button *>(node);
        if (button && button->label()->text() == caption)
            button->tap();
    }
    // Climbs from the list through its scene parents until the page component turns up, which
    // spares callers a page argument. Controls that act without asking leave nothing pending and
    // pass through unchanged.
    for (ui::Node *node = list; node; node = node->sceneParent()) {
        if (auto *ai = node->component<scripts::ScriptStorePage>();
            ai && ai->confirmation->pending())
            ai->confirmation->accept();
    }
}

ui::Notification notice(const QString &text)
{
    return {QStringLiteral("通知："), text};
}

} // namespace

// The real headless client's script store against the bundled demo server.
class TestScriptsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The directory has to exist before the settings are loaded from it. The assignment also
        // removes the previous test's directory, whose server cleanup has already stopped.
        m_data = std::make_unique<QTemporaryDir>();
        QString error;
        auto settings = demo::ServerSettings::load(m_data->path(), {}, &error);
        // A failed check returns from init, so the dereference below is reached only with loaded
        // settings.
        QVERIFY2(settings, qPrintable(error));
        m_server = std::make_unique<demo::DemoServer>(*settings);
        // Port 0 lets the system choose a free port; openStore asks the server which one it got.
        QVERIFY2(m_server->start(QHostAddress::LocalHost, 0, &error), qPrintable(error));
    }
    void cleanup() { m_server.reset(); }

    // User, password, name, info and search text carry spaces, &, + and #, which have a meaning of
    // their own in URLs and form data, so text altered on the way would not compare equal.
    void addListShareListAndDelete()
    {
        ClientFixture f;
        scripts::ScriptStorePage *ai =
            openStore(f, QStringLiteral("剑 客&1"), QStringLiteral("p+w &"));
        QVERIFY(ai);
        const ui::Notification added = notice(QStringLiteral("添加成功！"));

        // The toggles go by index: 2 opens the form for adding, 1 the player's own list, 0 the
        // shared list.
        ai->toggles.at(2)->tap();
        ai->addNameField->setText(QStringLiteral("练功 #1"));
        ai->addInfoField->setText(QStringLiteral("打坐 & 吐纳"));
        ai->addCommandsField->setText(QStringLiteral("dazuo 10\nlook"));
        ai->addButton->tap();
        QTRY_VERIFY(f.client->notifier()->launched().contains(added));

        ai->toggles.at(1)->tap();
        QTRY_COMPARE(rowNames(ai->myScriptList), QStringList{QStringLiteral("练功 #1")});
        QCOMPARE(ai->myScriptList->child(0)->component<scripts::ScriptRow>()->infoLabel->text(),
                 QStringLiteral("打坐 & 吐纳"));

        tapRow(ai->myScriptList, 0, QStringLiteral("离线挂机"));
        QTRY_VERIFY(
            f.client->notifier()->launched().contains(notice(QStringLiteral("离线挂机成功！"))));

        tapRow(ai->myScriptList, 0, QStringLiteral("分享"));
        QTRY_VERIFY(
            f.client->notifier()->launched().contains(notice(QStringLiteral("分享成功！"))));
        ai->toggles.at(0)->tap();
        QTRY_COMPARE(rowNames(ai->allScriptList), QStringList{QStringLiteral("练功 #1")});
        // The search for 功 # gives the same single name that is already listed, so comparing names
        // could pass before the reply is in. The QPointer turns null when the old row is deleted,
        // which shows that the list was rebuilt.
        QPointer<ui::Node> unsearched = ai->allScriptList->child(0);
        ai->searchField->setText(QStringLiteral("功 #"));
        ai->searchButton->tap();
        QTRY_VERIFY(unsearched.isNull());
        QCOMPARE(rowNames(ai->allScriptList), QStringList{QStringLiteral("练功 #1")});
        // 刀 occurs in neither the name, the info nor the commands. Here the rows themselves
        // change, so waiting for them is enough.
        ai->searchField->setText(QStringLiteral("刀"));
        ai->searchButton->tap();
        QTRY_VERIFY(rowNames(ai->allScriptList).isEmpty());

        // Downloading takes it back to the own tab, where it is deleted.
        ai->searchField->setText(QString());
        // An empty search text brings the script back. The wait matters because tapRow then reads
        // row 0.
        ai->searchButton->tap();
        QTRY_COMPARE(ai->allScriptList->childCount(), 1);
        tapRow(ai->allScriptList, 0, QStringLiteral("下载"));
        QTRY_COMPARE(f.client->notifier()->launched().count(notice(QStringLiteral("下载成功！"))),
                     1);
        // The rows from before the share stay until the new list arrives.
        QPointer<ui::Node> stale = ai->myScriptList->child(0);
        QVERIFY(stale);
        ai->toggles.at(1)->tap();
        QTRY_VERIFY(stale.isNull());
        // Downloading one's own shared script leaves one row, not a second one of the same name.
        QCOMPARE(rowNames(ai->myScriptList), QStringList{QStringLiteral("练功 #1")});
        tapRow(ai->myScriptList, 0, QStringLiteral("删除"));
        QTRY_COMPARE(ai->myScriptList->childCount(), 0);
        QVERIFY(f.client->notifier()->launched().contains(notice(QStringLiteral("删除成功！"))));
        // Deleting the owner's script also takes it out of the shared list, unlike deleting a
        // downloaded copy in the next test.
        ai->toggles.at(0)->tap();
        QTRY_VERIFY(rowNames(ai->allScriptList).isEmpty());
    }

    void anotherPlayerCopiesButCannotDelete()
    {
        ClientFixture owner;
        scripts::ScriptStorePage *mine =
            openStore(owner, QStringLiteral("掌门"), QStringLiteral("secret"));
        QVERIFY(mine);
        // The info field is left alone: a name and commands are enough to add a script.
        mine->addNameField->setText(QStringLiteral("独门绝技"));
        mine->addCommandsField->setText(QStringLiteral("perform"));
        mine->addButton->tap();
        QTRY_VERIFY(
            owner.client->notifier()->launched().contains(notice(QStringLiteral("添加成功！"))));
        mine->toggles.at(1)->tap();
        QTRY_COMPARE(mine->myScriptList->childCount(), 1);
        tapRow(mine->myScriptList, 0, QStringLiteral("分享"));
        QTRY_VERIFY(
            owner.client->notifier()->launched().contains(notice(QStringLiteral("分享成功！"))));
        // The owner's client is gone before the second player logs in, so the shared script must
        // have been kept by the server.
        owner.client.reset();

        ClientFixture other;
        scripts::ScriptStorePage *theirs =
            openStore(other, QStringLiteral("弟子"), QStringLiteral("pw"));
        QVERIFY(theirs);
        // No toggle is tapped first, because the store opens on the shared list.
        QTRY_COMPARE(rowNames(theirs->allScriptList), QStringList{QStringLiteral("独门绝技")});
        tapRow(theirs->allScriptList, 0, QStringLiteral("下载"));
        QTRY_VERIFY(
            other.client->notifier()->launched().contains(notice(QStringLiteral("下载成功！"))));
        theirs->toggles.at(1)->tap();
        QTRY_COMPARE(rowNames(theirs->myScriptList), QStringList{QStringLiteral("独门绝技")});
        // The copy is the player's own; the original stays shared under its owner.
        tapRow(theirs->myScriptList, 0, QStringLiteral("删除"));
        QTRY_COMPARE(theirs->myScriptList->childCount(), 0);
        // The list already showed this name before the deletion. Only the loss of the old row
        // proves that the names compared below come from a newer list.
        QPointer<ui::Node> before = theirs->allScriptList->child(0);
        theirs->toggles.at(0)->tap();
        QTRY_VERIFY(before.isNull());
        QCOMPARE(rowNames(theirs->allScriptList), QStringList{QStringLiteral("独门绝技")});
    }

private:
    // Logs in through the login interface, then opens the script store.
    scripts::ScriptStorePage *openStore(ClientFixture &f, const QString &user,
                                        const QString &password)
    {
        // The port is known only once init has started the server, and the fixture needs both
        // addresses before the client starts.
        f.useServer(QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()),
                    QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(m_server->port()));
        if (!f.startClient())
            return nullptr;
        auto *login = f.client->clientRoot()->loginInterface()->component<account::Login>();
        login->userNameField->setText(user);
        login->passwordField->setText(password);
        login->loginButton->tap();
        // The login counts as done when the stored password for this user equals the typed one.
        // After 5000 ms without it the result is null, which the tests catch with QVERIFY.
        if (!QTest::qWaitFor([&] { return f.storedPassword(user) == password; }, 5000))
            return nullptr;
        f.client->clientRoot()->infoMessage()->openScriptStore();
        ui::PopupLayer *popups = f.client->popups();
        // The page opened last is the last child of the popup layer. Checking its kind makes a
        // different popup in that place yield null.
        ui::Node *page = popups->child(popups->childCount() - 1);
        return page->kind() == QLatin1String("scripts")
                   ? page->component<scripts::ScriptStorePage>()
                   : nullptr;
    }

    // Declared before the server so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
};

QTEST_MAIN(TestScriptsEndToEnd)
#include "tst_scriptsendtoend.moc"
