// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerMessage.h"
#include "home/Home.h"
#include "panels/ShopPanel.h"
#include "panels/SkillPanel.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestData.h"
#include "ui/PopupLayer.h"
#include "ui/Toggle.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the skill and shop panels from server frame to drawn screen and back. A frame fed to the
// client fixture updates the scene nodes, the loaded QML view draws them, and taps on the drawn
// controls must come out as commands in the sent list or as changed panel state. Each test gets a
// fresh client on the home page and loads its view before feeding a frame. Checks on drawn items
// mostly poll, since the view catches up with the scene through the event loop, while scene state
// is checked at once.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// Reads the file anew on each call and returns it by value, so a test may overwrite keys in its
// own copy. A root that is not an object gives an empty object, which shows up later as missing
// rows.
QJsonObject skillsPayload()
{
    return testdata::json(QStringLiteral("panels/skills.json")).toObject();
}

QJsonObject shopPayload()
{
    return testdata::json(QStringLiteral("panels/shop.json")).toObject();
}

} // namespace

// The skill panel and the shop page drawn offscreen over the headless scene: what the player
// sees and taps reaches the scene.
class TestSkillShopViews : public QObject
{
    Q_OBJECT

private:
    // Declared before the view, which is handed a raw pointer to this client and so must go first.
    std::unique_ptr<ClientFixture> f;
    std::unique_ptr<MainWindowFixture> m_view;

    // Replaces the current view, if any. The result has to be checked, because the other helpers
    // use m_view without looking at it.
    bool load(const char *view, ui::Node *page)
    {
        m_view = std::make_unique<MainWindowFixture>();
        return m_view->loadView(QLatin1String(view), f->client.get(), page);
    }
    // The visible items of one kind (a control, a text) with that accessible name.
    QList<QQuickItem *> named(const QString &name, const char *className) const
    {
        QList<QQuickItem *> items = m_view->itemsNamed(name);
        // One accessible name can belong to both a control and a text inside it. inherits() also
        // accepts derived classes, so a QML type built on the named class stays in the list.
        items.removeIf([className](QQuickItem *item) { return !item->inherits(className); });
        return items;
    }
    QList<QQuickItem *> controls(const QString &name) const
    {
        return named(name, "QQuickAbstractButton");
    }
    QList<QQuickItem *> texts(const QString &name) const { return named(name, "QQuickText"); }
    void tap(const QString &name)
    {
        const QList<QQuickItem *> items = controls(name);
        // Exactly one match is required, so a missing or doubled control fails instead of an
        // arbitrary one being clicked. The macro returns from this helper alone; the calling test
        // goes on and fails again at its next check.
        QVERIFY2(items.size() == 1, qPrintable(name));
        m_view->click(items.first());
    }
    void grab(const QString &file)
    {
        // mkpath also succeeds when the directory is already there.
        QDir().mkpath(QStringLiteral("/tmp/h7"));
        QVERIFY(m_view->grab(QStringLiteral("/tmp/h7/") + file));
    }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // Starts the warning record afresh, so that cleanup judges only what this test caused.
        QmlWarnings::clear();
        f = std::make_unique<ClientFixture>(1);
        QVERIFY(f->start());
        f->enterHome();
    }

    // The view goes before the client it draws. Warnings are checked last, which also covers those
    // raised while the two are torn down.
    void cleanup()
    {
        m_view.reset();
        f.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void skillPanelShowsRowsTabsAndButtons()
    {
        home::Home *home = f->client->home();
        QVERIFY(load("SkillsView", home->skillPanel));
        QVERIFY(controls(QStringLiteral("返回")).isEmpty());

        f->feed(frames::game(QStringLiteral("new_skill"), skillsPayload()));
        auto *panel = home->skillPanel->component<panels::SkillPanel>();
        // The data field is a string that holds JSON of its own, so the quotes inside are escaped.
        // Its pot value of 35 must come out as the text 潜能：35.
        panel->showPotential(
            ServerMessage({{QStringLiteral("code"), QStringLiteral("hp")},
                           {QStringLiteral("data"), QStringLiteral("{\"pot\":35}")}}));
        QTRY_COMPARE(controls(QStringLiteral("基本拳脚")).size(), 1);
        for (const char *name : {"太祖长拳", "罗汉拳", "空手", "兵刃", "内功", "轻功", "招架",
                                 "知识", "属性", "放弃武功", "任务"})
            QVERIFY2(controls(QString::fromUtf8(name)).size() == 1, name);
        QCOMPARE(texts(QStringLiteral("潜能：35")).size(), 1);
        QCOMPARE(texts(QStringLiteral("31")).size(), 1);
        // Server text stays as typed.
        const QList<QQuickItem *> info = texts(QStringLiteral("<b>刚猛</b>有力的拳法。"));
        QCOMPARE(info.size(), 1);
        // Plain text format is what keeps the b tags visible as characters instead of turning them
        // into bold type.
        QCOMPARE(info.first()->property("textFormat").toInt(), int(Qt::PlainText));
        grab(QStringLiteral("skills.png"));

        tap(QStringLiteral("太祖长拳"));
        tap(QStringLiteral("放弃武功"));
        tap(QStringLiteral("内功"));
        // Everything sent before the first tap is cut off, so the three commands must be the whole
        // rest of the list, in tap order. Until the first one arrives indexOf gives -1, mid(-1)
        // returns the full list and the comparison is tried again.
        QTRY_COMPARE(f->sent().mid(f->sent().indexOf(QStringLiteral("skill 太祖长拳"))),
                     (QStringList{QStringLiteral("skill 太祖长拳"), QStringLiteral("abandon"),
                                  QStringLiteral("skills 内功")}));
        // Children count from zero, so 2 is the third tab, 内功. This looks at the scene's own
        // toggle, not at the drawn one.
        QTRY_VERIFY(qobject_cast<ui::Toggle *>(panel->tabs->child(2))->isOn());

        // The top bar's back control is the one; the panel has none of its own.
        QVERIFY(controls(QStringLiteral("返回")).isEmpty());
        panel->close();
        // The scene changes within close() and is checked directly; the drawn rows go later and
        // are waited for.
        QVERIFY(!home->skillPanel->shown());
        QVERIFY(home->homePage->shown());
        QTRY_VERIFY(controls(QStringLiteral("基本拳脚")).isEmpty());
    }

    void emptySkillPanelSaysSo()
    {
        QVERIFY(load("SkillsView", f->client->home()->skillPanel));
        QJsonObject data = skillsPayload();
        // Only the rows and buttons are emptied; the other keys keep their normal values, so the
        // message can come only from the missing rows.
        data[QStringLiteral("skills")] = QJsonArray{};
        data[QStringLiteral("buttons")] = QJsonArray{};
        f->feed(frames::game(QStringLiteral("new_skill"), data));
        QTRY_COMPARE(texts(QStringLiteral("此类武功尚未习得。")).size(), 1);
        grab(QStringLiteral("skills-empty.png"));
    }

    void shopShowsGoodsAndTabs()
    {
        home::Home *home = f->client->home();
        QVERIFY(load("ShopView", home->shopPanel));
        f->feed(frames::game(QStringLiteral("new_shop"), shopPayload()));
        QTRY_COMPARE(controls(QStringLiteral("金创药")).size(), 1);
        // The name with i tags must be found letter for letter, which shows that goods names are
        // not read as markup either.
        for (const char *name : {"铁剑", "<i>草鞋</i>", "活动", "铁匠铺", "药铺", "杂货铺"})
            QVERIFY2(controls(QString::fromUtf8(name)).size() == 1, name);
        for (const char *price : {"50", "120", "3"})
            QVERIFY2(texts(QString::fromUtf8(price)).size() == 1, price);
        grab(QStringLiteral("shop.png"));

        tap(QStringLiteral("铁剑"));
        tap(QStringLiteral("药铺"));
        // A goods row sends its buy command, while a shop tab asks for another shop by its type,
        // here yaopu for 药铺.
        QTRY_COMPARE(
            f->sent().mid(f->sent().indexOf(QStringLiteral("buy 铁剑"))),
            (QStringList{QStringLiteral("buy 铁剑"), QStringLiteral("new_shop type yaopu")}));

        QVERIFY(controls(QStringLiteral("返回")).isEmpty());
        home->shopPanel->component<panels::ShopPanel>()->close();
        QVERIFY(!home->shopPanel->shown());
        QVERIFY(home->homePage->shown());
        QTRY_VERIFY(controls(QStringLiteral("金创药")).isEmpty());
    }

    // A long shop scrolls; its bar keeps a gutter of its own, over no row. The purse shows.
    void scrollBarCoversNoRow()
    {
        home::Home *home = f->client->home();
        QVERIFY(load("ShopView", home->shopPanel));
        QJsonArray goods;
        // Forty rows are meant to be taller than the page; the search for the bar below fails if
        // they all fit.
        for (int i = 0; i < 40; ++i)
            goods.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("货物%1").arg(i)},
                                     {QStringLiteral("cmd"), QStringLiteral("buy %1").arg(i)},
                                     {QStringLiteral("money"), QStringLiteral("1")},
                                     {QStringLiteral("info"), QStringLiteral("一件寻常货物。")}});
        f->feed(frames::game(QStringLiteral("new_shop"),
                             QJsonObject{{QStringLiteral("items"), goods},
                                         {QStringLiteral("money"), QStringLiteral("88")},
                                         {QStringLiteral("shop"), QStringLiteral("zhahuopu")}}));
        QQuickItem *row = nullptr;
        // value(0) gives null for an empty list, so the check polls until the first row is drawn
        // and keeps the pointer for the geometry below.
        QTRY_VERIFY((row = controls(QStringLiteral("货物0")).value(0)));
        QVERIFY(!texts(QStringLiteral("银两：88")).isEmpty());
        // Positions are read only after the layout has come to rest.
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        QQuickItem *bar = nullptr;
        QList<QQuickItem *> pending{m_view->window()->contentItem()};
        // Walks the whole item tree from the window's content item. A scroll bar's size is the
        // visible share of its content, so a value below 1.0 picks a bar that has something to
        // scroll.
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->inherits("QQuickScrollBar") && item->isVisible() &&
                item->property("size").toReal() < 1.0)
                bar = item;
            pending.append(item->childItems());
        }
        QVERIFY(bar);
        // Both boxes are mapped to scene coordinates, because row and bar have different parents
        // and their own x values cannot be compared.
        const QRectF rowBox = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF barBox = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        // Half a pixel is allowed for rounding: a row ending at 300.4 passes against a bar
        // starting at 300, one ending at 300.6 does not.
        QVERIFY2(rowBox.right() <= barBox.left() + 0.5,
                 qPrintable(QStringLiteral("row ends at %1, bar starts at %2")
                                .arg(rowBox.right())
                                .arg(barBox.left())));
        grab(QStringLiteral("shop-long.png"));
    }

    // Inside the real window the panels cover the page they open over.
    void panelsOpenInTheHomeWindow()
    {
        // Loads the complete window instead of a single view, so the start-up popup is present and
        // has to be closed first.
        m_view = std::make_unique<MainWindowFixture>();
        QVERIFY(m_view->load(f->client.get()));
        // The start-up page covers the screen until it is closed.
        tap(QStringLiteral("关闭"));
        QTRY_VERIFY(f->client->popups()->sceneChildren().isEmpty());

        f->feed(frames::game(QStringLiteral("new_skill"), skillsPayload()));
        QTRY_COMPARE(controls(QStringLiteral("基本拳脚")).size(), 1);
        grab(QStringLiteral("home-skills.png"));
        f->client->home()->skillPanel->component<panels::SkillPanel>()->close();
        QTRY_VERIFY(controls(QStringLiteral("基本拳脚")).isEmpty());

        f->feed(frames::game(QStringLiteral("new_shop"), shopPayload()));
        QTRY_COMPARE(controls(QStringLiteral("铁剑")).size(), 1);
        grab(QStringLiteral("home-shop.png"));
    }

    // The strip lights exactly the tab that is on in the scene, whatever moved it.
    void skillTabsShowTheSceneState()
    {
        home::Home *home = f->client->home();
        QVERIFY(load("SkillsView", home->skillPanel));
        const QStringList tabs = {"空手", "兵刃", "内功", "轻功", "招架", "知识"};
        // Collects the names of the lit tabs. A tab that is missing or drawn twice is left out, so
        // comparing with a one-name list also proves that no other tab is lit.
        auto lit = [&] {
            QStringList on;
            for (const QString &name : tabs) {
                const QList<QQuickItem *> found = controls(name);
                if (found.size() == 1 && found.first()->property("on").toBool())
                    on.append(name);
            }
            return on;
        };
        QJsonObject data = skillsPayload();
        f->feed(frames::game(QStringLiteral("new_skill"), data));
        QTRY_COMPARE(lit(), QStringList{"空手"});
        tap(QStringLiteral("内功"));
        QTRY_COMPARE(lit(), QStringList{"内功"});
        // Another category from elsewhere (a log button) leaves the tabs as they are.
        data[QStringLiteral("type")] = QStringLiteral("轻功");
        f->feed(frames::game(QStringLiteral("skill_page"), data));
        // No change is expected, so there is nothing to poll for; the short wait gives a wrong
        // change time to appear.
        QTest::qWait(20);
        QCOMPARE(lit(), QStringList{"内功"});
        // The same kind of frame does move the strip when it names 空手, so the check before was not
        // passing merely because the frame is ignored.
        data[QStringLiteral("type")] = QStringLiteral("空手");
        f->feed(frames::game(QStringLiteral("skill_page"), data));
        QTRY_COMPARE(lit(), QStringList{"空手"});
        grab(QStringLiteral("skills-tabs.png"));
    }

    void emptyShopSaysSo()
    {
        QVERIFY(load("ShopView", f->client->home()->shopPanel));
        // The frame carries nothing but an empty items array; the page has to cope without a purse
        // or shop type.
        f->feed(
            frames::game(QStringLiteral("new_shop"), {{QStringLiteral("items"), QJsonArray{}}}));
        QTRY_COMPARE(texts(QStringLiteral("店中暂无货物。")).size(), 1);
    }
};

QTEST_MAIN(TestSkillShopViews)
#include "tst_skillshopviews.moc"
