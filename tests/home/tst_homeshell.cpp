#include "core/SendCommand.h"
#include "home/CharacterAttributePanel.h"
#include "home/Ding.h"
#include "home/Home.h"
#include "home/Hp.h"
#include "home/NavButtonUI.h"
#include "home/NavUI.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Container.h"

#include <QTest>

namespace {

const QString marker = QStringLiteral("marker");

ui::Node *page(Home::Home *home, const QString &field)
{
    return home->property(field.toLatin1().constData()).value<ui::Node *>();
}

const QStringList mainPages = {"HomePage",           "JIANGHU_PAGE", "CHARACTER_ATTRIBUTE_PANEL",
                               "PLAYER_SKILL_PANEL", "TASK_PANEL",   "FACTION_LIST_PAGE",
                               "SECT_DETAILS_PAGE",  "MALL_PAGE",    "WORLD_MAP_PAGE",
                               "PopUpInterface"};

QString hpFrame(const QString &status)
{
    QString escaped = status;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("{\"code\":\"hp\",\"data\":\"%1\"}").arg(escaped);
}

QString pool(const QString &max, const QString &current)
{
    return QStringLiteral("{\"max\":%1,\"current\":%2}").arg(max, current);
}

QString status(const QString &hp, const QString &nei = pool("10", "10"),
               const QString &jing = pool("10", "10"))
{
    return QStringLiteral("{\"hp\":%1,\"nei\":%2,\"jing\":%3,\"pot\":7,\"text\":\"经验 12\","
                          "\"title\":\"少侠\",\"name\":\"林平之\"}")
        .arg(hp, nei, jing);
}

QString navigation(const QString &entries)
{
    QString escaped = entries;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("{\"code\":\"new_navigation\",\"data\":\"%1\"}").arg(escaped);
}

} // namespace

class TestHomeShell : public QObject
{
    Q_OBJECT

    // Frames the server got from here on, up to a marker sent last: "nothing sent" is then exact.
    QStringList sentSince(ClientFixture &f, int from)
    {
        SendCommand(marker);
        if (!QTest::qWaitFor(
                [&] { return f.sent().size() > from && f.sent().constLast() == marker; }))
            return {QStringLiteral("(marker never arrived)")};
        QStringList frames = f.sent().mid(from);
        frames.removeLast();
        return frames;
    }

    // The home interface with the navigation request already on the wire.
    bool playing(ClientFixture &f, int &baseline)
    {
        if (!f.start())
            return false;
        f.enterHome();
        baseline = sentSince(f, 0).size() + 1;
        return true;
    }

private slots:
    void backAction_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("home page") << QStringList{"HomePage"} << QString() << QStringList();
        QTest::newRow("home page over a panel")
            << QStringList{"HomePage", "MALL_PAGE"} << QString() << QStringList();
        QTest::newRow("room view")
            << QStringList{"JIANGHU_PAGE"} << QString() << QStringList{"returnHome"};
        QTest::newRow("room view and a panel")
            << QStringList{"JIANGHU_PAGE", "CHARACTER_ATTRIBUTE_PANEL"} << QString()
            << QStringList{"returnHome"};
        QTest::newRow("attributes before skills")
            << QStringList{"CHARACTER_ATTRIBUTE_PANEL", "PLAYER_SKILL_PANEL"}
            << "CHARACTER_ATTRIBUTE_PANEL" << QStringList();
        QTest::newRow("skills before tasks") << QStringList{"PLAYER_SKILL_PANEL", "TASK_PANEL"}
                                             << "PLAYER_SKILL_PANEL" << QStringList();
        QTest::newRow("tasks before sect list")
            << QStringList{"TASK_PANEL", "FACTION_LIST_PAGE"} << "TASK_PANEL" << QStringList();
        QTest::newRow("sect list before details")
            << QStringList{"FACTION_LIST_PAGE", "SECT_DETAILS_PAGE"} << "FACTION_LIST_PAGE"
            << QStringList();
        QTest::newRow("details before shop") << QStringList{"SECT_DETAILS_PAGE", "MALL_PAGE"}
                                             << "SECT_DETAILS_PAGE" << QStringList();
        QTest::newRow("shop") << QStringList{"MALL_PAGE"} << "MALL_PAGE" << QStringList();
        QTest::newRow("world map and alert stay")
            << QStringList{"WORLD_MAP_PAGE", "PopUpInterface"} << QString() << QStringList();
    }
    void backAction()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, closed);
        QFETCH(QStringList, sent);
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        Home::Home *home = f.client->home();
        for (const QString &field : mainPages)
            page(home, field)->setShown(shown.contains(field));

        home->TOP_NAVIGATION_BAR->component<Home::Ding>()->Backtrack();

        QCOMPARE(sentSince(f, baseline), sent);
        for (const QString &field : shown)
            QVERIFY2(page(home, field)->shown() == (field != closed), qPrintable(field));
    }

    void panelSwitchSwapsTheRoomViewsButtonPanels()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        Home::Home *home = f.client->home();
        auto *ding = home->TOP_NAVIGATION_BAR->component<Home::Ding>();
        QVERIFY(!ding->buttonGroup->shown());
        f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        QVERIFY(ding->buttonGroup->shown());

        QList<bool> before;
        for (ui::Node *child : home->JIANGHU_PAGE->sceneChildren())
            before.append(child->shown());
        auto *switchControl = qobject_cast<ui::Button *>(ding->buttonGroup->child(0));
        QVERIFY(switchControl);
        QCOMPARE(switchControl->label()->text(), QStringLiteral("切换"));
        switchControl->tap();
        QList<bool> after;
        for (ui::Node *child : home->JIANGHU_PAGE->sceneChildren())
            after.append(child->shown());
        QVERIFY(before != after);
        switchControl->tap();
        after.clear();
        for (ui::Node *child : home->JIANGHU_PAGE->sceneChildren())
            after.append(child->shown());
        QCOMPARE(after, before);
    }

    void navigationIsRequestedOnceAndBuiltOnce()
    {
        ClientFixture f;
        QVERIFY(f.start());
        QTest::qWait(50);
        QVERIFY(f.sent().isEmpty());
        f.enterHome();
        Home::Home *home = f.client->home();
        auto *nav = home->HomePage->component<Home::NavUI>();

        // Leaving and coming back to the home page does not ask again.
        f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        f.feed(QStringLiteral("{\"code\":\"returnHome\"}"));
        QCOMPARE(sentSince(f, 0), (QStringList{"mycmds", "look", "combatcmd"}));

        f.feed(navigation(QStringLiteral("[]")));
        QCOMPARE(nav->container->childCount(), 0);
        f.feed(navigation(QStringLiteral("[{\"cmds\":\"score\",\"text\":\"属性\"},"
                                         "{\"cmds\":\"\",\"text\":\"空\"}]")));
        f.feed(navigation(QStringLiteral("[{\"cmds\":\"skills\",\"text\":\"技能\"}]")));
        QCOMPARE(nav->container->childCount(), 2);
        auto *first = qobject_cast<ui::Button *>(nav->container->child(0));
        auto *second = qobject_cast<ui::Button *>(nav->container->child(1));
        QCOMPARE(first->label()->text(), QStringLiteral("属性"));
        QCOMPARE(first->component<Home::NavButtonUI>()->cmd, QStringLiteral("score"));
        QCOMPARE(second->label()->text(), QStringLiteral("空"));

        const int before = f.sent().size();
        first->tap();
        second->tap();
        QCOMPARE(sentSince(f, before), QStringList{"score"});
    }

    void badNavigationEntryStopsThere_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("missing text") << QStringLiteral("[{\"cmds\":\"a\",\"text\":\"甲\"},"
                                                        "{\"cmds\":\"b\"},"
                                                        "{\"cmds\":\"c\",\"text\":\"丙\"}]")
                                      << QStringList{"甲"};
        QTest::newRow("number command")
            << QStringLiteral("[{\"cmds\":5,\"text\":\"甲\"}]") << QStringList();
        QTest::newRow("entry not an object")
            << QStringLiteral("[{\"cmds\":\"a\",\"text\":\"甲\"},\"b\"]") << QStringList{"甲"};
        QTest::newRow("not an array")
            << QStringLiteral("{\"cmds\":\"a\",\"text\":\"甲\"}") << QStringList();
        QTest::newRow("not JSON") << QStringLiteral("[{") << QStringList();
    }
    void badNavigationEntryStopsThere()
    {
        QFETCH(QString, entries);
        QFETCH(QStringList, labels);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        auto *nav = f.client->home()->HomePage->component<Home::NavUI>();
        f.feed(navigation(entries));
        QStringList shown;
        for (ui::Node *child : nav->container->sceneChildren())
            shown.append(qobject_cast<ui::Button *>(child)->label()->text());
        QCOMPARE(shown, labels);
    }

    void statusBars_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("fill");

        QTest::newRow("full") << pool("100", "100") << "100/100" << 1.0f;
        QTest::newRow("half") << pool("200", "100") << "100/200" << 0.5f;
        QTest::newRow("max 0") << pool("0", "30") << "30/0" << 0.0f;
        QTest::newRow("current 0") << pool("80", "0") << "0/80" << 0.0f;
        QTest::newRow("null max") << pool("null", "30") << "30/0" << 0.0f;
        QTest::newRow("text null current") << pool("50", "\"null\"") << "0/50" << 0.0f;
        QTest::newRow("digits as text") << pool("\"40\"", "\"10\"") << "10/40" << 0.25f;
        QTest::newRow("over the maximum") << pool("100", "150") << "150/100" << 1.5f;
        QTest::newRow("negative") << pool("100", "-20") << "-20/100" << -0.2f;
    }
    void statusBars()
    {
        QFETCH(QString, hp);
        QFETCH(QString, text);
        QFETCH(float, fill);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        Home::Home *home = f.client->home();
        f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        f.feed(hpFrame(status(hp, pool("10", "5"))));

        auto *panel = home->HomePage->component<Home::CharacterAttributePanel>();
        auto *room = home->JIANGHU_PAGE->component<MainPage::Hp>();
        QCOMPARE(panel->hpText->text(), text);
        QCOMPARE(room->hpText->text(), text);
        QCOMPARE(panel->hpLine->width(), fill * 280.0f);
        QCOMPARE(room->hpLine->width(), fill * 360.0f);
        QCOMPARE(panel->neiText->text(), QStringLiteral("5/10"));
        QCOMPARE(room->neiLine->width(), 180.0f);
        QCOMPARE(panel->jingLine->width(), 280.0f);
        QCOMPARE(room->pon->text(), QStringLiteral("潜能:7"));
        QCOMPARE(panel->exp->text(), QStringLiteral("经验 12"));
        QCOMPARE(panel->nickTitle->text(), QStringLiteral("【少侠】"));
        QCOMPARE(panel->nickName->text(), QStringLiteral("林平之"));
    }

    void roomViewNeverShownGivesZeroWidth()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        Home::Home *home = f.client->home();
        auto *room = home->JIANGHU_PAGE->component<MainPage::Hp>();
        QCOMPARE(room->withSize, 0.0f);
        f.feed(hpFrame(status(pool("100", "100"))));
        QCOMPARE(room->hpText->text(), QStringLiteral("100/100"));
        QCOMPARE(room->hpLine->width(), 0.0f);
        QCOMPARE(home->HomePage->component<Home::CharacterAttributePanel>()->hpLine->width(),
                 280.0f);

        f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        QCOMPARE(room->withSize, 360.0f);
        f.feed(hpFrame(status(pool("100", "100"))));
        QCOMPARE(room->hpLine->width(), 360.0f);
    }

    void emptyTitleKeepsItsBrackets()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        QString s = status(pool("1", "1"));
        s.replace(QStringLiteral("\"少侠\""), QStringLiteral("\"\""));
        f.feed(hpFrame(s));
        auto *panel = f.client->home()->HomePage->component<Home::CharacterAttributePanel>();
        QCOMPARE(panel->nickTitle->text(), QStringLiteral("【】"));
    }

    void badStatusKeepsWhatWasSet_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hpText");
        QTest::addColumn<QString>("neiText");
        QTest::addColumn<QString>("pon");

        QTest::newRow("nei current a word")
            << status(pool("9", "3"), pool("10", "\"many\"")) << "3/9"
            << "1/1"
            << "潜能:0";
        QTest::newRow("jing missing")
            << QStringLiteral(
                   "{\"hp\":{\"max\":9,\"current\":3},\"nei\":{\"max\":9,\"current\":3}}")
            << "1/1"
            << "1/1"
            << "潜能:0";
        QTest::newRow("pot a fraction")
            << status(pool("9", "3"), pool("8", "4"))
                   .replace(QStringLiteral("\"pot\":7"), QStringLiteral("\"pot\":1.5"))
            << "3/9"
            << "4/8"
            << "潜能:0";
        QTest::newRow("data not JSON") << QStringLiteral("hp") << "1/1"
                                       << "1/1"
                                       << "潜能:0";
    }
    void badStatusKeepsWhatWasSet()
    {
        QFETCH(QString, status);
        QFETCH(QString, hpText);
        QFETCH(QString, neiText);
        QFETCH(QString, pon);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        f.feed(hpFrame(::status(pool("1", "1"), pool("1", "1"))
                           .replace(QStringLiteral("\"pot\":7"), QStringLiteral("\"pot\":null"))));
        f.feed(hpFrame(status));
        // The home page is handled first; a fault there also ends the message for the room view.
        Home::Home *home = f.client->home();
        auto *panel = home->HomePage->component<Home::CharacterAttributePanel>();
        QCOMPARE(panel->hpText->text(), hpText);
        QCOMPARE(panel->neiText->text(), neiText);
        QCOMPARE(home->JIANGHU_PAGE->component<MainPage::Hp>()->pon->text(), pon);
    }
};

QTEST_GUILESS_MAIN(TestHomeShell)
#include "tst_homeshell.moc"
