// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoServer.h"
#include "Game.h"
#include "demo/DemoClient.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/Notifier.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>
#include <memory>

// A failed check inside a helper ends the test function too.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// How long a step may take to show: generous, as the sanitizer build plays several times slower
// and the largest text size scrolls the log for every line it reads.
constexpr int WaitMs = 15000;

const QString appcode = QStringLiteral("0f1e2d3c4b5a69780f1e2d3c4b5a6978");

QPointF centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The rooms and people of the demo world, as the server loads them.
struct WorldText
{
    QJsonObject rooms;
    QJsonArray npcs;

    static WorldText load()
    {
        QFile file(QStringLiteral(":/jianghudemo/world.json"));
        WorldText world;
        if (!file.open(QIODevice::ReadOnly))
            return world;
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue &room : doc.value(QLatin1String("rooms")).toArray())
            world.rooms.insert(room[QLatin1String("id")].toString(), room);
        world.npcs = doc.value(QLatin1String("npcs")).toArray();
        return world;
    }
    QJsonObject room(const QString &id) const { return rooms.value(id).toObject(); }
    QString name(const QString &id) const { return room(id)[QLatin1String("name")].toString(); }
    QJsonObject npcIn(const QString &roomId) const
    {
        for (const QJsonValue &npc : npcs) {
            if (npc[QLatin1String("room")].toString() == roomId)
                return npc.toObject();
        }
        return {};
    }
    QJsonObject npc(const QString &id) const
    {
        for (const QJsonValue &npc : npcs) {
            if (npc[QLatin1String("id")].toString() == id)
                return npc.toObject();
        }
        return {};
    }
    QString desc(const QString &id) const { return room(id)[QLatin1String("desc")].toString(); }
    QJsonObject exit(const QString &from, const QString &cmd) const
    {
        for (const QJsonValue &exit : room(from)[QLatin1String("exits")].toArray()) {
            if (exit[QLatin1String("cmd")].toString() == cmd)
                return exit.toObject();
        }
        return {};
    }
    // The room an exit of from leads to.
    QString exitTo(const QString &from, const QString &cmd) const
    {
        for (const QJsonValue &exit : room(from)[QLatin1String("exits")].toArray()) {
            if (exit[QLatin1String("cmd")].toString() == cmd)
                return exit[QLatin1String("to")].toString();
        }
        return {};
    }
};

// Where a compass exit sits relative to the room in the middle: -1, 0 or 1 on each axis.
QPoint compassSide(const QString &cmd)
{
    QPoint side;
    if (cmd.startsWith(QLatin1String("north")))
        side.setY(-1);
    if (cmd.startsWith(QLatin1String("south")))
        side.setY(1);
    if (cmd.contains(QLatin1String("east")))
        side.setX(1);
    if (cmd.contains(QLatin1String("west")))
        side.setX(-1);
    return side;
}

// A compass exit as a screen reader names it: its direction, then its label ("北：北大街").
QString compassName(const QString &cmd, const QString &label)
{
    static const QList<std::pair<QLatin1String, QString>> directions{
        {QLatin1String("northeast"), QStringLiteral("东北")},
        {QLatin1String("northwest"), QStringLiteral("西北")},
        {QLatin1String("southeast"), QStringLiteral("东南")},
        {QLatin1String("southwest"), QStringLiteral("西南")},
        {QLatin1String("north"), QStringLiteral("北")},
        {QLatin1String("south"), QStringLiteral("南")},
        {QLatin1String("east"), QStringLiteral("东")},
        {QLatin1String("west"), QStringLiteral("西")}};
    for (const auto &[prefix, direction] : directions) {
        if (cmd.startsWith(prefix))
            return direction + QStringLiteral("：") + label;
    }
    return label;
}

int sign(qreal value, qreal slack)
{
    return value > slack ? 1 : (value < -slack ? -1 : 0);
}

} // namespace

// A new player plays the real window against the demo server, only through what is on screen:
// real name, login, character creation, home, a walk, a chat line, a look, then every panel, the
// world map, the four kinds of dialog, a fight in each layout, the task chain, a sect and the
// ferry.
class TestPlaythrough : public QObject
{
    Q_OBJECT

    QList<QQuickItem *> named(const QString &name) { return m_view->itemsNamed(name); }

    // The visible controls of that name (labels inside them and beside them left out).
    QList<QQuickItem *> controls(const QString &name,
                                 const char *className = "QQuickAbstractButton")
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : named(name)) {
            if (item->inherits(className))
                found.append(item);
        }
        return found;
    }
    // The one visible control of that name; null while there is none or more than one.
    QQuickItem *control(const QString &name, const char *className = "QQuickAbstractButton")
    {
        const QList<QQuickItem *> found = controls(name, className);
        return found.size() == 1 ? found.first() : nullptr;
    }
    QQuickItem *field(const QString &name) { return control(name, "QQuickTextInput"); }
    // The one visible control of that name, else the one that a list holds further along: the
    // player swipes through a list (big text or a short window shows only a few rows) to find
    // it, and the list stays there. The log is not searched (its newest lines are what the
    // player taps), nor is the map (tapPlace).
    QQuickItem *seek(const QString &name)
    {
        if (QQuickItem *found = control(name))
            return found;
        QList<QQuickItem *> lists;
        collectLists(m_view->root(), &lists);
        for (QQuickItem *list : lists) {
            const auto real = [list](const char *property) {
                return list->property(property).toReal();
            };
            const qreal start = real("contentY");
            for (int step = 0; step < 1000; ++step) {
                const qreal end =
                    real("originY") + real("contentHeight") + real("bottomMargin") - list->height();
                const qreal y = step == 0 ? real("originY") - real("topMargin")
                                          : std::min(end, real("contentY") + list->height() / 2);
                list->setProperty("contentY", y);
                QMetaObject::invokeMethod(list, "forceLayout");
                if (QQuickItem *found = control(name))
                    return found;
                if (y >= end)
                    break;
            }
            list->setProperty("contentY", start);
            QMetaObject::invokeMethod(list, "forceLayout");
        }
        return nullptr;
    }
    static void collectLists(QQuickItem *item, QList<QQuickItem *> *lists)
    {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickItemView") &&
            item->property("contentHeight").toReal() > item->height()) {
            const QString name =
                QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                    .read()
                    .toString();
            if (name != QLatin1String("日志内容") && name != QLatin1String("聊天内容"))
                lists->append(item);
        }
        for (QQuickItem *child : item->childItems())
            collectLists(child, lists);
    }

    void click(QQuickItem *item)
    {
        // A view just scrolled takes taps where it is drawn from its next frame on.
        if (reveal(item)) {
            QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
            m_window->update();
            frame.wait(1000);
        }
        // A notice lies over the top of the window; the player taps it away to reach what it
        // covers, one notice after the other.
        for (int i = 0; i < 10; ++i) {
            QQuickItem *notice = noticeOver(centreOf(item));
            if (!notice)
                break;
            const QString shown = m_fixture->client->notifier()->text();
            m_view->click(notice);
            QTRY_VERIFY(m_fixture->client->notifier()->text() != shown ||
                        !m_fixture->client->notifier()->showing());
            QTest::qWait(200); // the strip folds away
        }
        m_view->click(item);
    }
    // The notice strip when one is shown over that point of the window.
    QQuickItem *noticeOver(const QPointF &point, QQuickItem *from = nullptr) const
    {
        QQuickItem *item = from ? from : m_window->contentItem();
        if (!item->isVisible())
            return nullptr;
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"Toast"))
            return item->height() > 0 && item->mapRectToScene(item->boundingRect()).contains(point)
                       ? item
                       : nullptr;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *notice = noticeOver(point, child))
                return notice;
        }
        return nullptr;
    }
    // Scrolls each scrolling view around item, innermost first, until item lies wholly in it (as
    // far as it fits), as the player swipes to a control that a short window hides.
    // True when it scrolled.
    static bool reveal(QQuickItem *item)
    {
        bool scrolled = false;
        if (!item)
            return scrolled;
        for (QQuickItem *flick = item->parentItem(); flick; flick = flick->parentItem()) {
            if (!flick->inherits("QQuickFlickable"))
                continue;
            // The item's own size: a text input's bounding rectangle is that of its text.
            const QRectF rect =
                item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
            if (rect.top() >= 0 && rect.bottom() <= flick->height())
                continue;
            // An item taller than the view is shown from its top, and left where it fills it.
            const bool fits = rect.height() <= flick->height();
            if (!fits && rect.top() <= 0 && rect.bottom() >= flick->height())
                continue;
            const auto real = [flick](const char *name) { return flick->property(name).toReal(); };
            const qreal top = real("originY") - real("topMargin");
            const qreal bottom = std::max(top, real("originY") + real("contentHeight") +
                                                   real("bottomMargin") - flick->height());
            const qreal shift =
                rect.top() < 0 || !fits ? rect.top() : rect.bottom() - flick->height();
            flick->setProperty("contentY", std::clamp(real("contentY") + shift, top, bottom));
            scrolled = true;
        }
        return scrolled;
    }
    // The centre lies in the window and inside every clipping or scrolling item above it.
    bool onScreen(QQuickItem *item) const
    {
        const QPointF centre = centreOf(item);
        if (!QRectF(0, 0, m_window->width(), m_window->height()).contains(centre))
            return false;
        for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
            if ((above->clip() || above->inherits("QQuickFlickable")) &&
                !above->mapRectToScene(above->boundingRect()).contains(centre))
                return false;
        }
        return true;
    }
    // Which of the controls of one name: the only one, or the one lowest on screen (the newest
    // of the log's buttons, which repeat as the log grows, or a panel's own back control below
    // the top bar's), or the highest (a panel's tab above a log button of the same name).
    enum class Pick { Only, Lowest, Highest };
    QQuickItem *pick(const QString &name, Pick which)
    {
        if (which == Pick::Only)
            return control(name);
        QQuickItem *found = nullptr;
        for (QQuickItem *item : controls(name)) {
            const bool lower = found && centreOf(item).y() >= centreOf(found).y();
            if (onScreen(item) && (!found || (which == Pick::Lowest) == lower))
                found = item;
        }
        return found;
    }
    // Waits for the control of that name to be on screen and at rest (the log scrolls a new
    // line in a moment after it arrives), then taps it. A log that never rests (a fight goes on
    // printing, slowly in the sanitizer build) gets the tap where the control is after a while,
    // as a player would give it.
    void tap(const QString &name, Pick which = Pick::Only)
    {
        QQuickItem *item = nullptr;
        QPointF last;
        int still = 0;
        QElapsedTimer waiting;
        waiting.start();
        const auto settled = [&] {
            item = pick(name, which);
            if (!item && which == Pick::Only)
                item = seek(name);
            reveal(item);
            if (!item || !onScreen(item)) {
                still = 0;
                return false;
            }
            const QPointF centre = centreOf(item);
            still = centre == last ? still + 1 : 0;
            last = centre;
            return still >= 2 || waiting.elapsed() > WaitMs / 3;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(name), WaitMs);
        click(item);
    }
    // A place on the world map, which a screen reader reads as a button: swiped into view if it
    // lies outside, then tapped.
    void tapPlace(const QString &name)
    {
        using Reach = MainWindowFixture::Reach;
        QQuickItem *map = nullptr;
        QPointF last;
        int still = 0;
        // Swiped again while the view still settles (a large text lays the page out anew).
        const auto settled = [&] {
            QAccessibleInterface *place = m_view->elementNamed(name, Reach::Anywhere);
            map = control(QStringLiteral("地图"), "QQuickFlickable");
            if (!place || !map)
                return false;
            const QRectF view = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
            const QRectF rect = m_view->sceneRect(place);
            const auto shift = [](qreal low, qreal high, qreal from, qreal to) {
                return low < from ? low - from : high > to ? high - to : 0;
            };
            const qreal dx = shift(rect.left(), rect.right(), view.left(), view.right());
            const qreal dy = shift(rect.top(), rect.bottom(), view.top(), view.bottom());
            if (dx != 0 || dy != 0) {
                map->setProperty("contentX", map->property("contentX").toReal() + dx);
                map->setProperty("contentY", map->property("contentY").toReal() + dy);
                still = 0;
                return false;
            }
            QAccessibleInterface *shown = m_view->elementNamed(name);
            const QPointF centre = shown ? m_view->sceneRect(shown).center() : QPointF();
            still = shown && centre == last ? still + 1 : 0;
            last = centre;
            return still >= 2;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(name), WaitMs);
        m_view->clickElement(m_view->elementNamed(name));
    }
    // The newest: lines that wait below the log's "新消息" marker (the log holds still for a
    // moment after a tap in it) are brought up first, as the player does.
    void tapNewest(const QString &name)
    {
        if (QQuickItem *marker = control(QStringLiteral("新消息"))) {
            m_view->click(marker);
            QTRY_VERIFY(!control(QStringLiteral("新消息")));
        }
        tap(name, Pick::Lowest);
    }
    // Whether any visible item's accessible name (a label's text, a control's name) holds text.
    bool seen(const QString &text, QQuickItem *from = nullptr) const
    {
        QQuickItem *item = from ? from : m_view->root();
        if (!item->isVisible())
            return false;
        if (qmlContext(item) &&
            QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                .read()
                .toString()
                .contains(text))
            return true;
        for (QQuickItem *child : item->childItems()) {
            if (seen(text, child))
                return true;
        }
        return false;
    }
    // Whether text is on screen, or in a line further up the log: the player scrolls back to
    // read what went by while the log showed only its last lines (big text, a short window).
    // The log is left where it was, so it still follows or holds as before.
    bool readable(const QString &text)
    {
        if (seen(text))
            return true;
        bool found = false;
        throughTheLog([&](QQuickItem *log) {
            found = seen(text, log);
            return !found;
        });
        return found;
    }
    // How many of the log's recent lines read exactly name, the player scrolling back through
    // them.
    int loggedLines(const QString &name)
    {
        // A line is known by its scene node: a line's delegate is remade as it scrolls.
        QSet<QObject *> lines;
        throughTheLog([&](QQuickItem *log) {
            for (QQuickItem *item : m_view->itemsNamed(name, log)) {
                QQuickItem *line = item;
                while (line && line != log && !line->property("entry").isValid())
                    line = line->parentItem();
                if (line && line != log)
                    lines.insert(qvariant_cast<QObject *>(line->property("entry")));
            }
            return true;
        });
        return int(lines.size());
    }
    // Brings each of the log's recent lines into view in turn, newest first, and asks look about
    // what the log then shows, until it answers false; then puts the log back where it was. What
    // the checks look for came in with the last few actions, so the search stops well before
    // the oldest lines.
    void throughTheLog(const std::function<bool(QQuickItem *)> &look)
    {
        QQuickItem *log = control(QStringLiteral("日志内容"), "QQuickFlickable");
        if (!log)
            return;
        const qreal start = log->property("contentY").toReal();
        const int count = log->property("count").toInt();
        for (int line = count - 1; line >= std::max(0, count - 20); --line) {
            QMetaObject::invokeMethod(log, "positionViewAtIndex", Q_ARG(int, line),
                                      Q_ARG(int, 0 /* ListView.Beginning */));
            if (!look(log))
                break;
        }
        log->setProperty("contentY", start);
        QMetaObject::invokeMethod(log, "forceLayout");
    }

    // Takes an exit of the room as the player does: the compass cell labelled with the next room,
    // or the other-exits panel; arrives when the next room's description shows.
    void go(const QString &from, const QString &cmd)
    {
        const QJsonObject exit = m_world.exit(from, cmd);
        QVERIFY2(!exit.isEmpty(), qPrintable(from + QLatin1Char(' ') + cmd));
        const QString to = exit[QLatin1String("to")].toString();
        if (isCompass(cmd)) {
            CHECKED(tap(compassName(cmd, m_world.name(to))));
        } else {
            CHECKED(tap(QStringLiteral("其他出口")));
            const QString label = exit[QLatin1String("name")].toString();
            CHECKED(tap(label.isEmpty() ? m_world.name(to) : label));
        }
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(to)).size(), 1, WaitMs);
    }
    // The compass exit of from that leads to the room to, as the player finds it.
    QString compassExit(const QString &from, const QString &to) const
    {
        for (const QJsonValue &exit : m_world.room(from)[QLatin1String("exits")].toArray()) {
            if (exit[QLatin1String("to")].toString() == to)
                return compassName(exit[QLatin1String("cmd")].toString(), m_world.name(to));
        }
        return m_world.name(to);
    }
    // The room that cmds lead to from from.
    QString walkedTo(QString from, const QStringList &cmds) const
    {
        for (const QString &cmd : cmds)
            from = m_world.exitTo(from, cmd);
        return from;
    }
    void walk(QString from, const QStringList &cmds)
    {
        for (const QString &cmd : cmds) {
            CHECKED(go(from, cmd));
            from = m_world.exit(from, cmd)[QLatin1String("to")].toString();
        }
    }
    // Looks at someone in the room and taps one of the buttons under the look.
    void talkTo(const QString &npcId, const QString &button)
    {
        const QJsonObject npc = m_world.npc(npcId);
        CHECKED(tap(npc[QLatin1String("name")].toString()));
        QTRY_VERIFY_WITH_TIMEOUT(readable(npc[QLatin1String("desc")].toString()), WaitMs);
        CHECKED(tapNewest(button));
    }
    // Taps a navigation button on the home page.
    void nav(const QString &name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("闯荡江湖")), WaitMs);
        CHECKED(tap(name));
    }
    // A panel's own back control (the top bar's sits above it).
    void panelBack() { CHECKED(tapNewest(QStringLiteral("返回"))); }
    // The visible health bar's text, "current/max".
    QString shownHp()
    {
        const QString prefix = QStringLiteral("气血 ");
        const QList<QQuickItem *> bars = barsNamed(prefix, m_view->root());
        if (bars.size() != 1)
            return {};
        return QQmlProperty(bars.first(), QStringLiteral("Accessible.name"),
                            qmlContext(bars.first()))
            .read()
            .toString()
            .mid(prefix.size());
    }
    QList<QQuickItem *> barsNamed(const QString &prefix, QQuickItem *item) const
    {
        QList<QQuickItem *> found;
        if (!item->isVisible())
            return found;
        if (qmlContext(item) &&
            QQmlProperty(item, QStringLiteral("Accessible.role"), qmlContext(item))
                    .read()
                    .toInt() == QAccessible::ProgressBar &&
            QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                .read()
                .toString()
                .startsWith(prefix))
            found.append(item);
        for (QQuickItem *child : item->childItems())
            found += barsNamed(prefix, child);
        return found;
    }
    static bool isCompass(const QString &cmd) { return compassSide(cmd) != QPoint(); }

    // Taps the field and types: Latin keys one by one, other text as one commit of the input
    // method, as a phone keyboard sends it.
    void type(QQuickItem *input, const QString &text)
    {
        click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        qsizetype i = 0;
        while (i < text.size()) {
            if (text.at(i).unicode() < 0x80) {
                QTest::keyClick(m_window, text.at(i).toLatin1());
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text.at(end).unicode() >= 0x80)
                ++end;
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, end - i));
            QCoreApplication::sendEvent(m_window->focusObject(), &commit);
            i = end;
        }
        QCOMPARE(input->property("text").toString(), text);
    }

    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("JIANGHU_SHOTS");
        if (folder.isEmpty())
            return;
        // Pictures of a screen show the screen, not a passing toast (unless that is the point).
        if (!name.contains(QLatin1String("toast"))) {
            bool dismissed = false;
            while (m_fixture->client->notifier()->rowCount() > 0) {
                m_fixture->client->notifier()->dismiss(0);
                dismissed = true;
            }
            // The strip folds away before the picture.
            if (dismissed)
                QTest::qWait(250);
        }
        QTest::qWait(50);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_view->grab(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // The room in the middle of the compass, with each compass exit on its own side of it.
    void verifyCompass(const QString &roomId)
    {
        QQuickItem *centre = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((centre = control(m_world.name(roomId))) != nullptr,
                                  qPrintable(roomId), WaitMs);
        const QPointF middle = centreOf(centre);
        int sides = 0;
        for (const QJsonValue &exit : m_world.room(roomId)[QLatin1String("exits")].toArray()) {
            const QPoint side = compassSide(exit[QLatin1String("cmd")].toString());
            if (side.isNull())
                continue;
            const QString to = compassName(exit[QLatin1String("cmd")].toString(),
                                           m_world.name(exit[QLatin1String("to")].toString()));
            QQuickItem *button = control(to);
            QVERIFY2(button, qPrintable(to));
            const QPointF offset = centreOf(button) - middle;
            const auto where = [&](int x, int y) {
                return QStringLiteral("%1 at (%2, %3)").arg(to).arg(x).arg(y);
            };
            QCOMPARE(where(sign(offset.x(), centre->width() / 2),
                           sign(offset.y(), centre->height() / 2)),
                     where(side.x(), side.y()));
            ++sides;
        }
        QVERIFY(sides > 0);
        const QString description = m_world.room(roomId)[QLatin1String("desc")].toString();
        QTRY_COMPARE(named(description).size(), 1);
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::prepare();
        m_world = WorldText::load();
        QVERIFY(!m_world.rooms.isEmpty());
    }

    void init()
    {
        QmlWarnings::clear();
        m_data = std::make_unique<QTemporaryDir>();
        QString error;
        m_server = demotest::startServer(m_data->path(), appcode, &error);
        QVERIFY2(m_server, qPrintable(error));
        // Quick rounds keep the two fights short.
        m_server->game()->setFightRoundMs(250);
    }

    void cleanup()
    {
        // What the player saw when a check failed.
        if (QTest::currentTestFailed() && m_window)
            shot(QStringLiteral("failed"));
        m_window = nullptr;
        m_view.reset();
        m_fixture.reset();
        m_server.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    // Upright at the standard text size, and at the largest text size both ways (every control
    // then needs its place, or a list or page that scrolls to it). A screenshot run plays once,
    // at the size and text size it names.
    void newPlayerPlaysEveryScreen_data()
    {
        QTest::addColumn<QSize>("size");
        // A percentage; 150 is the largest offered (超大).
        QTest::addColumn<int>("textSize");
        const QStringList shotSize =
            qEnvironmentVariable("JIANGHU_SHOTS_SIZE").split(QLatin1Char('x'));
        const int shotTextSize = qEnvironmentVariableIntValue("JIANGHU_SHOTS_TEXT_SIZE");
        if (shotSize.size() == 2 || shotTextSize > 0) {
            QTest::newRow("screenshots")
                << (shotSize.size() == 2 ? QSize(shotSize.first().toInt(), shotSize.last().toInt())
                                         : QSize())
                << shotTextSize;
            return;
        }
        QTest::newRow("standard upright") << QSize(390, 844) << 100;
        QTest::newRow("largest sideways") << QSize(844, 390) << 150;
        QTest::newRow("largest upright") << QSize(390, 844) << 150;
    }
    void newPlayerPlaysEveryScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, textSize);
        CHECKED(openWindow(size, textSize));
        const QString character = QStringLiteral("柳如烟");
        CHECKED(startUpAndRealName());
        CHECKED(loginAndCreate(character));
        CHECKED(walkChatLookAndReturn(character));
        CHECKED(characterPanelsAndTheGift());
        CHECKED(shopTabs());
        CHECKED(taskSkillAndSectPanels());
        CHECKED(worldMapFromHome());
        CHECKED(townDialogs());
        CHECKED(fightsInBothLayouts());
        CHECKED(handInTasksAndPractise());
        CHECKED(shopkeeperAndEquipment());
        CHECKED(joinLearnAndLeaveASect());
        CHECKED(mapFromALogButtonAndTheFerry());
        CHECKED(scriptStore());
        CHECKED(runHereQuickBarAndAliases());
        CHECKED(pinnedTask());
    }

private:
    // The client with nothing stored but the text size (and a screenshot run's theme), in the
    // real window at that size; an invalid size or a text size of 0 keeps the default.
    void openWindow(const QSize &size, int textSize)
    {
        // No real-name result stored yet.
        m_fixture = std::make_unique<ClientFixture>(-1);
        const QString port = QString::number(m_server->port());
        m_fixture->deployment.cardAppCode = appcode;
        // The built-in server is the fixture's silent one; the player adds the demo server in
        // the window and plays there. The identity service stays the deployment's.
        m_demoBase = QStringLiteral("http://127.0.0.1:") + port;
        m_fixture->deployment.cardHost = m_demoBase;
        // The screenshot run picks the theme (tools/screens).
        const QString theme = qEnvironmentVariable("JIANGHU_SHOTS_THEME");
        if (!theme.isEmpty())
            m_fixture->preferences->setString(QStringLiteral("theme"), theme);
        if (textSize > 0)
            m_fixture->preferences->setInt(QStringLiteral("textSize"), textSize);
        QVERIFY(m_fixture->startClient());

        MainWindowFixture::Options options;
        options.size = size;
        m_view = std::make_unique<MainWindowFixture>(options);
        QVERIFY(m_view->load(m_fixture->client.get()));
        m_window = m_view->window();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void startUpAndRealName()
    {
        // The real-name page comes first; the start-up text waits under it.
        QQuickItem *name = nullptr;
        QTRY_VERIFY((name = field(QStringLiteral("姓名"))) != nullptr);
        QQuickItem *number = field(QStringLiteral("身份证号"));
        QVERIFY(number);
        QVERIFY(control(QStringLiteral("认证")));
        QVERIFY(control(QStringLiteral("关闭实名认证")));
        CHECKED(type(name, QStringLiteral("王 五")));
        CHECKED(type(number, QStringLiteral("110101199003071233")));
        CHECKED(shot(QStringLiteral("02-realname")));
        CHECKED(tap(QStringLiteral("认证")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("通知： 实名认证成功！")).isEmpty(), WaitMs);
        QTRY_VERIFY(controls(QStringLiteral("姓名"), "QQuickTextInput").isEmpty());
        QVERIFY(controls(QStringLiteral("关闭实名认证")).isEmpty());
        QCOMPARE(m_fixture->preferences->getInt(QStringLiteral("cardliness")), 1);

        // The start-up text, which the player asks not to see again.
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = control(QStringLiteral("关闭"))) != nullptr);
        CHECKED(shot(QStringLiteral("01-startup")));
        CHECKED(tap(QStringLiteral("不再显示")));
        QTRY_COMPARE(m_fixture->preferences->getInt(QStringLiteral("hideStartupPage")), 1);
        click(close);
        QTRY_VERIFY(controls(QStringLiteral("关闭")).isEmpty());
    }

    void loginAndCreate(const QString &character)
    {
        // The demo server, added as a second entry (its WebSocket base derived) and chosen.
        CHECKED(tap(QStringLiteral("服务器：默认服务器")));
        CHECKED(tap(QStringLiteral("添加服务器")));
        QQuickItem *serverName = nullptr;
        QTRY_VERIFY((serverName = field(QStringLiteral("名称"))) != nullptr);
        CHECKED(type(serverName, QStringLiteral("演示服")));
        CHECKED(type(field(QStringLiteral("地址")), m_demoBase));
        CHECKED(shot(QStringLiteral("03-login-add-server")));
        CHECKED(tap(QStringLiteral("保存")));
        QTRY_VERIFY(controls(QStringLiteral("名称"), "QQuickTextInput").isEmpty());
        CHECKED(shot(QStringLiteral("03-login-servers")));
        CHECKED(tap(QStringLiteral("演示服")));
        QTRY_VERIFY(control(QStringLiteral("服务器：演示服")));

        QQuickItem *user = field(QStringLiteral("用户名"));
        QQuickItem *password = field(QStringLiteral("密码"));
        QVERIFY(user && password);
        CHECKED(type(user, QStringLiteral("江湖 新客")));
        CHECKED(type(password, QStringLiteral("Qing feng 7")));
        CHECKED(shot(QStringLiteral("03-login")));
        CHECKED(tap(QStringLiteral("登录")));

        QQuickItem *name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((name = field(QStringLiteral("角色名称"))) != nullptr, WaitMs);
        QVERIFY(controls(QStringLiteral("用户名"), "QQuickTextInput").isEmpty());
        // Nothing went to the built-in server.
        QCOMPARE(m_fixture->server.allFrames(), QStringList());
        // The real-name notice may still show in its strip above the form.
        if (!named(QStringLiteral("通知： 实名认证成功！")).isEmpty())
            CHECKED(shot(QStringLiteral("04-creation-toast")));
        CHECKED(type(name, character));
        for (const QString &choice : {QStringLiteral("女"), QStringLiteral("推荐三")}) {
            QQuickItem *chip = control(choice);
            QVERIFY2(chip, qPrintable(choice));
            click(chip);
            QTRY_VERIFY2(chip->property("highlighted").toBool(), qPrintable(choice));
        }
        QVERIFY(control(QStringLiteral("男")));
        QVERIFY(!control(QStringLiteral("男"))->property("highlighted").toBool());
        CHECKED(shot(QStringLiteral("04-creation")));
        CHECKED(tap(QStringLiteral("创建角色")));

        // Home: the bar the server sends, the character card, the welcome in the log.
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("闯荡江湖")), WaitMs);
        QVERIFY(controls(QStringLiteral("角色名称"), "QQuickTextInput").isEmpty());
        QTRY_COMPARE(named(character).size(), 1);
        QTRY_VERIFY(!named(QStringLiteral("欢迎来到扬州城，%1！点「闯荡江湖」四处走走，点「任务」"
                                          "看看能做些什么。")
                               .arg(character))
                         .isEmpty());
        CHECKED(shot(QStringLiteral("05-home")));
    }

    void walkChatLookAndReturn(const QString &character)
    {
        const QString start = QStringLiteral("guangchang");
        const QString startName = m_world.name(start);
        const QJsonObject teller = m_world.npcIn(start);
        const QString tellerName = teller[QLatin1String("name")].toString();
        QVERIFY(!tellerName.isEmpty());

        CHECKED(tap(QStringLiteral("闯荡江湖")));
        CHECKED(verifyCompass(start));
        QTRY_VERIFY(control(tellerName));
        QVERIFY(controls(QStringLiteral("闯荡江湖")).isEmpty());
        CHECKED(shot(QStringLiteral("06-room")));

        // One step north: the new room in the middle, the old one now the exit to the south.
        const QString next = m_world.exitTo(start, QStringLiteral("north"));
        QVERIFY(!next.isEmpty());
        CHECKED(tap(compassName(QStringLiteral("north"), m_world.name(next))));
        QTRY_COMPARE_WITH_TIMEOUT(
            named(m_world.room(next)[QLatin1String("desc")].toString()).size(), 1, WaitMs);
        CHECKED(verifyCompass(next));
        QVERIFY(controls(tellerName).isEmpty());
        QTRY_VERIFY(readable(QStringLiteral("你向北走去。")));
        CHECKED(shot(QStringLiteral("07-walked")));

        // A chat line on the default channel, read in the chat panel.
        QQuickItem *channel = control(QStringLiteral("频道"), "QQuickComboBox");
        QVERIFY(channel);
        QCOMPARE(channel->property("displayText").toString(), QStringLiteral("闲聊"));
        QQuickItem *command = field(QStringLiteral("命令"));
        QVERIFY(command);
        CHECKED(type(command, QStringLiteral("大家好")));
        CHECKED(tap(QStringLiteral("发送")));
        QTRY_COMPARE(command->property("text").toString(), QString());
        CHECKED(tap(QStringLiteral("切换聊天")));
        // The line reads channel, sender, then the text after a colon.
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("：大家好")).isEmpty(), WaitMs);
        QTRY_VERIFY(control(character));
        QVERIFY(!named(QStringLiteral("【闲聊】")).isEmpty());
        CHECKED(shot(QStringLiteral("08-chat")));
        CHECKED(tap(QStringLiteral("切换日志")));
        QTRY_VERIFY(control(QStringLiteral("切换聊天")));

        // Back to the square, a look at the storyteller, then a word with him.
        CHECKED(tap(compassName(QStringLiteral("south"), startName)));
        CHECKED(tap(tellerName));
        const QString looked =
            tellerName + QLatin1Char('\n') + teller[QLatin1String("desc")].toString();
        QTRY_VERIFY_WITH_TIMEOUT(readable(looked), WaitMs);
        CHECKED(tap(QStringLiteral("交谈")));
        const QJsonArray lines = teller[QLatin1String("talk")].toArray();
        QVERIFY(!lines.isEmpty());
        const auto spoken = [&] {
            for (const QJsonValue &line : lines) {
                if (readable(line.toString()))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(spoken(), WaitMs);
        CHECKED(shot(QStringLiteral("09-look")));

        // The top bar's back control: the server sends the player home.
        CHECKED(tap(QStringLiteral("返回")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("闯荡江湖")), WaitMs);
        QVERIFY(controls(startName).isEmpty());
        QVERIFY(controls(tellerName).isEmpty());
        QCOMPARE(named(character).size(), 1);
        CHECKED(shot(QStringLiteral("10-home-again")));
    }

    void characterPanelsAndTheGift()
    {
        // The attributes, then the bag with the starting silver.
        CHECKED(nav(QStringLiteral("属性")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("膂力：30")), WaitMs);
        CHECKED(shot(QStringLiteral("11-attributes")));
        CHECKED(tap(QStringLiteral("背包")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("银两：30")).isEmpty(), WaitMs);
        CHECKED(panelBack());

        // The shop's event tab hands out the newcomer's gift, which lands in the bag.
        CHECKED(nav(QStringLiteral("商店")));
        CHECKED(tap(QStringLiteral("新手礼包")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("新手礼包（已领取）")), WaitMs);
        CHECKED(shot(QStringLiteral("12-shop")));
        CHECKED(panelBack());
        CHECKED(nav(QStringLiteral("属性")));
        QTRY_VERIFY(control(QStringLiteral("新手礼包")));
        CHECKED(tap(QStringLiteral("新手礼包")));
        // The log line offers what can be done with it.
        CHECKED(tapNewest(QStringLiteral("打开")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("银两：80")).isEmpty(), WaitMs);
        QTRY_VERIFY(control(QStringLiteral("金创药×2")));
        CHECKED(shot(QStringLiteral("13-bag")));
        CHECKED(tap(QStringLiteral("装备")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("攻击 ")), WaitMs);
        CHECKED(shot(QStringLiteral("14-equipment")));
        CHECKED(tap(QStringLiteral("属性")));
        CHECKED(panelBack());
    }

    void shopTabs()
    {
        CHECKED(nav(QStringLiteral("商店")));
        const std::pair<QString, QString> tabs[] = {
            {QStringLiteral("铁匠铺"), QStringLiteral("铁剑")},
            {QStringLiteral("药铺"), QStringLiteral("金创药")},
            {QStringLiteral("杂货铺"), QStringLiteral("醉仙酿")}};
        for (const auto &[tab, goods] : tabs) {
            CHECKED(tap(tab));
            QTRY_VERIFY2_WITH_TIMEOUT(control(goods), qPrintable(goods), WaitMs);
        }
        // Wine for the drunk upstairs in the tavern.
        CHECKED(tap(QStringLiteral("醉仙酿")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("还剩74两")), WaitMs);
        CHECKED(panelBack());
    }

    void taskSkillAndSectPanels()
    {
        CHECKED(nav(QStringLiteral("任务")));
        CHECKED(tap(QStringLiteral("初到扬州")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("从广场往北走")), WaitMs);
        CHECKED(shot(QStringLiteral("15-tasks")));
        CHECKED(panelBack());

        // A skill row shows its details and a practice button in the log.
        CHECKED(nav(QStringLiteral("武学")));
        CHECKED(tap(QStringLiteral("太祖长拳")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("【太祖长拳】空手　5级")), WaitMs);
        CHECKED(tapNewest(QStringLiteral("练习")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你的潜能不够")), WaitMs);
        CHECKED(tap(QStringLiteral("内功")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("基本内功")), WaitMs);
        CHECKED(shot(QStringLiteral("16-skills")));
        CHECKED(panelBack());

        // The sects: the list, then one sect's page with its actions and people.
        CHECKED(nav(QStringLiteral("门派")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("峨眉派")), WaitMs);
        CHECKED(shot(QStringLiteral("17-sects")));
        CHECKED(tap(QStringLiteral("丐帮")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("拜师入门")), WaitMs);
        QVERIFY(!control(QStringLiteral("峨眉派")));
        CHECKED(tap(QStringLiteral("鲁长老")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("此刻在城隍庙")), WaitMs);
        CHECKED(shot(QStringLiteral("18-sect")));
        // Not yet been there: the page stays.
        CHECKED(tap(QStringLiteral("前往")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你还没去过城隍庙")), WaitMs);
        CHECKED(panelBack());
    }

    void worldMapFromHome()
    {
        CHECKED(nav(QStringLiteral("地图")));
        // The places are parts of the map that a screen reader reads as buttons.
        const QString hereName = QStringLiteral("●中央广场");
        using Reach = MainWindowFixture::Reach;
        QAccessibleInterface *here = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((here = m_view->elementNamed(hereName, Reach::Anywhere)), WaitMs);
        QCOMPARE(here->role(), QAccessible::Button);
        // The map is wider than its view and opens on its middle (a short window shows the
        // player's place only after a swipe).
        QQuickItem *map = control(QStringLiteral("地图"), "QQuickFlickable");
        QVERIFY(map);
        const qreal wider = map->property("contentWidth").toReal() - map->width();
        QVERIFY(wider > 0);
        QTRY_COMPARE(qRound(map->property("contentX").toReal()), qRound(wider / 2));
        CHECKED(shot(QStringLiteral("19-world-map")));
        CHECKED(tapPlace(hereName));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("guangchang"))).size(), 1,
                                  WaitMs);
        QVERIFY(!control(QStringLiteral("地图"), "QQuickFlickable"));
    }

    void townDialogs()
    {
        // The notice board: text only.
        CHECKED(tap(QStringLiteral("告示牌")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("【扬州府告示】")), WaitMs);
        QVERIFY(!field(QStringLiteral("输入")));
        CHECKED(shot(QStringLiteral("20-alert-notice")));
        CHECKED(tap(QStringLiteral("关闭")));
        QTRY_VERIFY(!seen(QStringLiteral("【扬州府告示】")));

        // The inn asks how many nights.
        CHECKED(walk(QStringLiteral("guangchang"), {"north", "east"}));
        CHECKED(talkTo(QStringLiteral("xiaoer"), QStringLiteral("住店")));
        QQuickItem *nights = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((nights = field(QStringLiteral("输入"))) != nullptr, WaitMs);
        CHECKED(type(nights, QStringLiteral("1")));
        CHECKED(shot(QStringLiteral("21-alert-inn")));
        CHECKED(tap(QStringLiteral("确定")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("美美地睡了1晚")), WaitMs);

        // Upstairs the drunk trades the barracks' password for the wine.
        CHECKED(go(QStringLiteral("zuixianlou"), QStringLiteral("up")));
        CHECKED(talkTo(QStringLiteral("zuihan"), QStringLiteral("交谈")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("扬州明月")), WaitMs);

        // The guard asks for it, offering guesses beside the input.
        const QStringList toTheGuard{"down", "west", "south", "west", "west"};
        CHECKED(walk(QStringLiteral("erlou"), toTheGuard));
        CHECKED(tap(compassExit(walkedTo(QStringLiteral("erlou"), toTheGuard),
                                QStringLiteral("bingying"))));
        QQuickItem *answer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((answer = field(QStringLiteral("输入"))) != nullptr, WaitMs);
        // The choices get their buttons at the next layout of their list.
        QTRY_VERIFY(control(QStringLiteral("天王盖地虎")));
        QVERIFY(control(QStringLiteral("我走错了")));
        CHECKED(type(answer, QStringLiteral("扬州明月")));
        CHECKED(shot(QStringLiteral("22-alert-guard")));
        CHECKED(tap(QStringLiteral("确定")));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("bingying"))).size(), 1,
                                  WaitMs);
        QVERIFY(controls(QStringLiteral("天王盖地虎")).isEmpty());
    }

    void fightsInBothLayouts()
    {
        const QStringList toTheYard{"south", "east", "east", "east", "enter", "north"};
        CHECKED(walk(QStringLiteral("bingying"), toTheYard));
        const QString backToTheHall =
            compassExit(walkedTo(QStringLiteral("bingying"), toTheYard), QStringLiteral("wuguan"));

        // Inside the room view: the skills replace the compass, the bars move as blows land.
        const QString full = shownHp();
        QVERIFY(!full.isEmpty());
        CHECKED(talkTo(QStringLiteral("peilian"), QStringLiteral("切磋")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("认输")), WaitMs);
        QVERIFY(controls(backToTheHall).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(shownHp() != full, 10000);
        CHECKED(shot(QStringLiteral("23-fight-inline")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("点潜能")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(control(backToTheHall), WaitMs);

        // Settings: fights on a page of their own.
        CHECKED(tap(QStringLiteral("设置")));
        CHECKED(tap(QStringLiteral("打开多页面")));
        QTRY_VERIFY(control(QStringLiteral("关闭多页面")));
        CHECKED(shot(QStringLiteral("24-settings")));
        CHECKED(tap(QStringLiteral("关闭")));
        QTRY_VERIFY(!control(QStringLiteral("关闭多页面")));

        CHECKED(talkTo(QStringLiteral("peilian"), QStringLiteral("切磋")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("战斗")).isEmpty(), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !named(m_world.npc(QStringLiteral("peilian"))[QLatin1String("name")].toString())
                 .isEmpty(),
            WaitMs);
        CHECKED(tapNewest(QStringLiteral("太祖长拳")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你暗自凝神")), WaitMs);
        CHECKED(shot(QStringLiteral("25-battle-page")));
        // The ended fight stays readable until the player leaves it.
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("离开")), 15000);
        QVERIFY(!named(QStringLiteral("战斗结束")).isEmpty());
        CHECKED(tap(QStringLiteral("离开")));
        QTRY_VERIFY(named(QStringLiteral("战斗")).isEmpty());
    }

    void handInTasksAndPractise()
    {
        CHECKED(tap(QStringLiteral("返回")));
        // Each handed-in task closes the panel and opens the next of the chain.
        for (const QString &task :
             {QStringLiteral("初到扬州"), QStringLiteral("拜访武馆"), QStringLiteral("小试身手")}) {
            CHECKED(nav(QStringLiteral("任务")));
            CHECKED(tap(task + QStringLiteral("（可交）")));
            QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("任务「%1」完成！").arg(task)),
                                     WaitMs);
            QTRY_VERIFY(control(QStringLiteral("闯荡江湖")));
        }
        CHECKED(nav(QStringLiteral("任务")));
        QTRY_VERIFY_WITH_TIMEOUT(seek(QStringLiteral("小试身手（已完成）")), WaitMs);
        QVERIFY(seek(QStringLiteral("置办行头")));
        CHECKED(panelBack());

        // With potential earned, practice raises the level on the skill page.
        CHECKED(nav(QStringLiteral("武学")));
        CHECKED(tap(QStringLiteral("太祖长拳")));
        CHECKED(tapNewest(QStringLiteral("练习")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("（6级）")), WaitMs);
        CHECKED(panelBack());
    }

    void shopkeeperAndEquipment()
    {
        CHECKED(nav(QStringLiteral("闯荡江湖")));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("lianwuchang"))).size(), 1,
                                  WaitMs);
        CHECKED(walk(QStringLiteral("lianwuchang"), {"south", "out", "west", "south", "west"}));
        // The smith opens his shop over the room; back returns to the room, and from there home.
        CHECKED(talkTo(QStringLiteral("tiejiang"), QStringLiteral("逛铁匠铺")));
        CHECKED(tap(QStringLiteral("铁剑")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("买下了铁剑")), WaitMs);
        CHECKED(panelBack());
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("tiejiangpu"))).size(), 1,
                                  WaitMs);
        CHECKED(panelBack());
        CHECKED(nav(QStringLiteral("属性")));
        CHECKED(tap(QStringLiteral("背包")));
        CHECKED(tap(QStringLiteral("铁剑")));
        // The log's button beside the panel's tab of the same name.
        const auto bothOnScreen = [&] {
            const QList<QQuickItem *> found = controls(QStringLiteral("装备"));
            return found.size() == 2 && onScreen(found.first()) && onScreen(found.last());
        };
        QTRY_VERIFY_WITH_TIMEOUT(bothOnScreen(), WaitMs);
        CHECKED(tapNewest(QStringLiteral("装备")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你握住了铁剑")), WaitMs);
        CHECKED(tap(QStringLiteral("装备"), Pick::Highest));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("铁剑：")), WaitMs);
        CHECKED(tap(QStringLiteral("属性")));
        CHECKED(panelBack());
    }

    void joinLearnAndLeaveASect()
    {
        CHECKED(nav(QStringLiteral("闯荡江湖")));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("tiejiangpu"))).size(), 1,
                                  WaitMs);
        CHECKED(walk(QStringLiteral("tiejiangpu"), {"east", "north", "west", "northwest"}));
        CHECKED(talkTo(QStringLiteral("luzhanglao"), QStringLiteral("拜师")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你便是丐帮弟子")), WaitMs);
        // The log's buttons lead to the sect's page, over the room view.
        CHECKED(tapNewest(QStringLiteral("门派")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("学艺")), WaitMs);
        CHECKED(tap(QStringLiteral("学艺")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("莲花掌")), WaitMs);
        CHECKED(shot(QStringLiteral("26-skill-page")));
        // The skill page returns to the sect page it opened over.
        CHECKED(panelBack());
        QTRY_VERIFY(control(QStringLiteral("退出门派")));
        CHECKED(tap(QStringLiteral("退出门派")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("确定退出")), WaitMs);
        CHECKED(shot(QStringLiteral("27-alert-leave")));
        CHECKED(tap(QStringLiteral("确定退出")));
        // The sect page closes onto the room view it lay over.
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("你脱离了丐帮")), WaitMs);
        QTRY_COMPARE(named(m_world.desc(QStringLiteral("chenghuangmiao"))).size(), 1);
        QVERIFY(!control(QStringLiteral("学艺")));
    }

    void mapFromALogButtonAndTheFerry()
    {
        CHECKED(go(QStringLiteral("chenghuangmiao"), QStringLiteral("southeast")));
        CHECKED(go(QStringLiteral("xidajie"), QStringLiteral("east")));
        CHECKED(talkTo(QStringLiteral("shuoshu"), QStringLiteral("看地图")));
        CHECKED(tapPlace(QStringLiteral("铁匠铺")));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("tiejiangpu"))).size(), 1,
                                  WaitMs);
        CHECKED(walk(QStringLiteral("tiejiangpu"), {"east", "south", "south", "south"}));
        CHECKED(talkTo(QStringLiteral("shaogong"), QStringLiteral("坐船")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("焦山")), WaitMs);
        QVERIFY(!field(QStringLiteral("输入")));
        CHECKED(shot(QStringLiteral("28-alert-ferry")));
        CHECKED(tap(QStringLiteral("镇江渡口")));
        QTRY_COMPARE_WITH_TIMEOUT(named(m_world.desc(QStringLiteral("zjdukou"))).size(), 1, WaitMs);
        QTRY_VERIFY(readable(QStringLiteral("不多时便到了镇江渡口")));
        CHECKED(shot(QStringLiteral("29-across-the-river")));
    }

    // The script store from the settings page: the shared scripts, then the form for a new one.
    void scriptStore()
    {
        CHECKED(tap(QStringLiteral("设置")));
        CHECKED(tap(QStringLiteral("自动脚本")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("搜索共享脚本")).isEmpty(), WaitMs);
        CHECKED(shot(QStringLiteral("30-scripts")));
        CHECKED(tap(QStringLiteral("添加脚本")));
        QQuickItem *name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((name = field(QStringLiteral("名称"))) != nullptr, WaitMs);
        // The form is laid out by the frame that first draws it.
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        QVERIFY(frame.wait(1000));
        CHECKED(type(name, QStringLiteral("晨练")));
        CHECKED(type(field(QStringLiteral("说明")), QStringLiteral("每天清早练一趟拳")));
        QQuickItem *commands = control(QStringLiteral("指令"), "QQuickTextEdit");
        QVERIFY(commands);
        CHECKED(type(commands, QStringLiteral("say 闻鸡起舞;say 练拳一趟 ×3")));
        CHECKED(shot(QStringLiteral("31-script-add")));
        CHECKED(tap(QStringLiteral("添加")));
        CHECKED(tap(QStringLiteral("我的脚本")));
        QTRY_VERIFY_WITH_TIMEOUT(readable(QStringLiteral("每天清早练一趟拳")), WaitMs);
        CHECKED(shot(QStringLiteral("32-my-scripts")));
    }

    // The own script run here, a quick button added and run, and an alias from the settings.
    void runHereQuickBarAndAliases()
    {
        // 运行 leaves the store; the strip counts the commands as they go out.
        CHECKED(tap(QStringLiteral("运行")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("停止")), WaitMs);
        CHECKED(shot(QStringLiteral("33-script-running")));
        QTRY_VERIFY_WITH_TIMEOUT(!control(QStringLiteral("停止")), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(loggedLines(QStringLiteral("你说道：“练拳一趟”")), 3, WaitMs);
        QCOMPARE(loggedLines(QStringLiteral("你说道：“闻鸡起舞”")), 1);

        // A quick button by hand, from the log's menu.
        CHECKED(tap(QStringLiteral("日志菜单")));
        CHECKED(tap(QStringLiteral("添加快捷指令")));
        QQuickItem *name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((name = field(QStringLiteral("名称"))) != nullptr, WaitMs);
        CHECKED(type(name, QStringLiteral("问候")));
        CHECKED(type(field(QStringLiteral("指令")), QStringLiteral("say 各位好;say 幸会")));
        CHECKED(shot(QStringLiteral("34-quick-button")));
        CHECKED(tap(QStringLiteral("保存")));
        QTRY_VERIFY(!field(QStringLiteral("名称")));
        // The dialog's shade takes taps until it has faded.
        QTest::qWait(300);
        CHECKED(tap(QStringLiteral("问候")));
        QTRY_COMPARE_WITH_TIMEOUT(loggedLines(QStringLiteral("你说道：“幸会”")), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(loggedLines(QStringLiteral("你说道：“各位好”")), 1, WaitMs);
        CHECKED(shot(QStringLiteral("35-quick-bar")));

        // An alias on the settings page, then typed on the command channel with a word after it.
        CHECKED(tap(QStringLiteral("设置")));
        QQuickItem *word = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((word = field(QStringLiteral("别名"))) != nullptr, WaitMs);
        CHECKED(type(word, QStringLiteral("hi")));
        CHECKED(type(field(QStringLiteral("别名指令")), QStringLiteral("say 来了;say")));
        CHECKED(tap(QStringLiteral("添加别名")));
        QTRY_VERIFY(control(QStringLiteral("删除别名 hi")));
        CHECKED(shot(QStringLiteral("36-aliases")));
        CHECKED(tap(QStringLiteral("关闭")));
        QTRY_VERIFY(!control(QStringLiteral("删除别名 hi")));
        QTest::qWait(300);
        QQuickItem *channel = control(QStringLiteral("频道"), "QQuickComboBox");
        QVERIFY(channel);
        CHECKED(click(channel));
        CHECKED(tap(QStringLiteral("指令")));
        QTRY_COMPARE(channel->property("displayText").toString(), QStringLiteral("指令"));
        QQuickItem *command = field(QStringLiteral("命令"));
        QVERIFY(command);
        CHECKED(type(command, QStringLiteral("hi 诸位")));
        CHECKED(tap(QStringLiteral("发送")));
        QTRY_COMPARE_WITH_TIMEOUT(loggedLines(QStringLiteral("你说道：“诸位”")), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(loggedLines(QStringLiteral("你说道：“来了”")), 1, WaitMs);
    }

    // A task pinned on the task panel, named over the room; a tap there brings the panel back.
    void pinnedTask()
    {
        CHECKED(tap(QStringLiteral("返回")));
        CHECKED(nav(QStringLiteral("任务")));
        CHECKED(tap(QStringLiteral("置顶显示 置办行头（可交）")));
        QTRY_VERIFY(control(QStringLiteral("取消置顶 置办行头（可交）")));
        CHECKED(panelBack());
        CHECKED(tap(QStringLiteral("闯荡江湖")));
        QQuickItem *line = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((line = control(QStringLiteral("置顶任务：置办行头（可交）"))),
                                 WaitMs);
        CHECKED(shot(QStringLiteral("37-pinned-task")));
        CHECKED(tap(QStringLiteral("置顶任务：置办行头（可交）")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("取消置顶 置办行头（可交）")), WaitMs);
    }

    WorldText m_world;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
    QString m_demoBase;
    std::unique_ptr<ClientFixture> m_fixture;
    std::unique_ptr<MainWindowFixture> m_view;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
