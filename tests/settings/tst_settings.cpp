// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "home/Home.h"
#include "settings/SettingsPanel.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Button.h"
#include "ui/ChildModel.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"

#include <QTest>
#include <QUrl>

namespace {
// Drives the settings page of a headless client that is built anew for each test. A test prepares
// preferences or the deployment, opens the page through open(), taps its buttons, and reads the
// effect from the stored values, the list of popups and the URLs handed to the browser seam. The
// order matters: values are set before the page is opened, because the checks are about what the
// page shows on opening. The popup list is the state the tests share with the client; it tells
// whether a fight got its own page and which page replaced the settings.
const QString fightPlane = QStringLiteral("fight_plane");
const QString fightStart = frames::game(QStringLiteral("fight_start"));
// The layout button's text before the page knows the stored layout.
const QString sceneText = QStringLiteral("多页面战斗");
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClientFixture> f;

    // Opens a settings page and returns its component.
    settings::SettingsPanel *open()
    {
        f->client->clientRoot()->infoMessage()->openSettings();
        // The page just opened is expected last in the list. If another kind of popup ended up
        // there the result is null, which the callers see as a missing panel.
        ui::Node *page = f->client->popups()->sceneChildren().constLast();
        return page->kind() == QLatin1String("settings")
                   ? page->component<settings::SettingsPanel>()
                   : nullptr;
    }
    // Reads the button's first child directly instead of asking the button for its label. That
    // child has to be a ui::Label, since the cast result is used unchecked.
    static QString label(const settings::SettingsPanel *settings)
    {
        return qobject_cast<ui::Label *>(settings->battlePagesButton->child(0))->text();
    }
    // Zero means that a fight is shown inline, without a popup of its own.
    int battlePages() const { return int(f->popupKinds().count(QStringLiteral("battle"))); }

private slots:
    void init()
    {
        // The 1 is stored as "cardliness" before the client starts; pressesToggleTheLayout later
        // checks that it is still there.
        f = std::make_unique<ClientFixture>(1);
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    void firstOpeningStoresTheInlineLayout()
    {
        f->enterHome();
        QVERIFY(!f->preferences->hasKey(fightPlane));
        // Before any opening the missing key already means the inline layout.
        f->feed(fightStart);
        QCOMPARE(battlePages(), 0);
        settings::SettingsPanel *settings = open();
        QVERIFY(settings);
        QVERIFY(f->preferences->hasKey(fightPlane));
        // The fallback is -1 so that a missing key cannot pass for a stored 0.
        QCOMPARE(f->preferences->getInt(fightPlane, -1), 0);
        QCOMPARE(label(settings), QStringLiteral("打开多页面"));
        // Both ways of reaching the caption, through label() and through the first child, must
        // give the same text.
        QCOMPARE(settings->battlePagesButton->label()->text(), label(settings));
    }

    void labelFollowsTheStoredValue_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("inline") << 0 << QStringLiteral("打开多页面");
        QTest::newRow("battle page") << 1 << QStringLiteral("关闭多页面");
        // Values other than 0 and 1 leave the button with the text it has before any layout is
        // known.
        QTest::newRow("unknown 2") << 2 << sceneText;
        QTest::newRow("unknown -1") << -1 << sceneText;
    }
    void labelFollowsTheStoredValue()
    {
        QFETCH(int, stored);
        QFETCH(QString, label);
        f->preferences->setInt(fightPlane, stored);
        settings::SettingsPanel *settings = open();
        // The class name is needed because the local QString label hides the helper function.
        QCOMPARE(TestSettings::label(settings), label);
        // Opening the page writes a value only when the key is missing; one that is already there,
        // even an unknown one, is kept.
        QCOMPARE(f->preferences->getInt(fightPlane), stored);
    }

    void pressesToggleTheLayout_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("labels");
        // Entry i of each list is what must hold after press i + 1: from 0 the first press stores
        // 1 and the second stores 0 again.
        QTest::newRow("from inline")
            << 0 << QList<int>{1, 0}
            << QStringList{QStringLiteral("关闭多页面"), QStringLiteral("打开多页面")};
        QTest::newRow("from battle page")
            << 1 << QList<int>{0, 1}
            << QStringList{QStringLiteral("打开多页面"), QStringLiteral("关闭多页面")};
        QTest::newRow("unknown value stays")
            << 2 << QList<int>{2, 2} << QStringList{sceneText, sceneText};
    }
    void pressesToggleTheLayout()
    {
        QFETCH(int, stored);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, labels);
        // A key the layout button has nothing to do with, set here to show below that the presses
        // leave it alone.
        f->preferences->setString(QStringLiteral("userName"), QStringLiteral("侠客"));
        f->preferences->setInt(fightPlane, stored);
        settings::SettingsPanel *settings = open();
        for (int i = 0; i < values.size(); ++i) {
            settings->battlePagesButton->tap();
            QCOMPARE(f->preferences->getInt(fightPlane), values.at(i));
            QCOMPARE(label(settings), labels.at(i));
        }
        // Nothing else that is stored changes.
        QCOMPARE(f->preferences->getString(QStringLiteral("userName")), QStringLiteral("侠客"));
        QCOMPARE(f->preferences->getInt(QStringLiteral("cardliness")), 1);
    }

    void layoutSwitchReachesTheNextFight()
    {
        f->enterHome();
        settings::SettingsPanel *settings = open();
        // Opening the page stored 0, so this press makes it 1 and the next fight gets a page of
        // its own.
        settings->battlePagesButton->tap();
        f->feed(fightStart);
        QCOMPARE(battlePages(), 1);
        QVERIFY(f->client->home()->battlePage);
        // Back to 0: the second fight adds no page, and the count stays at the one left from the
        // first fight.
        settings->battlePagesButton->tap();
        f->feed(fightStart);
        QCOMPARE(battlePages(), 1);
        // A later opening shows what is stored now.
        QCOMPARE(label(open()), QStringLiteral("打开多页面"));
    }

    void openersCloseTheSettingsPageFirst_data()
    {
        // An index among the children of the page's second child, where the test looks for the
        // buttons.
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("kind");
        QTest::newRow("scripts") << 1 << QStringLiteral("scripts");
        QTest::newRow("forum") << 2 << QStringLiteral("forum");
        QTest::newRow("real name") << 3 << QStringLiteral("card");
    }
    void openersCloseTheSettingsPageFirst()
    {
        QFETCH(int, control);
        QFETCH(QString, kind);
        // Set before the page is opened, because the forum button is offered only for a web
        // address.
        f->deployment.forumUrl = QStringLiteral("https://bbs.example.org/");
        settings::SettingsPanel *settings = open();
        // The QPointer turns null when the node is destroyed, which shows after the tap that the
        // page is really gone and not just hidden.
        QPointer<ui::Node> page = settings->node();
        const QStringList before = f->popupKinds();
        ui::ChildModel *popups = f->client->popups()->childModel();
        QStringList steps;
        // Connected only after the settings page is open, so that steps records nothing but what
        // the tap causes.
        connect(popups, &ui::ChildModel::rowsRemoved, this,
                [&] { steps.append(QStringLiteral("closed")); });
        connect(popups, &ui::ChildModel::rowsInserted, this, [&](const QModelIndex &, int first) {
            steps.append(f->client->popups()->child(first)->kind());
        });
        auto *button = qobject_cast<ui::Button *>(page->child(1)->child(control));
        QVERIFY(button);
        button->tap();
        QVERIFY(page.isNull());
        QCOMPARE(steps, (QStringList{QStringLiteral("closed"), kind}));
        QStringList expected = before;
        // The last entry of the earlier list is the settings page; the new page has to take
        // exactly its place.
        expected.removeLast();
        expected.append(kind);
        // Only the leading entries are compared, so anything listed after the new page would not
        // matter.
        QCOMPARE(f->popupKinds().mid(0, expected.size()), expected);
        // The lambdas refer to the local steps, while their context, the test object, outlives
        // this function. Left connected, they would still run when cleanup takes the popups down.
        popups->disconnect(this);
    }

    void forumEntryOnlyForAWebAddress_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("offered");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("https") << "https://bbs.example.org/jianghu?from=app" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/forum" << true;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("another scheme") << "javascript:alert(1)" << false;
        // The scheme is right but the host is empty, so checking the scheme alone would not be
        // enough.
        QTest::newRow("no host") << "https:///forum" << false;
        QTest::newRow("not an address") << "论坛" << false;
    }
    void forumEntryOnlyForAWebAddress()
    {
        QFETCH(QString, configured);
        QFETCH(bool, offered);
        f->deployment.forumUrl = configured;
        settings::SettingsPanel *settings = open();
        QCOMPARE(settings->forumButton->shown(), offered);
        if (!offered)
            return;
        settings->forumButton->tap();
        // The system browser is asked once, for exactly the configured address.
        QTRY_COMPARE(f->openedUrls, QList<QUrl>{QUrl(configured)});
        QTRY_VERIFY(!f->popupKinds().contains(QStringLiteral("forum")));
    }

    void forumOpenedOtherwiseAsksNothingWithoutAnAddress()
    {
        // Goes past the settings button straight to the opener, with the deployment left at its
        // defaults.
        f->client->clientRoot()->infoMessage()->openForum();
        QTRY_VERIFY(!f->popupKinds().contains(QStringLiteral("forum")));
        // Checked after the popup has gone, so a request made while it was up would be seen too.
        QVERIFY(f->openedUrls.isEmpty());
    }

    void realNameStatusSaysWhenPassed_data()
    {
        QTest::addColumn<int>("cardliness");
        QTest::addColumn<bool>("passed");
        QTest::newRow("passed") << 1 << true;
        QTest::newRow("not yet") << 0 << false;
        // Only a stored 1 counts as passed; other non-zero values do not.
        QTest::newRow("other value") << 2 << false;
    }
    void realNameStatusSaysWhenPassed()
    {
        QFETCH(int, cardliness);
        QFETCH(bool, passed);
        f->preferences->setInt(QStringLiteral("cardliness"), cardliness);
        settings::SettingsPanel *settings = open();
        QCOMPARE(settings->cardStatus->shown(), passed);
        QCOMPARE(settings->cardStatus->text(), QStringLiteral("已通过实名认证"));
        // The button stays available in every row, also once the check has been passed.
        QVERIFY(settings->cardButton->shown());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
