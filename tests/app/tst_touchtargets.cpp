// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "settings/Appearance.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/Button.h"
#include "ui/PopupLayer.h"
#include "world/Compass.h"
#include "world/WorldMapGrid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

// Puts the client into many states of the game, at three text sizes, and looks in the real window
// for targets below a minimum size. Each data row carries a Setup function, which brings the
// client to its state, mostly by feeding server frames; toHome, room and battle build on one
// another for this. The test starts the client, loads the window, runs the setup and then lets
// collectSmall walk the item tree until nothing too small is left or the time runs out.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// Puts the client into one state of the game, as the server would.
using Setup = std::function<void(ClientFixture &)>;

// Takes arrays and objects only. Any other value, a string for instance, goes through toObject and
// comes out as {}, so such payloads must not be passed on their own.
QString compact(const QJsonValue &value)
{
    return QString::fromUtf8(value.isArray()
                                 ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// A frame whose "data" carries the payload's JSON text.
QString frame(const QString &code, const QJsonValue &payload)
{
    // The payload is serialised twice: first to text, then as a string within the outer object.
    // For the code hp and the payload {"a":1} the frame reads {"code":"hp","data":"{\"a\":1}"}.
    return compact(
        QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), compact(payload)}});
}

// Lets test data use single quotes, which saves escaping in C++ strings. Every one is turned into
// a double quote, so the texts must not contain an apostrophe.
QJsonValue json(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text).replace('\'', '"'));
    // Malformed text gives a null document. qFatal ends the program there, or an empty object
    // would be fed and the state under test would lack controls unnoticed.
    if (doc.isNull())
        qFatal("bad test JSON: %s", text);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Closes from the last popup to the first and reads the count anew each round. The loop relies on
// close taking the child out of the layer at once; a delayed removal would keep it running.
void closePopups(ClientFixture &f)
{
    ui::PopupLayer *popups = f.client->popups();
    while (popups->childCount() > 0)
        popups->close(popups->child(popups->childCount() - 1));
}

// Base of most states: home screen without popups, then the navigation, the player's values and a
// message with two commands, so that their controls exist when the window is measured.
void toHome(ClientFixture &f)
{
    f.enterHome();
    closePopups(f);
    f.feed(frame(QStringLiteral("new_navigation"),
                 json("[{'cmds':'score','text':'属性'},{'cmds':'skills','text':'技能'},"
                      "{'cmds':'task','text':'任务'},{'cmds':'shop','text':'商城'},"
                      "{'cmds':'sects','text':'门派'},{'cmds':'enter','text':'闯荡江湖'}]")));
    f.feed(frame(QStringLiteral("hp"),
                 json("{'hp':{'max':100,'current':80},'nei':{'max':200,'current':120},"
                      "'jing':{'max':80,'current':20},'pot':345,'text':'江湖历练 1200 点',"
                      "'title':'初入江湖','name':'林平之'}")));
    // Built without frame, because this one carries data as a real array beside msg and not as
    // JSON text.
    f.feed(compact(QJsonObject{
        {QStringLiteral("code"), QStringLiteral("0")},
        {QStringLiteral("msg"), QStringLiteral("店小二笑眯眯地迎了上来。")},
        {QStringLiteral("data"),
         json("[{'name':'买酒','cmd':'buy jiu'},{'name':'住','cmd':'rent'}]").toArray()}}));
}

void room(ClientFixture &f)
{
    toHome(f);
    f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
    // Name and description go in as plain strings. frame would pass them to compact, which would
    // turn them into {}.
    f.feed(compact(QJsonObject{{QStringLiteral("code"), QStringLiteral("mapName")},
                               {QStringLiteral("data"), QStringLiteral("悦来客栈")}}));
    f.feed(compact(QJsonObject{{QStringLiteral("code"), QStringLiteral("mapInfo")},
                               {QStringLiteral("data"), QStringLiteral("人声鼎沸，酒香扑鼻。")}}));
    f.feed(frame(QStringLiteral("mapOut"),
                 json("[{'name':'青石大道','cmd':'north'},{'name':'河滩','cmd':'east'},"
                      "{'name':'马厩','cmd':'southwest'},{'name':'后院','cmd':'south'}]")));
    // Its command names no direction, so this exit comes in a frame of its own; the state with the
    // other exits open needs it.
    f.feed(frame(QStringLiteral("mapOtherOut"), json("[{'name':'暗道','cmd':'enter tunnel'}]")));
    f.feed(frame(QStringLiteral("mapDataNpc"),
                 json("[{'name':'店小二','id':'xiaoer'},{'name':'醉汉','id':'drunk'}]")));
    f.feed(frame(QStringLiteral("mapDataItem"), json("[{'name':'酒坛','id':'jar'}]")));
    f.feed(frame(QStringLiteral("mapDataUser"), json("[{'name':'令狐冲','id':'u1001'}]")));
}

const char *const fighters =
    "[{'status':1,'id':'xiaoer','characterName':'店小二','infoHp':60,'maxHp':120,"
    "'infoInternalForce':20,'maxInternalForce':60,'infoSpirit':30,'maxSpirit':80},"
    "{'status':0,'id':'me','characterName':'你','infoHp':96,'maxHp':120,"
    "'infoInternalForce':45,'maxInternalForce':60,'infoSpirit':64,'maxSpirit':80}]";
const char *const skills =
    "[{'name':'罗汉拳','cmd':'perform luohan'},{'name':'逃跑','cmd':'escape'}]";

// The preference is set before the fight starts, so it is in force when fight_start arrives. The
// data rows use 0 for the inline battle and 1 for the battle page.
void battle(ClientFixture &f, int plane)
{
    f.preferences->setInt(QStringLiteral("fight_plane"), plane);
    room(f);
    f.feed(frame(QStringLiteral("fight_skill"), json(skills)));
    f.feed(QStringLiteral("{\"code\":\"fight_start\"}"));
    f.feed(frame(QStringLiteral("fight_object"), json(fighters)));
    f.feed(frame(QStringLiteral("fight_skill"), json(skills)));
}

// What takes a tap: the controls, mouse areas and items with an enabled tap handler. Scroll bars
// are drawn thin on purpose; the list under them scrolls by touch.
bool takesTaps(const QQuickItem *item)
{
    // Compared through the meta-object by name, so types derived in QML count as well and Qt's
    // private headers are not needed.
    static const char *const kinds[] = {"QQuickAbstractButton", "QQuickComboBox", "QQuickSlider",
                                        "QQuickTextField",      "QQuickTextArea", "QQuickSpinBox",
                                        "QQuickMouseArea"};
    for (const char *kind : kinds) {
        if (item->inherits(kind))
            return true;
    }
    // A handler on a list's content (a long press on its lines) is as large as the lines it
    // covers; the lines are the targets, so an empty list's content is no control.
    const QQuickItem *flickable = item->parentItem();
    if (flickable && flickable->inherits("QQuickFlickable") &&
        flickable->property("contentItem").value<QQuickItem *>() == item)
        return false;
    // Handlers are plain objects and not visual items, so they appear in children and not in
    // childItems. Only direct children are searched: a handler deeper down makes its own parent
    // the target.
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

// The size on screen, after any scaling (a zoomed map) on the way up.
QSizeF sizeOnScreen(const QQuickItem *item)
{
    // Mapping to the scene applies each scale on the way: a button 60 wide within a map drawn at
    // 0.5 measures 30.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).size();
}

QString describe(const QQuickItem *item)
{
    const QSizeF size = sizeOnScreen(item);
    return QStringLiteral("%1 \"%2\" %3x%4")
        .arg(QString::fromLatin1(item->metaObject()->className()),
             item->property("text").toString())
        .arg(size.width())
        .arg(size.height());
}

void collectSmall(const QQuickItem *item, const QSizeF &minimum, QStringList &small)
{
    // Ends the whole branch, as children of a hidden or fully transparent item cannot be seen
    // either.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QSizeF size = sizeOnScreen(item);
    // A disabled control takes no tap and is not judged, but its children are still visited below.
    // A size equal to the minimum passes.
    if (item->isEnabled() && takesTaps(item) &&
        (size.width() < minimum.width() || size.height() < minimum.height()))
        small.append(describe(item));
    // The world map draws its places itself; each one takes taps.
    if (const auto *grid = qobject_cast<const world::WorldMapGrid *>(item)) {
        for (int place = 0; place < grid->placeCount(); ++place) {
            const QSizeF drawn = grid->mapRectToScene(grid->placeRect(place)).size();
            if (grid->placeInView(place) &&
                (drawn.width() < minimum.width() || drawn.height() < minimum.height()))
                small.append(QStringLiteral("map place \"%1\" %2x%3")
                                 .arg(grid->placeName(place))
                                 .arg(drawn.width())
                                 .arg(drawn.height()));
        }
    }
    // Also done for items that are targets themselves, since a control can hold smaller ones.
    for (const QQuickItem *child : item->childItems())
        collectSmall(child, minimum, small);
}

} // namespace

// Setup travels to the test in a QVariant, as each data column does, and needs this declaration.
// The macro specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Setup)

// Every control the player can tap in the real window is at least a finger wide and high, and
// grows with the text size.
class TestTouchTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init() { QmlWarnings::clear(); }

    void cleanup() { QVERIFY_NO_QML_WARNINGS(); }

    void everyControlIsLargeEnough_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QSizeF>("minimum");

        // The first state leaves whatever the client shows after starting, popups included; the
        // login state is the same without them. A new state needs only a name and a function here
        // and then gets three rows.
        const QList<std::pair<const char *, Setup>> states{
            {"start-up page", [](ClientFixture &) {}},
            {"login", closePopups},
            {"real name",
             [](ClientFixture &f) {
                 closePopups(f);
                 f.client->clientRoot()->infoMessage()->openCard();
             }},
            {"creation",
             [](ClientFixture &f) {
                 closePopups(f);
                 f.feed(QStringLiteral("{\"code\":\"202\"}"));
             }},
            {"home", toHome},
            {"room", room},
            {"attributes",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("newScore"),
                              json("{'items':[{'name':'姓名','value':'令狐冲'},"
                                   "{'name':'臂力','value':24,'explain':'臂力决定你的攻击力。'},"
                                   "{'name':'悟性','value':30}]}")));
             }},
            {"bag",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("newBag"),
                              json("{'money':'三两白银','items':[{'name':'长剑','cmd':'wield'},"
                                   "{'name':'干粮','cmd':'eat'}]}")));
             }},
            {"tasks",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("new_task"),
                              json("[{'taskName':'送信','taskInfo':'把书信送到扬州。',"
                                   "'cmd':'task songxin'}]")));
             }},
            {"sects",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(
                     frame(QStringLiteral("new_martialArt"),
                           json("[{'name':'华山派','info':'以剑法见长。','cmd':'look huashan'}]")));
             }},
            {"other exits",
             [](ClientFixture &f) {
                 room(f);
                 f.client->home()->roomView->component<world::Compass>()->otherExitsButton->tap();
             }},
            {"alert",
             [](ClientFixture &f) {
                 room(f);
                 f.feed(
                     frame(QStringLiteral("alert"),
                           json("{'type':'3','title':'当铺掌柜问你要当什么？','cmds':'pawn $text',"
                                "'buttonData':[{'text':'全部当掉','cmds':'pawn all'},"
                                "{'text':'看看货','cmds':'list'}]}")));
             }},
            {"world map",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("new_map"), frames::smallTown()));
             }},
            {"skills",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("new_skill"),
                              json("{'skills':[{'lev':'31','name':'基本拳脚','cmd':'skill a',"
                                   "'info':'出手朴实。'}],'buttons':[{'name':'放弃武功','cmd':"
                                   "'abandon'}],'types':[{'name':'空手','cmd':'skills 空手'},"
                                   "{'name':'兵刃','cmd':'skills 兵刃'}],'type':'空手'}")));
             }},
            {"shop",
             [](ClientFixture &f) {
                 toHome(f);
                 f.feed(frame(QStringLiteral("new_shop"),
                              json("{'items':[{'name':'金创药','cmd':'buy yao','money':'50',"
                                   "'info':'止血生肌。'}]}")));
             }},
            {"inline battle", [](ClientFixture &f) { battle(f, 0); }},
            {"battle page", [](ClientFixture &f) { battle(f, 1); }},
            {"settings",
             [](ClientFixture &f) {
                 toHome(f);
                 f.client->clientRoot()->infoMessage()->openSettings();
             }},
            {"scripts",
             [](ClientFixture &f) {
                 toHome(f);
                 f.client->clientRoot()->infoMessage()->openScriptStore();
             }},
        };
        const int standard = settings::Appearance::defaultTextSize();
        const int largest = int(settings::Appearance::textSizeNames().size()) - 1;
        for (const auto &[name, setup] : states) {
            QTest::addRow("%s, standard text", name) << setup << standard << QSizeF(48, 48);
            // A smaller text never makes a target smaller.
            QTest::addRow("%s, smallest text", name) << setup << 0 << QSizeF(48, 48);
            // The largest text makes every target one and a half times as high; a row of them
            // still has to fit the phone's width, so each stays at least a finger wide.
            QTest::addRow("%s, largest text", name) << setup << largest << QSizeF(48, 72);
        }
    }
    void everyControlIsLargeEnough()
    {
        QFETCH(Setup, setup);
        QFETCH(int, textSize);
        QFETCH(QSizeF, minimum);
        ClientFixture f(1);
        QVERIFY(f.start());
        // Set before the window is loaded, so the first layout already uses this size. The setup
        // runs after loading, so each page opens in a living window.
        f.client->appearance()->setTextSize(textSize);
        MainWindowFixture::Options options;
        options.size = QSize(390, 844);
        // Declared after f and so destroyed before it: the window is gone while the client it was
        // loaded with still exists.
        MainWindowFixture view(options);
        QVERIFY(view.load(f.client.get()));
        setup(f);
        QVERIFY(MainWindowFixture::settle(view.window()));

        // A notice that comes meanwhile (the script store's list failing to load) unfolds over
        // a few frames: the targets are judged once the window stands still.
        QStringList small;
        // Each try starts from an empty list, or a target that was small only during an animation
        // would stay in it.
        const auto collect = [&] {
            small.clear();
            collectSmall(view.window()->contentItem(), minimum, small);
            return small.isEmpty();
        };
        QTRY_VERIFY2(collect(), qPrintable(small.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTouchTargets)
#include "tst_touchtargets.moc"
