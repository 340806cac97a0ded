// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoServer.h"
#include "account/CharacterCreation.h"
#include "account/Login.h"
#include "account/RealNameCheck.h"
#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/SendToServer.h"
#include "demo/DemoClient.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "panels/CharacterAttributeRow.h"
#include "panels/CharacterPanel.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Toggle.h"
#include "world/Compass.h"
#include "world/RoomDescription.h"

#include <QTest>

namespace {
// Runs a headless client against a demo server started anew for each test, from login and
// character creation to walking, looking and the real-name check. Each test builds a
// ClientFixture, points it at the server through useDemo and calls startClient, then acts on the
// client's components or sends raw commands. Replies come in while the event loop runs, so results
// are polled with a timeout instead of being read straight after a tap. The server and the
// client's deployment must hold the same app code, which is why init and useDemo both take this
// constant.
const QString appcode = QStringLiteral("fedcba9876543210fedcba9876543210");
} // namespace

// The real headless client against the bundled demo server, both on 127.0.0.1.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row. The three
    // temperament rows log in under the same user name, and each still reaches the creation page
    // because its server starts on an empty directory.
    void init()
    {
        // Replacing the pointer deletes the previous test's directory, which by now has no server
        // on it because cleanup has run.
        m_data = std::make_unique<QTemporaryDir>();
        QString error;
        m_server = demotest::startServer(m_data->path(), appcode, &error);
        // A failure here keeps the test function from running, so useDemo can use m_server without
        // a null check.
        QVERIFY2(m_server, qPrintable(error));
    }
    void cleanup() { m_server.reset(); }

    void newPlayerCreatesACharacterAndWalksIn()
    {
        // Being local, the fixture and its client are destroyed before cleanup stops the server,
        // even when a failed check returns early.
        ClientFixture f;
        useDemo(f);
        QVERIFY(f.startClient());
        ClientRoot *root = f.client->clientRoot();

        auto *login = root->loginInterface()->component<account::Login>();
        // The space, &, + and = in these credentials all have a meaning in URL-encoded data, so a
        // missed escape would show up as a changed value or a failed login.
        login->userNameField->setText(QStringLiteral("江湖 客&1"));
        login->passwordField->setText(QStringLiteral("p+w=d &"));
        login->loginButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(root->creationInterface() && root->creationInterface()->shown(),
                                 5000);
        QVERIFY(root->loginInterface() == nullptr);

        auto *creation = root->creationInterface()->component<account::CharacterCreation>();
        creation->playerName->setText(QStringLiteral("令狐冲"));
        creation->createButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(root->homeInterface()->shown(), 5000);
        QVERIFY(root->creationInterface() == nullptr);

        sendToServer(f.client->root(), QStringLiteral("enterMap"));
        home::Home *home = f.client->home();
        QTRY_VERIFY_WITH_TIMEOUT(home->roomView->shown(), 5000);
        auto *room = home->roomView->component<world::RoomDescription>();
        // The description has its own wait, as the room view being shown does not prove that its
        // text has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!room->description->text().isEmpty(), 5000);
        QVERIFY(!home->homePage->shown());

        // The credentials were remembered for the next start.
        QCOMPARE(f.preferences->getString(QStringLiteral("userName")), QStringLiteral("江湖 客&1"));
        QCOMPARE(f.storedPassword(QStringLiteral("江湖 客&1")), QStringLiteral("p+w=d &"));
    }

    void returningPlayerGoesStraightHomeWithRememberedCredentials()
    {
        // Both clients talk to the same m_server, so the character created by the first is there
        // when the second logs in.
        ClientFixture first;
        useDemo(first);
        QVERIFY(first.startClient());
        auto *login = first.client->clientRoot()->loginInterface()->component<account::Login>();
        login->userNameField->setText(QStringLiteral("掌门"));
        login->passwordField->setText(QStringLiteral("secret"));
        login->loginButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(first.client->clientRoot()->creationInterface()->shown(), 5000);
        first.client->clientRoot()
            ->creationInterface()
            ->component<account::CharacterCreation>()
            ->playerName->setText(QStringLiteral("岳不群"));
        first.client->clientRoot()
            ->creationInterface()
            ->component<account::CharacterCreation>()
            ->createButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(first.client->clientRoot()->homeInterface()->shown(), 5000);
        const QString remembered = first.storedPassword(QStringLiteral("掌门"));
        // Ends the first client before the second starts; the remembered password was copied out
        // just before.
        first.client.reset();

        // A new start on the same device, its password stored before servers could be chosen:
        // the fields fill themselves, one tap plays.
        ClientFixture again;
        again.preferences->setString(QStringLiteral("userName"), QStringLiteral("掌门"));
        // This key names neither a user nor a server. It has to be in place before startClient,
        // and the password field showing "secret" below proves that it was read.
        again.credentials.insert(QStringLiteral("passWord"), remembered);
        useDemo(again);
        QVERIFY(again.startClient());
        auto *login2 = again.client->clientRoot()->loginInterface()->component<account::Login>();
        QTRY_COMPARE(login2->passwordField->text(), QStringLiteral("secret"));
        QCOMPARE(login2->userNameField->text(), QStringLiteral("掌门"));
        login2->loginButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(again.client->clientRoot()->homeInterface()->shown(), 5000);
    }

    // One room block in the log per arrival, however the player looked or came.
    void eachArrivalPrintsOneRoomBlock()
    {
        ClientFixture f;
        useDemo(f);
        QVERIFY(f.startClient());
        QVERIFY(playNewCharacter(f, QStringLiteral("看客"), QStringLiteral("东方白")));
        home::Home *home = f.client->home();
        sendToServer(f.client->root(), QStringLiteral("enterMap"));
        // The counts in this test add up over the whole log: 1 after entering, 2 after the look, 3
        // after going east, 4 after the other exit.
        QTRY_COMPARE_WITH_TIMEOUT(roomBlocks(home), 1, 5000);

        auto *log = home->logPage->component<home::LogAndChat>();
        // The button is picked by position, so its label is checked before the tap. An empty list
        // gives null, which the next check catches.
        auto *look = qobject_cast<ui::Button *>(log->functionButtons->sceneChildren().value(0));
        QVERIFY(look);
        QCOMPARE(look->label()->text(), QStringLiteral("观察"));
        look->tap();
        QTRY_COMPARE_WITH_TIMEOUT(roomBlocks(home), 2, 5000);
        // The poll above ends the moment the count reaches 2, so a repeated block arriving just
        // afterwards is caught only by this second look.
        QVERIFY(settledAt(home, 2));

        // A compass exit, then an exit of the other-exits panel.
        sendToServer(f.client->root(), QStringLiteral("east"));
        QTRY_COMPARE_WITH_TIMEOUT(roomBlocks(home), 3, 5000);
        QVERIFY(settledAt(home, 3));
        auto *compass = home->roomView->component<world::Compass>();
        // The tap below takes the first of the other exits, so the buttons must have been filled
        // in first.
        QTRY_VERIFY_WITH_TIMEOUT(compass->otherExitButtons->childCount() > 0, 5000);
        qobject_cast<ui::Button *>(compass->otherExitButtons->child(0))->tap();
        QTRY_COMPARE_WITH_TIMEOUT(roomBlocks(home), 4, 5000);
        QVERIFY(settledAt(home, 4));
    }

    // The temperament the player picks is the one the character has.
    void chosenTemperamentIsTheCharactersOwn_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("shown");
        // The choice is a zero-based index into the six toggles: both ends and one from the
        // middle.
        QTest::newRow("first") << 0 << QStringLiteral("胆识");
        QTest::newRow("灵性") << 3 << QStringLiteral("灵性");
        QTest::newRow("last") << 5 << QStringLiteral("随缘");
    }
    void chosenTemperamentIsTheCharactersOwn()
    {
        QFETCH(int, choice);
        QFETCH(QString, shown);
        ClientFixture f;
        useDemo(f);
        QVERIFY(f.startClient());
        ClientRoot *root = f.client->clientRoot();
        auto *login = root->loginInterface()->component<account::Login>();
        login->userNameField->setText(QStringLiteral("性情中人"));
        login->passwordField->setText(QStringLiteral("pw"));
        login->loginButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(root->creationInterface() && root->creationInterface()->shown(),
                                 5000);
        auto *creation = root->creationInterface()->component<account::CharacterCreation>();
        // Keeps at(choice) within range, since the highest index used is 5.
        QCOMPARE(creation->xinggeToggles.size(), 6);
        creation->xinggeToggles.at(choice)->tap();
        creation->playerName->setText(QStringLiteral("任我行"));
        creation->createButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(root->homeInterface() && root->homeInterface()->shown(), 5000);

        sendToServer(f.client->root(), QStringLiteral("score"));
        auto *panel = f.client->home()->characterPanel->component<panels::CharacterPanel>();
        // The whole text of a row is compared; choice 3, for example, needs a row reading exactly
        // "性格：灵性".
        const QString row = QStringLiteral("性格：") + shown;
        QTRY_VERIFY_WITH_TIMEOUT(attributeTexts(panel).contains(row), 5000);
    }

    void realNameCheckPassesAgainstTheStandIn()
    {
        // With -1 the client starts without a passed real-name check, so the card comes up;
        // passing it stores 1.
        ClientFixture f(-1);
        useDemo(f);
        QVERIFY(f.startClient());
        // The real-name page lies over the start-up page.
        ui::Node *page = f.client->popups()->child(1);
        QCOMPARE(page->kind(), QStringLiteral("card"));
        auto *card = page->component<RealNameCheck>();
        card->nameField->setText(QStringLiteral("王 五"));
        card->idCardField->setText(QStringLiteral("110101199003071233"));
        card->confirmButton->tap();
        // The checks after this one do not wait, so the notice must be posted and the card closed
        // by the time the stored result is seen.
        QTRY_COMPARE_WITH_TIMEOUT(f.preferences->getInt(QStringLiteral("cardliness")), 1, 5000);
        const ui::Notification passed{QStringLiteral("通知："), QStringLiteral("实名认证成功！")};
        QCOMPARE(f.client->notifier()->launched().constLast(), passed);
        QCOMPARE(f.popupKinds(), QStringList{QStringLiteral("systemDetails")});
    }

private:
    // Returns a bool for the caller to verify, because the QTest check macros use a plain return
    // and do not fit a function with a result.
    static bool playNewCharacter(ClientFixture &f, const QString &user, const QString &name)
    {
        ClientRoot *root = f.client->clientRoot();
        auto *login = root->loginInterface()->component<account::Login>();
        login->userNameField->setText(user);
        login->passwordField->setText(QStringLiteral("pw"));
        login->loginButton->tap();
        if (!QTest::qWaitFor(
                [&] { return root->creationInterface() && root->creationInterface()->shown(); },
                5000))
            return false;
        auto *creation = root->creationInterface()->component<account::CharacterCreation>();
        creation->playerName->setText(name);
        creation->createButton->tap();
        return QTest::qWaitFor(
            [&] { return root->homeInterface() && root->homeInterface()->shown(); }, 5000);
    }

    // The room blocks in the log: the lines that start with the room's name in brackets.
    static int roomBlocks(home::Home *home)
    {
        // Any label starting with 【 counts as a room block, so a command that prints another kind
        // of line in that form would upset the totals.
        const ui::Container *lines = home->logPage->component<home::LogAndChat>()->logLines;
        int blocks = 0;
        for (ui::Node *line : lines->sceneChildren()) {
            if (auto *label = qobject_cast<ui::Label *>(line);
                label && label->text().startsWith(u'【'))
                ++blocks;
        }
        return blocks;
    }

    // Still that many blocks a while later: nothing repeats the room.
    static bool settledAt(home::Home *home, int blocks)
    {
        // qWait keeps the event loop running, so late messages from the server still reach the log
        // during the pause.
        QTest::qWait(300);
        return roomBlocks(home) == blocks;
    }

    static QStringList attributeTexts(const panels::CharacterPanel *panel)
    {
        QStringList out;
        for (ui::Node *row : panel->attributeRows->sceneChildren())
            out << row->component<panels::CharacterAttributeRow>()->value->text();
        return out;
    }

    // Call this before startClient, as every test here does, so that the client starts with these
    // addresses and this app code.
    void useDemo(ClientFixture &f)
    {
        // The port is asked of the running server, and the HTTP and WebSocket addresses both use
        // it.
        const QString port = QString::number(m_server->port());
        f.deployment.cardAppCode = appcode;
        f.useServer(QStringLiteral("http://127.0.0.1:") + port,
                    QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(port));
    }

    // Declared before the server so that it is destroyed after it, as members go in reverse order.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
};

// Runs on a QCoreApplication, so no display is needed, and nothing in these tests may rely on a
// GUI application object.
QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
