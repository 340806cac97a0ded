// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "settings/Appearance.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/LayoutCheck.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>

// Loads the client's window at several sizes, fills it with messages fed in as from a server, and
// measures where named items land in the scene. Most tests go through load and show, look items up
// with only, and compare rectangles. The walk instead runs one setup function per screen and
// leaves the judging to LayoutCheck::faults. init clears the QML warnings and cleanup fails a test
// that raised some. The walk's client and window outlive single rows, so cleanupTestCase releases
// them.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// The states that show can reach. Login, Creation and RealName come before the home page is
// entered; the others build on it, and PanelFromRoom is the task list opened while the room is in
// front.
enum class Screen {
    Login,
    Creation,
    Home,
    Room,
    PanelFromRoom,
    RealName,
    Settings,
    Scripts,
    Battle
};
// Where one thing lies relative to another: under it, beside it, or over it (covering it).
enum class Place { Below, Beside, Over };

// Apart from logList, which is just looked up, these texts are both fed to the client by show and
// searched for on screen, so the two uses cannot drift apart.
const QString roomName = QStringLiteral("悦来客栈");
const QString description = QStringLiteral("人声鼎沸，酒香扑鼻。");
const QString occupant = QStringLiteral("店小二");
const QString logList = QStringLiteral("日志内容");
const QString task = QStringLiteral("初到扬州");
const QString navigation = QStringLiteral("闯荡江湖");

// The data is encoded twice: the array becomes compact JSON text, and that text is a string in the
// outer object. One exit gives {"code":"mapOut","data":"[{\"cmd\":\"north\",\"name\":\"a\"}]"}.
QString frame(const QString &code, const QJsonArray &data)
{
    const QJsonObject message{{QStringLiteral("code"), code},
                              {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(data).toJson(
                                                           QJsonDocument::Compact))}};
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// The second key varies because exits carry a "cmd" while occupants carry an "id".
QJsonObject named(const QString &name, const QString &key, const QString &value)
{
    return {{QStringLiteral("name"), name}, {key, value}};
}

QRectF sceneRect(const QQuickItem *item)
{
    return LayoutCheck::sceneRect(item);
}

// What of item's box the player sees: cut by the window and every clipping item above it.
QRectF seenRect(const QQuickItem *item)
{
    // The item must already be in a window, as window() is used unchecked. A button from y 90 to
    // 130 inside a clipping list that ends at 100 is seen 10 high.
    QRectF seen = sceneRect(item) & QRectF(QPointF(0, 0), item->window()->size());
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            seen &= sceneRect(above);
    }
    return seen;
}

// The seen box is cut out of the full one, so comparing widths and heights is enough. Up to a
// pixel may be missing, for fractional positions; an item without a size does not count as seen.
bool wholly(const QQuickItem *item)
{
    const QRectF seen = seenRect(item);
    const QRectF all = sceneRect(item);
    return !all.isEmpty() && qAbs(seen.width() - all.width()) < 1 &&
           qAbs(seen.height() - all.height()) < 1;
}

QString describe(const QRectF &rect)
{
    return LayoutCheck::describe(rect);
}

// Visible controls that reach past the window without a clipping item above them to cut them.
void collectOverflow(const QQuickItem *item, const QRectF &window, QStringList *found)
{
    // Visibility in Qt Quick includes the parents', so nothing below a hidden item can be visible
    // and the branch ends here.
    if (!item->isVisible())
        return;
    // Matched by class name because the C++ classes of these controls are private to Qt.
    const bool control =
        item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput");
    if (control && item->width() > 0 && item->height() > 0) {
        // Cut by the clipping items but, unlike in seenRect, not by the window; the part past the
        // window's edge is what is looked for.
        QRectF cut = sceneRect(item);
        for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
            if (above->clip())
                cut &= sceneRect(above);
        }
        // An empty rest means the control is scrolled out of its list, which is no overflow. In a
        // window 360 wide, a button from 300 to 380 is reported, but not if a clipping list around
        // it ends at 360. Half a pixel is allowed for rounding.
        if (!cut.isEmpty() && !window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(cut))
            found->append(QString::fromUtf8(item->metaObject()->className()) + describe(cut));
    }
    // What lies in a clipping item wholly outside the window cannot be seen. Without this return,
    // the controls of a page parked beside the window would be reported.
    if (item->clip() && (sceneRect(item) & window).isEmpty())
        return;
    for (const QQuickItem *child : item->childItems())
        collectOverflow(child, window, found);
}

// The item of that object name in the visual tree below root, shown or not.
QQuickItem *itemCalled(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName)
        return root;
    // Depth first, and the first match wins. Null means that the item does not exist, not that it
    // is hidden; the test of panels made on first showing rests on that difference.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemCalled(child, objectName))
            return found;
    }
    return nullptr;
}

// The walk: every screen the player meets, as the server would fill it, with names and texts as
// long as the demo world's.
using frames::json;

// Closes from the last child down. The loop ends because close takes the child out of the layer
// before it returns.
void closePopups(ClientFixture &f)
{
    ui::PopupLayer *popups = f.client->popups();
    while (popups->childCount() > 0)
        popups->close(popups->child(popups->childCount() - 1));
}

// Popups are closed after entering, so one that opens on the way in is gone too. The status values
// give a full, a partly filled and a nearly empty bar: 200 of 200, 120 of 200 and 20 of 180.
void toHome(ClientFixture &f)
{
    f.enterHome();
    closePopups(f);
    f.feed(frames::game(QStringLiteral("new_navigation"),
                        json("[{'cmds':'score','text':'属性'},{'cmds':'skills','text':'技能'},"
                             "{'cmds':'task','text':'任务'},{'cmds':'shop','text':'商城'},"
                             "{'cmds':'sects','text':'门派'},{'cmds':'map','text':'地图'},"
                             "{'cmds':'enter','text':'闯荡江湖'}]")));
    f.feed(frames::game(QStringLiteral("hp"),
                        json("{'hp':{'max':200,'current':200},'nei':{'max':200,'current':120},"
                             "'jing':{'max':180,'current':20},'pot':345,"
                             "'text':'江湖历练 1200 点','title':'初入江湖','name':'林平之'}")));
    // A log text with three commands attached, so the log has something to press as well as to
    // read.
    f.feed(
        frames::text(QStringLiteral("店小二笑眯眯地迎了上来：“客官里边请，本店的女儿红远近闻名。”"),
                     json("[{'name':'买酒','cmd':'buy jiu'},{'name':'住店','cmd':'rent'},"
                          "{'name':'打听消息','cmd':'ask xiaoer'}]")
                         .toArray()));
    f.feed(frames::game(QStringLiteral("messageInfo"),
                        json("{'id':'u1','changleName':'闲聊','message':'有人一起去华山吗？',"
                             "'nickName':'路人甲'}")));
}

// Builds on toHome, so the home page is already filled behind the room.
void room(ClientFixture &f)
{
    toHome(f);
    f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
    // The name has to come before the occupants: a new room name empties the occupant list, so
    // sending it later would remove the people fed below.
    f.feed(frames::with(QStringLiteral("mapName"), QStringLiteral("data"), roomName));
    f.feed(frames::with(QStringLiteral("mapInfo"), QStringLiteral("data"),
                        QStringLiteral("人声鼎沸，酒香扑鼻。南来北往的客商在这里歇脚，"
                                       "店小二穿梭在桌椅之间，楼上是客房。")));
    // Three straight exits and a diagonal one; the message after it adds an exit whose command is
    // no compass direction.
    f.feed(frames::game(QStringLiteral("mapOut"),
                        json("[{'name':'青石大道','cmd':'north'},{'name':'扬威武馆','cmd':'east'},"
                             "{'name':'马厩','cmd':'southwest'},{'name':'后院','cmd':'south'}]")));
    f.feed(frames::game(QStringLiteral("mapOtherOut"),
                        json("[{'name':'暗道','cmd':'enter tunnel'}]")));
    f.feed(frames::game(
        QStringLiteral("mapDataNpc"),
        json("[{'name':'店小二','id':'xiaoer'},{'name':'醉醺醺的酒客','id':'drunk'}]")));
    f.feed(frames::game(QStringLiteral("mapDataItem"), json("[{'name':'酒坛','id':'jar'}]")));
    f.feed(frames::game(QStringLiteral("mapDataUser"), json("[{'name':'令狐冲','id':'u1001'}]")));
}

// Single quotes keep the text free of escapes; frames::json takes it in this form, as it does the
// other payloads here. The two fighters differ in status and in how full their bars are.
const char *const fighters =
    "[{'status':1,'id':'xiaoer','characterName':'扬威武馆馆主','infoHp':60,'maxHp':120,"
    "'infoInternalForce':20,'maxInternalForce':60,'infoSpirit':30,'maxSpirit':80},"
    "{'status':0,'id':'me','characterName':'林平之','infoHp':96,'maxHp':120,"
    "'infoInternalForce':45,'maxInternalForce':60,'infoSpirit':64,'maxSpirit':80}]";
const char *const battleSkills = "[{'name':'罗汉拳','cmd':'perform luohan'},"
                                 "{'name':'辟邪剑法','cmd':'perform bixie'},"
                                 "{'name':'逃跑','cmd':'escape'}]";

// plane is stored before the fight starts. The walk passes 0 for its inline battle and 1 for its
// battle page.
void battle(ClientFixture &f, int plane)
{
    f.preferences->setInt(QStringLiteral("fight_plane"), plane);
    room(f);
    f.feed(frames::game(QStringLiteral("fight_skill"), json(battleSkills)));
    f.feed(QStringLiteral("{\"code\":\"fight_start\"}"));
    f.feed(frames::game(QStringLiteral("fight_object"), json(fighters)));
    f.feed(frames::game(QStringLiteral("fight_skill"), json(battleSkills)));
    f.feed(frames::text(QStringLiteral("扬威武馆馆主使出一招“黑虎掏心”，直取你的胸口！")));
    f.feed(frames::text(QStringLiteral("你侧身一闪，躲开了这一击。")));
}

// The one visible button of that name (the labels in it and beside it carry the name too).
QQuickItem *buttonNamed(const MainWindowFixture &view, const QString &name)
{
    QList<QQuickItem *> buttons;
    for (QQuickItem *item : view.itemsNamed(name)) {
        if (item->inherits("QQuickAbstractButton"))
            buttons.append(item);
    }
    // Null both for no match and for several, so a QTRY_VERIFY around it waits until the button is
    // unique, and a click cannot go to one of two candidates.
    return buttons.size() == 1 ? buttons.first() : nullptr;
}

// Puts a fresh client, in its window, into one screen.
using Setup = std::function<void(ClientFixture &, MainWindowFixture &)>;

// One entry of the walk. The name ends up in the row names and, with hyphens for spaces, in the
// names of the screenshots.
struct WalkScreen
{
    const char *name;
    Setup setup;
    // The notice strip is part of the screen.
    bool notice = false;
};

// A panel the server opens while the room is in front.
Setup panel(const char *code, const char *payload)
{
    // The lambda keeps the two pointers and not the text behind them, so pass string literals,
    // which outlive the list.
    return [code, payload](ClientFixture &f, MainWindowFixture &) {
        room(f);
        f.feed(frames::game(QString::fromLatin1(code), json(payload)));
    };
}

// Rows of the walk refer to a screen by its index here, so the list is built once and its order
// stays fixed for the run. The waits in a setup return from that setup alone when they fail; walk
// has to look for the failure afterwards.
const QList<WalkScreen> &walkScreens()
{
    static const QList<WalkScreen> screens{
        {"start-up notice", [](ClientFixture &, MainWindowFixture &) {}},
        {"login", [](ClientFixture &f, MainWindowFixture &) { closePopups(f); }},
        {"server picker",
         [](ClientFixture &f, MainWindowFixture &view) {
             closePopups(f);
             // The page is built over several frames, so the button is awaited before the click.
             // The wait after the click makes sure that the picker is open before the walk
             // measures it.
             QTRY_VERIFY(view.named(QStringLiteral("服务器：默认服务器")));
             view.clickNamed(QStringLiteral("服务器：默认服务器"));
             QTRY_VERIFY(view.named(QStringLiteral("添加服务器")));
         }},
        {"adding a server",
         [](ClientFixture &f, MainWindowFixture &view) {
             closePopups(f);
             QTRY_VERIFY(view.named(QStringLiteral("服务器：默认服务器")));
             view.clickNamed(QStringLiteral("服务器：默认服务器"));
             // Looked up as a button because the labels in it carry the same text.
             QTRY_VERIFY(buttonNamed(view, QStringLiteral("添加服务器")));
             view.click(buttonNamed(view, QStringLiteral("添加服务器")));
             QTRY_VERIFY(!view.itemsNamed(QStringLiteral("地址")).isEmpty());
         }},
        {"creation",
         [](ClientFixture &f, MainWindowFixture &) {
             closePopups(f);
             // This code from the server leads to the character creation page; show uses it as
             // well.
             f.feed(QStringLiteral("{\"code\":\"202\"}"));
         }},
        {"real-name page",
         [](ClientFixture &f, MainWindowFixture &) {
             closePopups(f);
             f.client->clientRoot()->infoMessage()->openCard();
         }},
        {"home", [](ClientFixture &f, MainWindowFixture &) { toHome(f); }},
        {"room", [](ClientFixture &f, MainWindowFixture &) { room(f); }},
        {"attributes",
         panel("newScore", "{'items':[{'name':'姓名','value':'林平之'},{'name':'门派','value':"
                           "'华山派'},{'name':'臂力','value':24,'explain':'臂力决定你的攻击力。'},"
                           "{'name':'悟性','value':30},{'name':'根骨','value':18},"
                           "{'name':'身法','value':21},{'name':'江湖阅历','value':12345}]}")},
        {"equipment",
         [](ClientFixture &f, MainWindowFixture &view) {
             room(f);
             // The button for the equipment is on the attributes panel, so that panel has to open
             // first.
             f.feed(frames::game(QStringLiteral("newScore"),
                                 json("{'items':[{'name':'姓名','value':'林平之'}]}")));
             QTRY_VERIFY(buttonNamed(view, QStringLiteral("装备")));
             view.click(buttonNamed(view, QStringLiteral("装备")));
             // Nothing answers the click by itself, so the server's reply is fed by hand. The wait
             // that follows makes sure the list is there before it is measured.
             f.feed(frames::game(QStringLiteral("newEqu"),
                                 json("{'text':'你身上穿戴着一件青布长衫，腰间佩着一柄长剑。',"
                                      "'items':[{'name':'长剑','cmds':'unwield jian','info':"
                                      "'一柄寻常的青钢长剑。'},{'name':'青布长衫','cmds':"
                                      "'remove cloth','info':'粗布缝制的长衫。'}]}")));
             QTRY_VERIFY(!view.itemsNamed(QStringLiteral("青布长衫")).isEmpty());
         }},
        {"bag", panel("newBag", "{'money':'三两白银','items':[{'name':'长剑','cmd':'wield'},"
                                "{'name':'干粮','cmd':'eat'},{'name':'金创药','cmd':'use'}]}")},
        {"skills",
         panel("new_skill",
               "{'skills':[{'lev':'31','name':'基本拳脚','cmd':'skill a','info':'出手朴实。'},"
               "{'lev':'12','name':'辟邪剑法','cmd':'skill b','info':'天下至快的剑法。'}],"
               "'buttons':[{'name':'放弃武功','cmd':'abandon'}],'types':[{'name':'空手','cmd':"
               "'skills 空手'},{'name':'兵刃','cmd':'skills 兵刃'}],'type':'空手'}")},
        {"tasks", panel("new_task", "[{'taskName':'初到扬州','taskInfo':'从广场往北走，"
                                    "到悦来客栈找店小二打听消息。','cmd':'task 1'},"
                                    "{'taskName':'送信','taskInfo':'把书信送到扬威武馆。',"
                                    "'cmd':'task songxin'}]")},
        {"shop", panel("new_shop", "{'items':[{'name':'金创药','cmd':'buy yao','money':'50',"
                                   "'info':'止血生肌，行走江湖必备。'},{'name':'铁剑','cmd':"
                                   "'buy jian','money':120,'info':'铁匠铺打的长剑。'}]}")},
        {"sect list", panel("new_martialArt",
                            "[{'name':'华山派','info':'五岳剑派之一。','cmd':'look huashan'},"
                            "{'name':'少林派','info':'天下武功出少林。','cmd':'look shaolin'}]")},
        {"sect details",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             // The list comes first and the details of one sect after it, so the page is measured
             // with the list already opened behind it.
             f.feed(frames::game(QStringLiteral("new_martialArt"),
                                 json("[{'name':'华山派','info':'五岳剑派之一。','cmd':"
                                      "'look huashan'}]")));
             f.feed(frames::game(QStringLiteral("new_martialArt_f2"),
                                 json("{'name':'华山派','info':'五岳剑派之一，以剑法见长。',"
                                      "'buttons':[{'name':'拜师','cmd':'bai yue'},"
                                      "{'name':'离开','cmd':'leave'}],"
                                      "'npcs':[{'name':'岳不群','cmd':'look yue'}]}")));
         }},
        {"alert",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             f.feed(frames::game(QStringLiteral("alert"),
                                 json("{'type':'3','title':'当铺掌柜问你要当什么？',"
                                      "'cmds':'pawn $text','buttonData':[{'text':'全部当掉',"
                                      "'cmds':'pawn all'},{'text':'看看货','cmds':'list'}]}")));
         }},
        {"alert, choices only",
         [](ClientFixture &f, MainWindowFixture &view) {
             room(f);
             // An alert with an input and a long text was there before.
             f.feed(frames::game(QStringLiteral("alert"),
                                 json("{'type':'3','title':'客官要住几晚？一晚二十文，包早饭，"
                                      "楼上的客房干净清静，后院还有马厩可以拴马。',"
                                      "'cmds':'rent $text','buttonData':[{'text':'算了',"
                                      "'cmds':''}]}")));
             QTRY_VERIFY(buttonNamed(view, QStringLiteral("算了")));
             // The click goes to where the button lies at that moment, so the alert must have
             // stopped moving.
             QVERIFY(MainWindowFixture::settle(view.window()));
             view.click(buttonNamed(view, QStringLiteral("算了")));
             // The first alert has to be gone before the second arrives; otherwise the second
             // would not show what a closed alert leaves behind.
             QTRY_VERIFY(!buttonNamed(view, QStringLiteral("算了")));
             // Neither an input nor a long text this time, so room still kept for those of the
             // first alert would upset this layout.
             f.feed(frames::game(QStringLiteral("alert"),
                                 json("{'type':'2','title':'退出丐帮后，本门武功莲花掌便会荒废。"
                                      "确定要退出吗？','buttonData':[{'text':'确定退出','cmds':"
                                      "'leave'},{'text':'再想想','cmds':''}]}")));
         }},
        {"server notice",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             f.client->clientRoot()->infoMessage()->openSystemDetails(
                 QStringLiteral("各位侠客：今晚子时服务器维护一个时辰，维护期间无法登录。"
                                "维护后将开放华山论剑，奖励丰厚，敬请期待。"));
         }},
        {"notice strip",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             // The entry's last value, true, keeps walk from dismissing this notice before it
             // measures.
             f.client->clientRoot()->infoMessage()->showNotification(
                 InfoMessage::noticeTitle,
                 QStringLiteral("你的师父岳不群传你速回华山，有要事相商。"));
         },
         true},
        {"world map",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             f.feed(frames::game(QStringLiteral("new_map"), frames::smallTown()));
         }},
        {"inline battle", [](ClientFixture &f, MainWindowFixture &) { battle(f, 0); }},
        {"battle page", [](ClientFixture &f, MainWindowFixture &) { battle(f, 1); }},
        {"settings page",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             f.client->clientRoot()->infoMessage()->openSettings();
         }},
        {"script store",
         [](ClientFixture &f, MainWindowFixture &) {
             room(f);
             f.client->clientRoot()->infoMessage()->openScriptStore();
         }},
        {"script store, a new script",
         [](ClientFixture &f, MainWindowFixture &view) {
             room(f);
             f.client->clientRoot()->infoMessage()->openScriptStore();
             // The store fills in after it opens, so its button is awaited; the second wait is for
             // the form that the click opens.
             QTRY_VERIFY(buttonNamed(view, QStringLiteral("添加脚本")));
             view.click(buttonNamed(view, QStringLiteral("添加脚本")));
             QTRY_VERIFY(!view.itemsNamed(QStringLiteral("指令")).isEmpty());
         }},
    };
    return screens;
}

} // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need. It has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Place)

// The real window at phone, sideways phone, tablet and desktop sizes: what each screen shows is
// on screen, where the layout puts it, and nothing covered stays visible.
class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void cleanupTestCase()
    {
        // The window goes first because it was loaded with a pointer to the client that the
        // fixture owns.
        m_walkView.reset();
        m_walkFixture.reset();
    }

    // Warnings raised by an earlier row must not fail this one.
    void init() { QmlWarnings::clear(); }

    void cleanup()
    {
        // Window before client, as the window refers to it. The warnings are checked last, so
        // those raised while closing count too.
        m_view.reset();
        m_fixture.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void screenFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Screen>("screen");
        // Wholly on screen, and apart from one another.
        QTest::addColumn<QStringList>("shown");
        // Not visible at all (covered by the front page).
        QTest::addColumn<QStringList>("hidden");
        // Where the log and the front panel lie relative to the room's description.
        QTest::addColumn<Place>("logPlace");
        // Read for the panel rows alone, as logPlace is for the room rows; the other rows fill
        // these columns with values that go unused.
        QTest::addColumn<Place>("panelPlace");

        const QList<std::pair<const char *, QSize>> sizes = {
            {"phone small", {360, 640}}, {"phone", {390, 844}},     {"phone sideways", {844, 390}},
            {"tablet", {1280, 800}},     {"desktop", {1920, 1080}},
        };
        for (const auto &sized : sizes) {
            // Named copies: a lambda may not capture a structured binding (clang 14).
            const char *const name = sized.first;
            const QSize size = sized.second;
            // 360x640 and 390x844 are upright, so the log goes below the description. The other
            // three sizes are wider than high and have it beside.
            const bool upright = size.height() > size.width();
            // True for 1280x800 and 1920x1080. The sideways phone, 844x390, fails both conditions:
            // its log lies beside the room, but a panel still covers it.
            const bool tablet = size.width() >= 960 && size.height() >= 600;
            const Place logPlace = upright ? Place::Below : Place::Beside;
            // Returns the address of the new row so that the callers can stream values into
            // *row(...). Qt Test copies the row name, so the temporary string may go.
            const auto row = [&](const char *screen) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, screen)));
            };
            *row("login") << size << Screen::Login << QStringList{QStringLiteral("用户名")}
                          << QStringList{logList} << logPlace << Place::Below;
            *row("creation") << size << Screen::Creation
                             << QStringList{QStringLiteral("角色名称"), QStringLiteral("创建角色")}
                             << QStringList{logList} << logPlace << Place::Below;
            *row("real-name page")
                << size << Screen::RealName
                << QStringList{QStringLiteral("关闭实名认证"), QStringLiteral("姓名")}
                << QStringList{} << logPlace << Place::Below;
            // Pages over the room, each with its close control.
            for (const auto &[page, which] : {std::pair{"settings page", Screen::Settings},
                                              std::pair{"script store", Screen::Scripts},
                                              std::pair{"battle page", Screen::Battle}}) {
                *row(page) << size << which << QStringList{QStringLiteral("关闭")} << QStringList{}
                           << logPlace << Place::Below;
            }
            *row("home") << size << Screen::Home << QStringList{navigation, logList}
                         << QStringList{description} << logPlace << Place::Below;
            *row("room") << size << Screen::Room
                         << QStringList{roomName, description, occupant, logList}
                         << QStringList{navigation} << logPlace << Place::Below;
            // The same content is expected either way; the room's items move from the shown names
            // to the hidden ones when there is no column to spare.
            if (tablet) {
                // The panel opens in a column of its own beside the room.
                *row("panel from the room")
                    << size << Screen::PanelFromRoom
                    << QStringList{roomName, description, occupant, task, logList} << QStringList{}
                    << logPlace << Place::Beside;
            } else {
                // The panel lies over the room, which is no longer visible.
                *row("panel from the room")
                    << size << Screen::PanelFromRoom << QStringList{task, logList}
                    << QStringList{roomName, description, occupant} << logPlace << Place::Over;
            }
        }
    }
    void screenFitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(Screen, screen);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(Place, logPlace);
        QFETCH(Place, panelPlace);

        QVERIFY(load(size));
        show(screen);

        QList<QQuickItem *> items;
        for (const QString &name : shown) {
            QQuickItem *item = nullptr;
            // The lookup sits inside the macro so that each retry searches again; pages may be
            // created or swapped while the test waits.
            QTRY_VERIFY2((item = only(name)) != nullptr, qPrintable(name));
            // A page may still be sliding in, so being wholly visible gets its own wait.
            QTRY_VERIFY2(wholly(item), qPrintable(name + describe(seenRect(item))));
            items.append(item);
        }
        // Each pair is compared once: five names make ten comparisons. Boxes that merely touch do
        // not intersect.
        for (qsizetype i = 0; i < items.size(); ++i) {
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                QVERIFY2(!sceneRect(items[i]).intersects(sceneRect(items[j])),
                         qPrintable(shown[i] + describe(sceneRect(items[i])) +
                                    QLatin1String(" / ") + shown[j] +
                                    describe(sceneRect(items[j]))));
            }
        }
        // Not retried, so it stands after the waits above; at the start the former screen could
        // still be up.
        for (const QString &name : hidden)
            QVERIFY2(m_view->itemsNamed(name).isEmpty(), qPrintable(name));

        QStringList overflow;
        // Sweeps the whole tree, so controls that no row names are covered too.
        collectOverflow(m_view->root(), QRectF(QPointF(0, 0), size), &overflow);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QLatin1String(", "))));

        // Relative to the room's description.
        const auto placed = [&](const QString &name, Place place) {
            // False also when one of the two items is missing or ambiguous, so a vanished
            // description cannot pass as well placed.
            QQuickItem *item = only(name);
            QQuickItem *room = only(description);
            if (!item || !room)
                return false;
            const QRectF a = sceneRect(room);
            const QRectF b = sceneRect(item);
            // Every place other than Below is tested as Beside. Over does not get here: it is
            // handled separately below and is not used for the log.
            return place == Place::Below ? b.top() >= a.bottom() : b.left() >= a.right();
        };
        if (screen == Screen::Room)
            QVERIFY(placed(logList, logPlace));
        if (screen == Screen::PanelFromRoom) {
            // For a panel over the room there are no two boxes to compare; the proof is that the
            // description is no longer visible.
            if (panelPlace == Place::Over)
                QVERIFY(m_view->itemsNamed(description).isEmpty());
            else
                QVERIFY(placed(task, panelPlace));
        }
    }

    // The log card at every text size: its heading, the unread count, the room's quick
    // commands, the switch and the command line are each wholly on screen, apart from the rest.
    void logCardFitsAtEveryTextSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("textSize");
        const QList<std::pair<const char *, QSize>> sizes = {
            {"phone small", {360, 640}}, {"phone", {390, 844}},     {"phone sideways", {844, 390}},
            {"tablet", {1280, 800}},     {"desktop", {1920, 1080}},
        };
        // In the order of the steps 0 to 4 given to setTextSize. The names label the rows and
        // nothing else.
        const char *const textSizes[] = {"小", "标准", "中", "大", "超大"};
        for (const auto &[name, size] : sizes) {
            for (int step = 0; step < 5; ++step)
                QTest::addRow("%s, %s", name, textSizes[step]) << size << step;
        }
    }
    void logCardFitsAtEveryTextSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, textSize);
        QVERIFY(load(size));
        // Set on the running client before the room is filled, so the room is laid out at this
        // size from the start.
        m_fixture->client->appearance()->setTextSize(textSize);
        show(Screen::Room);
        // One chat message that nobody has opened, which makes the unread count read 1, as the
        // names below expect.
        const QJsonObject chat{{QStringLiteral("id"), QStringLiteral("u1")},
                               {QStringLiteral("changleName"), QStringLiteral("闲聊")},
                               {QStringLiteral("message"), QStringLiteral("有人吗")},
                               {QStringLiteral("nickName"), QStringLiteral("路人")}};
        const QJsonObject message{
            {QStringLiteral("code"), QStringLiteral("messageInfo")},
            {QStringLiteral("data"),
             QString::fromUtf8(QJsonDocument(chat).toJson(QJsonDocument::Compact))}};
        m_fixture->feed(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        const QStringList names{
            QStringLiteral("日志"), QStringLiteral("未读聊天信息：1"), QStringLiteral("观察"),
            QStringLiteral("背包"), QStringLiteral("切换聊天"),        QStringLiteral("频道"),
            QStringLiteral("命令"), QStringLiteral("历史命令"),        QStringLiteral("发送")};
        QList<QQuickItem *> items;
        for (const QString &name : names) {
            QQuickItem *item = nullptr;
            // The items are first all awaited and measured later, because a late one may still
            // push the others aside.
            QTRY_VERIFY2((item = only(name)) != nullptr, qPrintable(name));
            items.append(item);
        }
        // From here on the boxes are taken as final and checked without retries.
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        // Set the variable to a directory to keep a picture of each row, such as
        // logcard-360x640-4.png; without it nothing is written.
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            m_view->grab(QStringLiteral("%1/logcard-%2x%3-%4.png")
                             .arg(qEnvironmentVariable("JIANGHU_SHOTS"))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(textSize));
        // Nine names give 36 pairs, each compared once.
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY2(wholly(items[i]), qPrintable(names[i] + describe(seenRect(items[i]))));
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                QVERIFY2(!sceneRect(items[i]).intersects(sceneRect(items[j])),
                         qPrintable(names[i] + describe(sceneRect(items[i])) +
                                    QLatin1String(" / ") + names[j] +
                                    describe(sceneRect(items[j]))));
            }
        }
    }

    // The check itself, on small scenes that each hold one fault (or none): it finds what the
    // player would miss and keeps quiet about what is reachable or covered on purpose.
    void checkFindsEachFault_data()
    {
        QTest::addColumn<QByteArray>("items");
        // A part of every fault expected; empty when the scene holds none.
        QTest::addColumn<QString>("fault");

        // A view 100 high over content 300 high, with a button at 200 that is reached by
        // scrolling. The %1 takes the scroll bar, and each row that uses the scene must replace
        // it, with nothing if need be.
        const QByteArray tall = "Flickable { id: f; y: 10; width: 200; height: 100; clip: true; "
                                "contentHeight: 300; %1 Button { y: 200; text: 'far' } }";
        QTest::newRow("apart, inside") << QByteArray("Button { text: 'a' } Button { y: 100; "
                                                     "text: 'b' }")
                                       << QString();
        // The button runs from 150 to 250 in a window 200 wide.
        QTest::newRow("past the edge") << QByteArray("Button { x: 150; width: 100; text: 'a' }")
                                       << QStringLiteral("outside the window");
        QTest::newRow("on top of another")
            << QByteArray("Button { text: 'a' } Button { x: 20; y: 10; text: 'b' }")
            << QStringLiteral("overlaps");
        // The button spans 30 to 70 but the clip ends at 50, and a plain Item cannot scroll to the
        // rest.
        QTest::newRow("cut by a clip")
            << QByteArray("Item { width: 200; height: 50; clip: true; Button { y: 30; "
                          "height: 40; text: 'a' } }")
            << QStringLiteral("cut by");
        QTest::newRow("scrolls without a bar")
            << QByteArray(tall).replace("%1", "") << QStringLiteral("shows no scroll bar");
        // A plain ScrollBar fades out when nothing moves, so a player looking at the page gets no
        // hint that it goes on.
        QTest::newRow("scrolls, bar only while moving")
            << QByteArray(tall).replace("%1", "ScrollBar.vertical: ScrollBar {}")
            << QStringLiteral("shows no scroll bar");
        QTest::newRow("scrolls with a bar")
            << QByteArray(tall).replace("%1", "ScrollBar.vertical: ContentScrollBar {}")
            << QString();
        // The content ends at 100 and the button starts at 150, so no scrolling brings it into
        // view, unlike the one in the tall scene.
        QTest::newRow("past the content")
            << QByteArray("Flickable { width: 200; height: 100; clip: true; contentHeight: 100; "
                          "Button { y: 150; text: 'a' } }")
            << QStringLiteral("beyond the content");
        // An accessible name is there but holds just the first two characters, so the full text is
        // still lost.
        QTest::newRow("elided, text lost")
            << QByteArray("Text { width: 40; elide: Text.ElideRight; text: '一二三四五六七八九十'; "
                          "Accessible.name: '一二' }")
            << QStringLiteral("elided");
        QTest::newRow("elided, named nowhere")
            << QByteArray(
                   "Text { width: 40; elide: Text.ElideRight; text: '一二三四五六七八九十' }")
            << QStringLiteral("elided");
        // The label is elided, but the button around it carries the whole text as its accessible
        // name, and that is enough.
        QTest::newRow("elided, the button keeps it")
            << QByteArray(
                   "Button { width: 60; text: '一二三四五六七八九十'; Accessible.name: text; "
                   "contentItem: Text { text: '一二三四五六七八九十'; elide: Text.ElideRight } }")
            << QString();
        // The text's own box is 20 wide and far from the button; without elision the characters
        // are drawn past it. The check has to go by what is drawn and not by the box.
        QTest::newRow("text spills onto a button")
            << QByteArray("Text { width: 20; text: '一二三四五六七八九十' } Button { x: 100; "
                          "text: 'a' }")
            << QStringLiteral("overlaps");
        // The MouseArea fills the window and takes every mouse button, so what lies under it is
        // out of reach on purpose and its overlap is no fault.
        QTest::newRow("under a dialog's backdrop")
            << QByteArray("Button { text: 'under' } MouseArea { anchors.fill: parent; "
                          "acceptedButtons: Qt.AllButtons } Button { x: 10; y: 10; text: 'over' }")
            << QString();
        QTest::newRow("under a modal popup")
            << QByteArray("Button { text: 'under' } Popup { modal: true; visible: true; x: 10; "
                          "y: 10; Button { text: 'over' } }")
            << QString();
    }
    void checkFindsEachFault()
    {
        QFETCH(QByteArray, items);
        QFETCH(QString, fault);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Jianghu\n"
                          "ApplicationWindow { width: 200; height: 200; visible: true; " +
                              items + " }",
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        // Declared after the engine, so the scene is destroyed before it.
        std::unique_ptr<QObject> made(component.create());
        auto *window = qobject_cast<QQuickWindow *>(made.get());
        // Null when the scene does not compile or its root is no window; a mistake in a scene then
        // shows its QML error instead of a missing fault.
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(MainWindowFixture::settle(window));
        const QStringList faults = LayoutCheck::faults(window);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // The control and the label in it may both be named.
            const bool expected = !faults.isEmpty() && std::all_of(faults.cbegin(), faults.cend(),
                                                                   [&](const QString &found) {
                                                                       return found.contains(fault);
                                                                   });
            QVERIFY2(expected, qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // Every screen at every text size and window size: each control and label lies wholly in
    // the window or in a scrolling area that shows it scrolls, none covers another, and an
    // elided text keeps its full text. One client per window size and screen; the text size
    // changes live, as the player changes it.
    void walk_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("textSize");
        const QStringList textSizes = settings::Appearance::textSizeNames();
        // The text size has to stay the innermost loop. Neighbouring rows then differ in nothing
        // else, and walk can keep its client; another order would start a new client far more
        // often.
        for (const auto &[name, size] : walkSizes()) {
            for (int screen = 0; screen < walkScreens().size(); ++screen) {
                for (int step = 0; step < textSizes.size(); ++step) {
                    QTest::addRow("%s, %s, %s", name, walkScreens()[screen].name,
                                  qPrintable(textSizes[step]))
                        << size << screen << step;
                }
            }
        }
    }
    void walk()
    {
        QFETCH(QSize, size);
        QFETCH(int, screen);
        QFETCH(int, textSize);
        // True when the window size or the screen differs from the previous row, or when no window
        // was kept.
        const bool fresh = !m_walkView || m_walkSize != size || m_walkScreen != screen;
        if (fresh) {
            // The old window and client are gone before the new ones start, the window first
            // because it refers to the client.
            m_walkView.reset();
            m_walkFixture.reset();
            m_walkFixture = std::make_unique<ClientFixture>(1);
            QVERIFY(m_walkFixture->start());
            MainWindowFixture::Options options;
            options.size = size;
            m_walkView = std::make_unique<MainWindowFixture>(options);
            QVERIFY(m_walkView->load(m_walkFixture->client.get()));
            m_walkSize = size;
            m_walkScreen = screen;
            walkScreens()[screen].setup(*m_walkFixture, *m_walkView);
            // A failed wait inside the setup returns from the setup alone. Dropping the window
            // makes the next row start afresh, so it does not measure a screen that was only half
            // reached.
            if (QTest::currentTestFailed()) {
                m_walkView.reset();
                return;
            }
        }
        // Applied after the setup in fresh rows too, so the first step does not depend on the
        // client's default size.
        m_walkFixture->client->appearance()->setTextSize(textSize);
        // Notices of the way there (a refused login, a store that cannot be reached) are not the
        // screen; the notice strip has a row of its own.
        ui::Notifier *notifier = m_walkFixture->client->notifier();
        // Takes the first row until none is left, as the remaining rows move up after each
        // dismissal.
        if (!walkScreens()[screen].notice) {
            while (notifier->rowCount() > 0)
                notifier->dismiss(0);
        }
        // A new screen takes a few frames to lay out; a new text size one.
        QVERIFY(MainWindowFixture::settle(m_walkView->window(), fresh ? 3 : 1));
        // The notice strip unfolds to its height, or folds away.
        QQuickItem *strip = nullptr;
        // The strip is found by its object name among the front layers; when there is none, the
        // pointer stays null and its height counts as 0.
        for (QQuickItem *layer : LayoutCheck::frontLayers(m_walkView->window())) {
            if (layer->objectName() == QLatin1String("notices"))
                strip = layer;
        }
        const auto stripHeight = [strip] {
            return strip && strip->isVisible() ? strip->height() : 0;
        };
        // Samples the height every 40 ms, at most 20 times, so for about 800 ms. It stops as soon
        // as two samples agree. showing() covers a strip that is due but still has height 0, and
        // the height covers one that is folding away.
        for (int step = 0; step < 20 && (stripHeight() > 0 || notifier->showing()); ++step) {
            const qreal before = stripHeight();
            QTest::qWait(40);
            if (stripHeight() == before)
                break;
        }
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS")) {
            // Writes names such as walk-390x844-server-picker-2.png, with the step of the text
            // size last.
            m_walkView->grab(QStringLiteral("%1/walk-%2x%3-%4-%5.png")
                                 .arg(qEnvironmentVariable("JIANGHU_SHOTS"))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(QString::fromLatin1(walkScreens()[screen].name)
                                          .replace(QLatin1Char(' '), QLatin1Char('-')))
                                 .arg(textSize));
        }
        // Taken once after the waits and not retried, so what still moves here would be reported
        // where it stands.
        const QStringList faults = LayoutCheck::faults(m_walkView->window());
        // A failure message is cut short: each fault goes out on a line of its own.
        for (const QString &fault : faults)
            qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults (listed above)").arg(faults.size())));
    }

    // The log card's 背包 opens the bag from the room: on a tablet beside the room, as other
    // panels opened from the room are, with both wholly on screen; on a phone over it.
    void bagFromTheRoomOpensBesideIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        // The expected sides match the rule in screenFitsTheWindow_data: a column of its own needs
        // a window at least 960 wide and 600 high.
        QTest::newRow("phone") << QSize(390, 844) << false;
        QTest::newRow("phone sideways") << QSize(844, 390) << false;
        QTest::newRow("tablet") << QSize(1280, 800) << true;
        QTest::newRow("desktop") << QSize(1920, 1080) << true;
    }
    void bagFromTheRoomOpensBesideIt()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QVERIFY(load(size));
        show(Screen::Room);
        QQuickItem *bag = nullptr;
        QTRY_VERIFY((bag = only(QStringLiteral("背包"))) != nullptr);
        // The click goes to the button's present position, so the log card must be at rest first.
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        m_view->click(bag);
        // The server's answer to the bag's request.
        const QJsonObject contents{{QStringLiteral("money"), QStringLiteral("三两白银")},
                                   {QStringLiteral("items"),
                                    QJsonArray{named(QStringLiteral("长剑"), QStringLiteral("cmd"),
                                                     QStringLiteral("wield"))}}};
        // Fed after the click, in the order of a real exchange; as in frame, the inner object
        // travels as a string.
        const QJsonObject answer{
            {QStringLiteral("code"), QStringLiteral("newBag")},
            {QStringLiteral("data"),
             QString::fromUtf8(QJsonDocument(contents).toJson(QJsonDocument::Compact))}};
        m_fixture->feed(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = only(QStringLiteral("长剑"))) != nullptr);
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        QVERIFY2(wholly(item), qPrintable(describe(seenRect(item))));
        // On a phone the bag covers the room, so the check is that the description is gone, and
        // there is nothing to compare sideways.
        if (!beside) {
            QVERIFY(m_view->itemsNamed(description).isEmpty());
            return;
        }
        QQuickItem *room = only(description);
        QVERIFY(room);
        QVERIFY2(wholly(room), qPrintable(describe(seenRect(room))));
        // Beside means that the item starts at or past the description's right edge.
        QVERIFY2(sceneRect(item).left() >= sceneRect(room).right(),
                 qPrintable(describe(sceneRect(room)) + describe(sceneRect(item))));
    }

    // Each status bar's numbers lie across the bar at every text size, four digits a side too:
    // the room's strip of three and the home page's card.
    void statusNumbersStayInsideTheirBars_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("inRoom");
        const QList<std::pair<const char *, QSize>> sizes = {
            {"phone small", {360, 640}}, {"phone", {390, 844}}, {"phone sideways", {844, 390}}};
        // Two rows for each of the three phone sizes, where the bars are narrowest.
        for (const auto &[name, size] : sizes) {
            QTest::addRow("%s, room", name) << size << true;
            QTest::addRow("%s, home", name) << size << false;
        }
    }
    void statusNumbersStayInsideTheirBars()
    {
        QFETCH(QSize, size);
        QFETCH(bool, inRoom);
        // Does not use load, since room and toHome close the start-up popups themselves.
        m_fixture = std::make_unique<ClientFixture>(1);
        QVERIFY(m_fixture->start());
        MainWindowFixture::Options options;
        options.size = size;
        m_view = std::make_unique<MainWindowFixture>(options);
        QVERIFY(m_view->load(m_fixture->client.get()));
        if (inRoom)
            room(*m_fixture);
        else
            toHome(*m_fixture);
        // Replaces the values that toHome sent, the largest of which had three digits. The numbers
        // grow to forms such as 1200/1200, the widest case here.
        m_fixture->feed(
            frames::game(QStringLiteral("hp"),
                         json("{'hp':{'max':1200,'current':1200},'nei':{'max':1200,'current':999},"
                              "'jing':{'max':1180,'current':20},'pot':345,'text':'','title':'','"
                              "name':'林平之'}")));
        const QStringList textSizes = settings::Appearance::textSizeNames();
        for (int step = 0; step < textSizes.size(); ++step) {
            // Changed on the running window. The bars are collected again for each step, so items
            // rebuilt for the new size cause no trouble.
            m_fixture->client->appearance()->setTextSize(step);
            QVERIFY(MainWindowFixture::settle(m_view->window()));
            QList<QQuickItem *> bars;
            collectBars(m_view->root(), &bars);
            // One each for the three values that hold a current and a maximum. Another visible bar
            // elsewhere would fail here, before wrong items are measured.
            QCOMPARE(bars.size(), 3);
            for (QQuickItem *bar : bars) {
                QQuickItem *numbers = nullptr;
                for (QQuickItem *child : bar->childItems()) {
                    // The label with the numbers is recognised by its slash, which sets it apart
                    // from a caption in the same bar.
                    if (child->inherits("QQuickText") &&
                        child->property("text").toString().contains(QLatin1Char('/')))
                        numbers = child;
                }
                QVERIFY(numbers);
                // Across: a line box a pixel taller than a thin bar is no fault.
                const QRectF inside = sceneRect(bar).adjusted(-0.5, 0, 0.5, 0);
                // Where the text is drawn and not the label's box, since text may run past its
                // box.
                const QRectF drawn = LayoutCheck::drawnRect(numbers);
                QVERIFY2(drawn.left() >= inside.left() && drawn.right() <= inside.right(),
                         qPrintable(textSizes[step] + QLatin1Char(' ') +
                                    numbers->property("text").toString() + describe(drawn) +
                                    QLatin1String(" in ") + describe(inside)));
            }
        }
    }

    // Nothing of a panel exists before it first shows; once shown it is kept, hidden.
    void panelsAreMadeWhenTheyFirstShowAndKept()
    {
        // A phone size, where the panel covers the room; the description then disappears and comes
        // back, and the test can wait for that.
        QVERIFY(load({390, 844}));
        show(Screen::Room);
        QTRY_VERIFY(only(description));
        QQuickItem *root = m_view->root();
        QVERIFY(!itemCalled(root, QStringLiteral("tasksView")));
        QVERIFY(!itemCalled(root, QStringLiteral("attributesView")));

        // Sends the messages of the home page and the room again to the same client and then opens
        // the task list over the room.
        show(Screen::PanelFromRoom);
        QQuickItem *tasks = nullptr;
        QTRY_VERIFY((tasks = itemCalled(root, QStringLiteral("tasksView"))));
        QTRY_VERIFY(only(task));
        QVERIFY(tasks->isVisible());
        // Opening one panel must not create the others along with it.
        QVERIFY(!itemCalled(root, QStringLiteral("attributesView")));

        m_fixture->feed(QStringLiteral(R"({"code":"close_task"})"));
        QTRY_VERIFY(only(description));
        // The same address as before: the panel was hidden and not destroyed and rebuilt.
        QCOMPARE(itemCalled(root, QStringLiteral("tasksView")), tasks);
        QVERIFY(!tasks->isVisible());
        QVERIFY(m_view->itemsNamed(task).isEmpty());
    }

    void windowStartsAtPhoneSizeAndResizesFreely()
    {
        m_fixture = std::make_unique<ClientFixture>(1);
        QVERIFY(m_fixture->start());
        // Made without options, so the window opens at its own starting size.
        m_view = std::make_unique<MainWindowFixture>();
        QVERIFY(m_view->load(m_fixture->client.get()));
        QCOMPARE(m_view->window()->size(), QSize(390, 844));
        QVERIFY(m_view->window()->minimumWidth() <= 360);
        QVERIFY(m_view->window()->minimumHeight() <= 360);
        for (const QSize size : {QSize(1920, 1080), QSize(360, 640), QSize(844, 390)}) {
            m_view->window()->resize(size);
            // The window system may apply a new size later, so it is awaited before the next
            // resize.
            QTRY_COMPARE(m_view->window()->size(), size);
        }
    }

private:
    // The one visible control of that name, else the one visible item (a label, a list).
    QQuickItem *only(const QString &name) const
    {
        const QList<QQuickItem *> items = m_view->itemsNamed(name);
        QList<QQuickItem *> controls;
        for (QQuickItem *item : items) {
            if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput"))
                controls.append(item);
        }
        // Controls come first because a button and the label in it can share a name. With two
        // controls of one name this fails, and so does the rule below, so the result is null and
        // no choice is made between them.
        if (controls.size() == 1)
            return controls.first();
        return items.size() == 1 ? items.first() : nullptr;
    }

    // The visible status bars below item.
    static void collectBars(QQuickItem *item, QList<QQuickItem *> *bars)
    {
        if (!item->isVisible())
            return;
        // Accessible is an attached property, and its name can be resolved only in a QML context.
        // Items without one are passed over, but their children are still searched.
        if (qmlContext(item) &&
            QQmlProperty(item, QStringLiteral("Accessible.role"), qmlContext(item))
                    .read()
                    .toInt() == QAccessible::ProgressBar)
            bars->append(item);
        for (QQuickItem *child : item->childItems())
            collectBars(child, bars);
    }

    // Reports failure through its result because QVERIFY cannot return from a function that is not
    // void. Callers wrap it in QVERIFY and must not touch m_view after a false.
    bool load(const QSize &size)
    {
        m_fixture = std::make_unique<ClientFixture>(1);
        if (!m_fixture->start())
            return false;
        MainWindowFixture::Options options;
        options.size = size;
        m_view = std::make_unique<MainWindowFixture>(options);
        // The client must have started before the window is loaded with it.
        if (!m_view->load(m_fixture->client.get()))
            return false;
        // The start-up page covers every screen until it is closed.
        ui::PopupLayer *popups = m_fixture->client->popups();
        while (popups->childCount() > 0)
            popups->close(popups->child(popups->childCount() - 1));
        return true;
    }

    // Cumulative: home, then room, then what lies over the room, each step returning when its
    // screen is reached. It sends the messages and does not wait for the window, so the callers
    // wait for the items they need.
    void show(Screen screen)
    {
        InfoMessage *info = m_fixture->client->clientRoot()->infoMessage();
        // These three appear without entering the home page. Login needs nothing, as load already
        // leaves it in front.
        switch (screen) {
        case Screen::Login:
            return;
        case Screen::Creation:
            m_fixture->feed(QStringLiteral(R"({"code":"202"})"));
            return;
        case Screen::RealName:
            info->openCard();
            return;
        default:
            break;
        }
        m_fixture->enterHome();
        m_fixture->feed(frame(QStringLiteral("new_navigation"),
                              {QJsonObject{{QStringLiteral("text"), navigation},
                                           {QStringLiteral("cmds"), QStringLiteral("jianghu")}}}));
        if (screen == Screen::Home)
            return;
        m_fixture->feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        // The text goes into the JSON as it is, without escaping, so roomName and description must
        // hold no quotes or backslashes. The name comes before the occupants, which a new name
        // would clear.
        m_fixture->feed(QStringLiteral("{\"code\":\"mapName\",\"data\":\"%1\"}").arg(roomName));
        m_fixture->feed(frame(
            QStringLiteral("mapOut"),
            {named(QStringLiteral("青石大道"), QStringLiteral("cmd"), QStringLiteral("north"))}));
        m_fixture->feed(QStringLiteral("{\"code\":\"mapInfo\",\"data\":\"%1\"}").arg(description));
        m_fixture->feed(frame(QStringLiteral("mapDataNpc"),
                              {named(occupant, QStringLiteral("id"), QStringLiteral("xiaoer"))}));
        // PanelFromRoom is the one value left for the default; it goes on to the task list below.
        switch (screen) {
        case Screen::Room:
            return;
        case Screen::Settings:
            info->openSettings();
            return;
        case Screen::Scripts:
            info->openScriptStore();
            return;
        case Screen::Battle:
            info->openBattlePage();
            return;
        default:
            break;
        }
        m_fixture->feed(
            frame(QStringLiteral("new_task"),
                  {QJsonObject{{QStringLiteral("taskName"), task},
                               {QStringLiteral("taskInfo"), QStringLiteral("从广场往北走")},
                               {QStringLiteral("cmd"), QStringLiteral("task 1")}}}));
    }

    // Returned by value, so walk_data may loop over a temporary list. The sizes are those of
    // screenFitsTheWindow_data.
    static QList<std::pair<const char *, QSize>> walkSizes()
    {
        return {{"phone small", {360, 640}},
                {"phone", {390, 844}},
                {"phone sideways", {844, 390}},
                {"tablet", {1280, 800}},
                {"desktop", {1920, 1080}}};
    }

    // Declared before m_view, so the window is destroyed first even when cleanup does not run.
    std::unique_ptr<ClientFixture> m_fixture;
    std::unique_ptr<MainWindowFixture> m_view;
    // The walk keeps one client and window while its rows change only the text size.
    std::unique_ptr<ClientFixture> m_walkFixture;
    std::unique_ptr<MainWindowFixture> m_walkView;
    // The size and the screen index that the kept window was set up for; walk compares them with
    // each row.
    QSize m_walkSize;
    // -1 is no valid index, so it matches no row before the first setup.
    int m_walkScreen = -1;
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
