/*
 * Drives the script store of a real client against a demo server on the loopback address, so a tap
 * goes through the client's request to the server and comes back as a notification or a rebuilt
 * list. Each test gets its own server and data directory, then logs in and opens the store through
 * openStore. Tests act through input fields, toggles and tapRow, and read the outcome through
 * rowNames and the notifier. Answers arrive asynchronously, so a step waits for a visible effect
 * before the next step relies on it.
 */
#include "DemoServer.h"
#include "account/Login.h"
#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "scripts/AiUI.h"
#include "scripts/AllItemUI.h"
#include "scripts/Confirmation.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Toggle.h"

#include <QTest>

namespace {

// Names come in scene order, so comparing the result checks order and duplicates as well as
// content. Each child of the list must carry an AllItemUI.
QStringList rowNames(ui::Container *list)
{
    QStringList names;
    for (ui::Node *row : list->sceneChildren())
        names.append(row->component<Ai::AllItemUI>()->_name->text());
    return names;
}

// Taps the row's control and, where the store asks first, says yes.
void tapRow(ui::Container *list, int row, const QString &caption)
{
    // The row has to exist already, so callers first wait until the list is filled.
    auto *item = list->child(row)->component<Ai::AllItemUI>();
    // The button is found by its visible caption. A caption that matches nothing taps nothing, and
    // the failure shows only in the caller's next wait.
    for (ui::Node *node : item->actions->sceneChildren()) {
        auto *button = qobject_cast<ui::Button *>(node);
        if (button && button->label()->text() == caption)
            button->tap();
    }
    // The confirmation belongs to the store, not to the row, so the walk goes up from the list to
    // the ancestor with an AiUI. A question must be pending by the time tap() returns, since
    // nothing waits for it here.
    for (ui::Node *node = list; node; node = node->sceneParent()) {
        if (auto *ai = node->component<Ai::AiUI>(); ai && ai->confirmation->pending())
            ai->confirmation->accept();
    }
}

// Title and text are compared together, so a message under another title does not count as a
// match.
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
        m_data = std::make_unique<QTemporaryDir>();
        QString error;
        auto settings = demo::ServerSettings::load(m_data->path(), {}, &error);
        QVERIFY2(settings, qPrintable(error));
        m_server = std::make_unique<demo::DemoServer>(*settings);
        // Port 0 lets the system pick a free port, which openStore reads back through port().
        QVERIFY2(m_server->start(QHostAddress::LocalHost, 0, &error), qPrintable(error));
    }
    // The data directory stays until the next init replaces it, so the server is gone before its
    // files are.
    void cleanup() { m_server.reset(); }

    void addListShareListAndDelete()
    {
        ClientFixture f;
        // The space, "&", "+" and "#" in these texts have a meaning of their own in URLs and form
        // bodies. A login or a name that survives the round trip shows that they were carried as
        // plain text.
        Ai::AiUI *ai = openStore(f, QStringLiteral("剑 客&1"), QStringLiteral("p+w &"));
        QVERIFY(ai);
        const ui::Notification added = notice(QStringLiteral("添加成功！"));

        ai->toggles.at(2)->tap();
        ai->addNameInputField->setText(QStringLiteral("练功 #1"));
        ai->addInfoInputField->setText(QStringLiteral("打坐 & 吐纳"));
        ai->addCmdInputField->setText(QStringLiteral("dazuo 10\nlook"));
        ai->addButton->tap();
        // The success notice is awaited before the own tab is opened, so the list is not requested
        // before the script has been added.
        QTRY_VERIFY(f.client->notifier()->launched().contains(added));

        ai->toggles.at(1)->tap();
        QTRY_COMPARE(rowNames(ai->myRobotGroups), QStringList{QStringLiteral("练功 #1")});
        QCOMPARE(ai->myRobotGroups->child(0)->component<Ai::AllItemUI>()->_info->text(),
                 QStringLiteral("打坐 & 吐纳"));

        tapRow(ai->myRobotGroups, 0, QStringLiteral("离线挂机"));
        QTRY_VERIFY(
            f.client->notifier()->launched().contains(notice(QStringLiteral("离线挂机成功！"))));

        tapRow(ai->myRobotGroups, 0, QStringLiteral("分享"));
        QTRY_VERIFY(
            f.client->notifier()->launched().contains(notice(QStringLiteral("分享成功！"))));
        ai->toggles.at(0)->tap();
        QTRY_COMPARE(rowNames(ai->allRobotGroups), QStringList{QStringLiteral("练功 #1")});
        // This search finds the same single name that is already listed, so comparing names could
        // not tell an answer from the old rows. The QPointer turns null when the old row is
        // destroyed, which marks the rebuild.
        QPointer<ui::Node> unsearched = ai->allRobotGroups->child(0);
        ai->NameInputField->setText(QStringLiteral("功 #"));
        ai->searchButton->tap();
        QTRY_VERIFY(unsearched.isNull());
        QCOMPARE(rowNames(ai->allRobotGroups), QStringList{QStringLiteral("练功 #1")});
        ai->NameInputField->setText(QStringLiteral("刀"));
        ai->searchButton->tap();
        QTRY_VERIFY(rowNames(ai->allRobotGroups).isEmpty());

        // Downloading takes it back to the own tab, where it is deleted.
        ai->NameInputField->setText(QString());
        ai->searchButton->tap();
        QTRY_COMPARE(ai->allRobotGroups->childCount(), 1);
        tapRow(ai->allRobotGroups, 0, QStringLiteral("下载"));
        QTRY_COMPARE(f.client->notifier()->launched().count(notice(QStringLiteral("下载成功！"))),
                     1);
        // The rows from before the share stay until the new list arrives.
        QPointer<ui::Node> stale = ai->myRobotGroups->child(0);
        QVERIFY(stale);
        ai->toggles.at(1)->tap();
        QTRY_VERIFY(stale.isNull());
        // Downloading one's own shared script leaves one entry in the own list, not two.
        QCOMPARE(rowNames(ai->myRobotGroups), QStringList{QStringLiteral("练功 #1")});
        tapRow(ai->myRobotGroups, 0, QStringLiteral("删除"));
        QTRY_COMPARE(ai->myRobotGroups->childCount(), 0);
        QVERIFY(f.client->notifier()->launched().contains(notice(QStringLiteral("删除成功！"))));
        ai->toggles.at(0)->tap();
        // Deleting the own script also takes it out of the shared list, which still held one row
        // before this toggle.
        QTRY_VERIFY(rowNames(ai->allRobotGroups).isEmpty());
    }

    void anotherPlayerCopiesButCannotDelete()
    {
        ClientFixture owner;
        Ai::AiUI *mine = openStore(owner, QStringLiteral("掌门"), QStringLiteral("secret"));
        QVERIFY(mine);
        mine->addNameInputField->setText(QStringLiteral("独门绝技"));
        mine->addCmdInputField->setText(QStringLiteral("perform"));
        mine->addButton->tap();
        QTRY_VERIFY(
            owner.client->notifier()->launched().contains(notice(QStringLiteral("添加成功！"))));
        mine->toggles.at(1)->tap();
        QTRY_COMPARE(mine->myRobotGroups->childCount(), 1);
        tapRow(mine->myRobotGroups, 0, QStringLiteral("分享"));
        QTRY_VERIFY(
            owner.client->notifier()->launched().contains(notice(QStringLiteral("分享成功！"))));
        // openStore goes through the global Config::Entiy, so the first client is destroyed before
        // the second one starts. The shared script stays on the server, which keeps running.
        owner.client.reset();

        ClientFixture other;
        Ai::AiUI *theirs = openStore(other, QStringLiteral("弟子"), QStringLiteral("pw"));
        QVERIFY(theirs);
        QTRY_COMPARE(rowNames(theirs->allRobotGroups), QStringList{QStringLiteral("独门绝技")});
        tapRow(theirs->allRobotGroups, 0, QStringLiteral("下载"));
        QTRY_VERIFY(
            other.client->notifier()->launched().contains(notice(QStringLiteral("下载成功！"))));
        theirs->toggles.at(1)->tap();
        QTRY_COMPARE(rowNames(theirs->myRobotGroups), QStringList{QStringLiteral("独门绝技")});
        // The copy is the player's own; the original stays shared under its owner.
        tapRow(theirs->myRobotGroups, 0, QStringLiteral("删除"));
        QTRY_COMPARE(theirs->myRobotGroups->childCount(), 0);
        // The shared list holds one equal name before and after the reload, so the old row's
        // destruction is again the sign that new rows have come.
        QPointer<ui::Node> before = theirs->allRobotGroups->child(0);
        theirs->toggles.at(0)->tap();
        QTRY_VERIFY(before.isNull());
        QCOMPARE(rowNames(theirs->allRobotGroups), QStringList{QStringLiteral("独门绝技")});
    }

private:
    // Logs in through the login interface, then opens the script store.
    Ai::AiUI *openStore(ClientFixture &f, const QString &user, const QString &password)
    {
        // Both addresses are set before the client starts, because the port is known only once
        // init has started the server.
        f.useServer(QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()),
                    QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(m_server->port()));
        if (!f.startClient())
            return nullptr;
        auto *login = f.client->entiy()->LOGIN_INTERFACE->component<Scenes::Login>();
        login->userNameInputField->setText(user);
        login->passWordInputField->setText(password);
        login->loginButton->tap();
        // The password appearing in the stored credentials is taken as the sign that the login
        // went through. After 5000 ms without it the caller gets null, which its QVERIFY reports.
        if (!QTest::qWaitFor(
                [&] { return f.credentials.value(QStringLiteral("passWord")) == password; }, 5000))
            return nullptr;
        Config::Entiy->InfoMessage->OpenTheAiScriptPage();
        ui::PopupLayer *popups = f.client->popups();
        // The newest popup is the last child. Its kind is checked, so another page on top yields
        // null instead of a store.
        ui::Node *page = popups->child(popups->childCount() - 1);
        return page->kind() == QLatin1String("scripts") ? page->component<Ai::AiUI>() : nullptr;
    }

    // Declared before the server so that it is destroyed after it.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
};

QTEST_MAIN(TestScriptsEndToEnd)
#include "tst_scriptsendtoend.moc"
