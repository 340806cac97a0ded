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
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "world/RoomDescription.h"

#include <QTest>

namespace {
const QString appcode = QStringLiteral("fedcba9876543210fedcba9876543210");
} // namespace

// The real headless client against the bundled demo server, both on 127.0.0.1.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        QString error;
        m_server = demotest::startServer(m_data->path(), appcode, &error);
        QVERIFY2(m_server, qPrintable(error));
    }
    void cleanup() { m_server.reset(); }

    void newPlayerCreatesACharacterAndWalksIn()
    {
        ClientFixture f;
        useDemo(f);
        QVERIFY(f.startClient());
        ClientRoot *root = f.client->clientRoot();

        auto *login = root->loginInterface()->component<account::Login>();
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
        QTRY_VERIFY_WITH_TIMEOUT(!room->description->text().isEmpty(), 5000);
        QVERIFY(!home->homePage->shown());

        // The credentials were remembered for the next start.
        QCOMPARE(f.preferences->getString(QStringLiteral("userName")), QStringLiteral("江湖 客&1"));
        QCOMPARE(f.storedPassword(QStringLiteral("江湖 客&1")), QStringLiteral("p+w=d &"));
    }

    void returningPlayerGoesStraightHomeWithRememberedCredentials()
    {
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
        first.client.reset();

        // A new start on the same device, its password stored before servers could be chosen:
        // the fields fill themselves, one tap plays.
        ClientFixture again;
        again.preferences->setString(QStringLiteral("userName"), QStringLiteral("掌门"));
        again.credentials.insert(QStringLiteral("passWord"), remembered);
        useDemo(again);
        QVERIFY(again.startClient());
        auto *login2 = again.client->clientRoot()->loginInterface()->component<account::Login>();
        QTRY_COMPARE(login2->passwordField->text(), QStringLiteral("secret"));
        QCOMPARE(login2->userNameField->text(), QStringLiteral("掌门"));
        login2->loginButton->tap();
        QTRY_VERIFY_WITH_TIMEOUT(again.client->clientRoot()->homeInterface()->shown(), 5000);
    }

    void realNameCheckPassesAgainstTheStandIn()
    {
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
        QTRY_COMPARE_WITH_TIMEOUT(f.preferences->getInt(QStringLiteral("cardliness")), 1, 5000);
        const ui::Notification passed{QStringLiteral("通知："), QStringLiteral("实名认证成功！")};
        QCOMPARE(f.client->notifier()->launched().constLast(), passed);
        QCOMPARE(f.popupKinds(), QStringList{QStringLiteral("systemDetails")});
    }

private:
    void useDemo(ClientFixture &f)
    {
        const QString port = QString::number(m_server->port());
        f.deployment.cardAppCode = appcode;
        f.useServer(QStringLiteral("http://127.0.0.1:") + port,
                    QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(port));
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
