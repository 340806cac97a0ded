// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DelayQueue.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

// A statically linked QML plugin has to be referenced by its class name, otherwise the linker may
// drop it and the QML import fails at run time.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using home::LogAndChat;

namespace {

// The keys go to the window, which hands them to the item with focus, so the input field must have
// focus before the call. Characters are sent byte by byte, so the text must be ASCII.
void typeText(QQuickWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// Whether the item lies wholly inside the list's viewport, where the player can see and tap it.
bool onScreen(QQuickItem *item, QQuickItem *list)
{
    // Mapping into the list itself, not its content item, takes the scroll position into account:
    // 0 is the top of the viewport however far the log has moved.
    const QRectF box = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    // The half pixel allows for fractional row positions at the bottom edge: in a list 400 high, a
    // box ending at 400.4 passes and one ending at 400.6 does not.
    return box.top() >= 0 && box.bottom() <= list->height() + 0.5;
}

// Builds a chat message as the server would send it. The id is what comes back when the sender is
// tapped: a line with id u7 makes the client send "look u7".
QString chat(const QString &id, const QString &channel, const QString &nick, const QString &text)
{
    const QJsonObject line{
        {"id", id}, {"changleName", channel}, {"message", text}, {"nickName", nick}};
    return frames::game(QStringLiteral("messageInfo"), line);
}

// One button under a log line: name is the caption the tests search for, cmd is the text sent when
// it is tapped.
QJsonObject entry(const QString &name, const QString &cmd)
{
    return QJsonObject{{"name", name}, {"cmd", cmd}};
}

} // namespace

// The log and chat as drawn in the real window over the headless client.
class TestLogViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowRig> m_rig;
    // These four are borrowed: f and view point at members of m_rig, window and lac are looked up
    // through them. They may be used only between init() and cleanup().
    ClientFixture *f = nullptr;
    MainWindowFixture *view = nullptr;
    QQuickWindow *window = nullptr;
    LogAndChat *lac = nullptr;

    // The placeholder keeps constLast() off an empty list and makes a failed comparison print
    // something readable.
    QString lastSent() const
    {
        const QStringList frames = f->sent();
        return frames.isEmpty() ? QStringLiteral("(nothing sent)") : frames.constLast();
    }
    // The result is null when no item of that name is found, which the chat panel test uses to
    // check that the other list is not showing.
    QQuickItem *list(const QString &name) const { return view->named(name); }
    void grab(const QString &file)
    {
        // Popups open and close with a short transition; let it finish before the picture.
        QTest::qWait(350);
        // A failing QVERIFY returns from this helper and marks the test as failed, but the calling
        // test normally runs on.
        QVERIFY(view->grab(QStringLiteral("/tmp/") + file));
    }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        m_rig = std::make_unique<WindowRig>();
        QVERIFY(m_rig->start());
        f = &m_rig->f;
        view = &m_rig->view;
        window = view->window();

        f->enterHome();
        lac = f->client->home()->logPage->component<LogAndChat>();
        QVERIFY(lac);
        // The start-up page covers the screen until it is closed.
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = view->named(QStringLiteral("关闭"))));
        view->click(close);
        QTRY_VERIFY(f->popupKinds().isEmpty());
        QTRY_VERIFY(list(QStringLiteral("日志内容")));
    }

    void cleanup()
    {
        // The rig goes first so that warnings given while the QML scene is destroyed are still
        // caught by the check at the end.
        m_rig.reset();
        window = nullptr;
        lac = nullptr;
        QVERIFY_NO_QML_WARNINGS();
    }

    void longLogShowsTheNewestAndItsButtonsSend()
    {
        // Rows are counted in the list, not messages. The 90 lines give 90 rows, and i = 9, 19,
        // ... 89 add nine rows that hold only buttons.
        for (int i = 0; i < 90; ++i) {
            f->feed(frames::text(
                QStringLiteral("第%1回：你沿着青石小路向前走去，两旁的柳树在风中摇曳。").arg(i)));
            if (i % 10 == 9)
                f->feed(frames::text(QString(), {entry(QStringLiteral("看看%1").arg(i), "look"),
                                                 entry("打听消息", "ask xiao er about rumor")}));
        }
        f->feed(frames::text(QStringLiteral("店小二笑眯眯地迎了上来。"),
                             {entry("买酒", "buy jiu from xiao er"), entry("住店", "rent room"),
                              entry("离开", "west")}));
        QQuickItem *log = list(QStringLiteral("日志内容"));
        QVERIFY(log);
        // 90 lines, 9 button rows, and two rows for the last message, its text and its buttons:
        // 101.
        QCOMPARE(log->property("count").toInt(), 101);
        // Only what is on screen (and a little around it) has a delegate.
        QVERIFY(log->property("contentItem").value<QQuickItem *>()->childItems().size() < 40);

        // The delayed scroll brings the newest row into view.
        QQuickItem *buy = nullptr;
        // Finding the button is not enough, since the view also keeps delegates a little outside
        // the viewport; onScreen() shows that the scroll really took place.
        QTRY_VERIFY((buy = view->named(QStringLiteral("买酒"))) && onScreen(buy, log));
        QTRY_VERIFY(log->property("atYEnd").toBool());
        grab(QStringLiteral("logchat-log.png"));
        view->click(buy);
        QTRY_COMPARE(lastSent(), QStringLiteral("buy jiu from xiao er"));

        // Dragging the log back writes the position into the scroll bar.
        QCOMPARE(lac->logScrollBar->value(), 0.0);
        const QPoint centre =
            log->mapToScene(QPointF(log->width() / 2, log->height() / 2)).toPoint();
        // The pointer moves down 120 pixels in ten steps of 12, with 16 ms between events, so that
        // the view sees a drag and not one jump. Moving down pulls older lines into view.
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, centre + QPoint(0, step * 12), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre + QPoint(0, 120), 16);
        // The view can coast on after the release; the bar is read once it has come to rest.
        QTRY_VERIFY(!log->property("moving").toBool());
        // Strictly between the ends: 0 would mean the view is still at the newest line, and 1 that
        // so short a drag had reached the oldest.
        QVERIFY(lac->logScrollBar->value() > 0.0);
        QVERIFY(lac->logScrollBar->value() < 1.0);

        // The scroll bar's value moves the view; 1 is the oldest end.
        lac->logScrollBar->setValue(1);
        QTRY_VERIFY(log->property("atYBeginning").toBool());
        QVERIFY(
            view->named(QStringLiteral("第0回：你沿着青石小路向前走去，两旁的柳树在风中摇曳。")));

        // Reading the past: a new line does not pull the view down, a marker leads to it.
        const QString wind = QStringLiteral("一阵风吹过。");
        f->feed(frames::text(wind));
        QCOMPARE(log->property("count").toInt(), 102);
        QQuickItem *marker = nullptr;
        QTRY_VERIFY((marker = view->named(QStringLiteral("新消息"))));
        // The view is still at the oldest end although the count has risen to 102, so the new line
        // did not move it.
        QVERIFY(log->property("atYBeginning").toBool());
        QVERIFY(onScreen(marker, log));
        grab(QStringLiteral("logchat-newlines.png"));
        view->click(marker);
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = view->named(wind)) && onScreen(line, log));
        QTRY_VERIFY(log->property("atYEnd").toBool());
        QVERIFY(!view->named(QStringLiteral("新消息")));
        QCOMPARE(lac->logScrollBar->value(), 0.0);
    }

    void scrollingBackDownEndsTheWait()
    {
        for (int i = 0; i < 40; ++i)
            f->feed(frames::text(QStringLiteral("第%1行").arg(i)));
        QQuickItem *log = list(QStringLiteral("日志内容"));
        QQuickItem *newest = nullptr;
        QTRY_VERIFY((newest = view->named(QStringLiteral("第39行"))) && onScreen(newest, log));

        // A positive dy drags towards older lines, a negative one towards newer. A failed check
        // inside the lambda leaves only the lambda, not the test.
        const auto drag = [&](int dy) {
            const QPoint centre =
                log->mapToScene(QPointF(log->width() / 2, log->height() / 2)).toPoint();
            QTest::mousePress(window, Qt::LeftButton, {}, centre);
            // Multiplying before dividing makes the last step land exactly on dy: with 150 the
            // steps are 15, 30, ... 150.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(window, centre + QPoint(0, step * dy / 10), 16);
            QTest::mouseRelease(window, Qt::LeftButton, {}, centre + QPoint(0, dy), 16);
            QTRY_VERIFY(!log->property("moving").toBool());
        };
        drag(150);
        QVERIFY(lac->logScrollBar->value() > 0.0);
        const qreal readingAt = log->property("contentY").toReal();

        f->feed(frames::text(QStringLiteral("远处传来一声钟响。")));
        // The marker is awaited first, so the new line has reached the view by the time its
        // position is compared with the one before.
        QTRY_VERIFY(view->named(QStringLiteral("新消息")));
        QCOMPARE(log->property("contentY").toReal(), readingAt);

        // Back at the end by hand: the marker goes and new lines are followed again.
        for (int i = 0; i < 10 && !log->property("atYEnd").toBool(); ++i)
            drag(-180);
        // The loop above gives up after ten drags, so a view that never gets to the end fails here
        // and does not hang the test.
        QVERIFY(log->property("atYEnd").toBool());
        QCOMPARE(lac->logScrollBar->value(), 0.0);
        QTRY_VERIFY(!view->named(QStringLiteral("新消息")));
        f->feed(frames::text(QStringLiteral("天色渐暗。")));
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = view->named(QStringLiteral("天色渐暗。"))) && onScreen(line, log));
    }

    // The log is where the player taps: a tap on one of its buttons keeps that button under the
    // finger while the answer comes in, so the next tap lands on it too.
    void aTappedButtonStaysUnderTheFinger()
    {
        for (int i = 0; i < 40; ++i)
            f->feed(frames::text(QStringLiteral("第%1行").arg(i)));
        f->feed(frames::text(QStringLiteral("武馆里人声鼎沸。"), {entry("练习", "practice")}));
        QQuickItem *log = list(QStringLiteral("日志内容"));
        QQuickItem *practice = nullptr;
        QTRY_VERIFY((practice = view->named(QStringLiteral("练习"))) && onScreen(practice, log));
        QTRY_VERIFY(log->property("atYEnd").toBool());
        QVERIFY(MainWindowFixture::settle(window));
        const QPointF place = practice->mapToScene({0, 0});

        const int before = int(f->sent().size());
        const auto answer = [&](int round) {
            for (int i = 0; i < 3; ++i)
                f->feed(
                    frames::text(QStringLiteral("你练了一会儿，第%1轮第%2段。").arg(round).arg(i)));
            f->feed(frames::text(QString(), {entry("练习", "practice")}));
        };
        view->click(practice);
        answer(1);
        QTRY_VERIFY(view->itemsNamed(QStringLiteral("新消息")).size() == 1);
        QTest::qWait(LogAndChat::ScrollDelayMs + 100);
        QVERIFY(MainWindowFixture::settle(window));
        // Within a pixel: the list may round its own position.
        const QPointF now = practice->mapToScene({0, 0});
        QVERIFY2(qAbs(now.y() - place.y()) < 1 && now.x() == place.x(),
                 qPrintable(QStringLiteral("moved from %1 to %2").arg(place.y()).arg(now.y())));
        view->click(practice);
        answer(2);
        QTRY_COMPARE(f->sent().size(), before + 2);
        QCOMPARE(f->sent().mid(before), (QStringList{"practice", "practice"}));
        grab(QStringLiteral("logchat-held.png"));

        // The hold runs out and the log follows again.
        QQuickItem *newest = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (newest = view->named(QStringLiteral("你练了一会儿，第2轮第2段。"))) &&
                onScreen(newest, log) && log->property("atYEnd").toBool(),
            LogAndChat::HoldMs + 1500);
        QVERIFY(!lac->logScrollBar->held());
        QVERIFY(view->itemsNamed(QStringLiteral("新消息")).isEmpty());

        // Held again; scrolling to the end by hand lets go at once.
        const auto lowestOnScreen = [&] {
            QQuickItem *lowest = nullptr;
            for (QQuickItem *item : view->itemsNamed(QStringLiteral("练习"))) {
                if (onScreen(item, log) &&
                    (!lowest || item->mapToScene({0, 0}).y() > lowest->mapToScene({0, 0}).y()))
                    lowest = item;
            }
            return lowest;
        };
        QTRY_VERIFY((practice = lowestOnScreen()));
        view->click(practice);
        answer(3);
        QTRY_VERIFY(view->itemsNamed(QStringLiteral("新消息")).size() == 1);
        // The list itself lets go when the player reaches the end, before the time runs out.
        QSignalSpy letGo(log, SIGNAL(holdEnded()));
        QVERIFY(letGo.isValid());
        const QPoint centre =
            log->mapToScene(QPointF(log->width() / 2, log->height() / 2)).toPoint();
        for (int i = 0; i < 5 && lac->logScrollBar->held(); ++i) {
            QTest::mousePress(window, Qt::LeftButton, {}, centre);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(window, centre - QPoint(0, step * 30), 16);
            QTest::mouseRelease(window, Qt::LeftButton, {}, centre - QPoint(0, 300), 16);
            QTRY_VERIFY(!log->property("moving").toBool());
        }
        QVERIFY(!lac->logScrollBar->held());
        QVERIFY(letGo.count() >= 1);
        QTRY_VERIFY(view->itemsNamed(QStringLiteral("新消息")).isEmpty());
    }

    void wheelScrollCountsAsReading()
    {
        for (int i = 0; i < 40; ++i)
            f->feed(frames::text(QStringLiteral("第%1行").arg(i)));
        QQuickItem *log = list(QStringLiteral("日志内容"));
        QQuickItem *newest = nullptr;
        QTRY_VERIFY((newest = view->named(QStringLiteral("第39行"))) && onScreen(newest, log));
        const QPointF centre = log->mapToScene(QPointF(log->width() / 2, log->height() / 2));
        for (int i = 0; i < 3; ++i) {
            // An angle delta of 120 is one notch of an ordinary wheel, and positive means turned
            // away from the user, towards older lines. Sending the event straight to the window
            // handles it at once, so it can live on the stack.
            QWheelEvent wheel(centre, window->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window, &wheel);
        }
        QTRY_VERIFY(lac->logScrollBar->value() > 0.0);
    }

    void atTheCapTheLogKeepsFollowing()
    {
        QQuickItem *log = list(QStringLiteral("日志内容"));
        for (int i = 0; i < LogAndChat::LogLimit + 200; ++i)
            f->feed(frames::text(QStringLiteral("第%1行：山风呼啸。").arg(i)));
        QCOMPARE(log->property("count").toInt(), LogAndChat::LogLimit);
        // Trickling in at the cap, each line pushes out the oldest while the view follows.
        for (int i = 0; i < 20; ++i) {
            f->feed(frames::text(QStringLiteral("余波%1").arg(i)));
            QTest::qWait(15);
        }
        QQuickItem *last = nullptr;
        QTRY_VERIFY((last = view->named(QStringLiteral("余波19"))) && onScreen(last, log));
        QTRY_VERIFY(log->property("atYEnd").toBool());
        // Waits until every scroll asked for has run, however slow the machine, not for a time.
        QTRY_VERIFY([this] {
            const auto queues = lac->findChildren<core::DelayQueue *>();
            return !queues.isEmpty() && std::all_of(queues.begin(), queues.end(),
                                                    [](auto *q) { return q->pending() == 0; });
        }());
        QVERIFY(!view->named(QStringLiteral("新消息")));
        QCOMPARE(lac->logScrollBar->value(), 0.0);
        QCOMPARE(log->property("count").toInt(), LogAndChat::LogLimit);
    }

    // Delegates are reused as lines scroll out and in: whatever a line showed before, each one
    // on screen shows its own entry, so from top to bottom they read as the log was written.
    void reusedLinesShowTheirOwnEntries()
    {
        // The expected log in the notation that shown() returns: a text line as it is, a button
        // row as its captions in brackets. The 120 lines and 24 button rows make 144 entries, all
        // different, so a lookup by text finds one place.
        QStringList written;
        for (int i = 0; i < 120; ++i) {
            const QString text = QStringLiteral("第%1行").arg(i);
            f->feed(frames::text(text));
            written.append(text);
            if (i % 5 == 4) {
                const QString look = QStringLiteral("看看%1").arg(i);
                f->feed(frames::text(QString(), {entry(look, "look")}));
                written.append(QStringLiteral("[%1]").arg(look));
            }
        }
        QQuickItem *log = list(QStringLiteral("日志内容"));

        // What each delegate on screen shows, top to bottom: its text, or its buttons.
        const auto shown = [log] {
            QList<QQuickItem *> lines;
            // childItems() of the content item lists the delegates that exist, in no useful order,
            // including ones kept for reuse or lying outside the viewport.
            const auto children = log->property("contentItem").value<QQuickItem *>()->childItems();
            for (QQuickItem *line : children) {
                const QRectF box = line->mapRectToItem(log, line->boundingRect());
                // Delegates only: the content also holds items of the view's own.
                if (line->property("entry").isValid() && line->isVisible() && box.bottom() > 0 &&
                    box.top() < log->height())
                    lines.append(line);
            }
            // A reused delegate keeps its place among the children while its row changes, so the
            // order on screen has to come from y.
            std::sort(lines.begin(), lines.end(),
                      [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
            QStringList texts;
            for (QQuickItem *line : std::as_const(lines)) {
                // A delegate is expected to have two children: the text first, then the container
                // of its buttons. A hidden one adds nothing, so a row with only buttons gives a
                // single entry.
                const QList<QQuickItem *> parts = line->childItems();
                // With another structure the indexes below would be wrong. The returned text is
                // not in written, so the order check fails and the message tells why.
                if (parts.size() != 2)
                    return QStringList{QStringLiteral("not a log line")};
                if (parts.at(0)->isVisible())
                    texts.append(parts.at(0)->property("text").toString());
                QStringList buttons;
                const auto cells = parts.at(1)->childItems();
                for (QQuickItem *button : cells) {
                    // The container may hold children that are not buttons; having a valid button
                    // property is what tells them apart.
                    if (button->property("button").isValid() && button->isVisible())
                        buttons.append(button->property("text").toString());
                }
                if (parts.at(1)->isVisible())
                    texts.append(QStringLiteral("[%1]").arg(buttons.join(u',')));
            }
            return texts;
        };
        // Takes the first visible entry, finds it in written and compares a slice of equal length.
        // For 第3行, 第4行, [看看4], 第5行 the index is 3 and mid(3, 4) must match. An empty list gives -1
        // and so fails.
        const auto readsInOrder = [&written](const QStringList &texts) {
            const qsizetype first = texts.isEmpty() ? -1 : written.indexOf(texts.first());
            return first >= 0 && written.mid(first, texts.size()) == texts;
        };

        const QString first = written.constFirst();
        const QString last = written.constLast();
        QTRY_VERIFY(shown().contains(last));
        QVERIFY2(readsInOrder(shown()), qPrintable(shown().join(u' ')));
        // Both ends and the middle, each reached from the other end.
        for (const double value : {1.0, 0.5, 0.0, 0.3, 1.0}) {
            lac->logScrollBar->setValue(value);
            // The condition awaited at a stop does not hold at the stop before it, so meeting it
            // shows that the view has moved. At 0.5 and 0.3 this means that both ends have left
            // the screen.
            if (value == 1.0)
                QTRY_VERIFY(shown().contains(first));
            else if (value == 0.0)
                QTRY_VERIFY(shown().contains(last));
            else
                QTRY_VERIFY(!shown().contains(first) && !shown().contains(last));
            QVERIFY2(readsInOrder(shown()), qPrintable(shown().join(u' ')));
            // One or two rows would be in order almost by themselves, so a fair number must be
            // visible for the order check to mean something.
            QVERIFY(shown().size() > 3);
        }
    }

    void aButtonRowOnScreenIsTrimmedCleanly()
    {
        // The row's delegate is alive when the trim destroys its entry; cleanup() fails on any
        // warning the delegate gives while it goes.
        f->feed(frames::text(QString(), {entry(QStringLiteral("问路"), "ask")}));
        QTRY_VERIFY(view->named(QStringLiteral("问路")));
        // Together with the button row this makes one row more than the limit, so the button row,
        // being the oldest, is the one pushed out.
        for (int i = 0; i < LogAndChat::LogLimit; ++i)
            f->feed(frames::text(QStringLiteral("第%1行：山风呼啸。").arg(i)));
        QTRY_VERIFY(!view->named(QStringLiteral("问路")));
    }

    void linesAreCopiedFromTheirMenu()
    {
        // Enough lines before it that the log has scrolled: the press must find the line under
        // the finger, not the one at the same height of the unscrolled list.
        for (int i = 0; i < 40; ++i)
            f->feed(frames::text(QStringLiteral("第%1行：山风呼啸。").arg(i)));
        const QString text = QStringLiteral("你来到了扬州城，街上人来人往。");
        f->feed(frames::text(text));
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = view->named(text)));
        QQuickItem *log = view->named(QStringLiteral("日志内容"));
        QVERIFY(log);
        QTRY_VERIFY(log->property("contentY").toReal() > log->property("originY").toReal());
        QTRY_VERIFY(line->mapToItem(log, QPointF(0, line->height())).y() <= log->height());

        // A long press opens the line's menu; 复制 takes the whole line.
        const QPoint at = line->mapToScene(QPointF(20, line->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QQuickItem *copy = nullptr;
        QTRY_VERIFY((copy = view->named(QStringLiteral("复制"))));
        grab(QStringLiteral("logchat-copymenu.png"));
        view->click(copy);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
        QTRY_VERIFY(!view->named(QStringLiteral("复制")));
        QVERIFY(f->sent().isEmpty() || !f->sent().constLast().startsWith(QStringLiteral("look")));

        // On a chat line (a right click here), part of the text can be selected and copied.
        view->clickNamed(QStringLiteral("切换聊天"));
        f->feed(chat("u42", "闲聊", "张三", "有人一起去华山吗？"));
        QQuickItem *chatText = nullptr;
        QTRY_VERIFY((chatText = view->named(QStringLiteral("：有人一起去华山吗？"))));
        QTest::mouseClick(window, Qt::RightButton, {},
                          chatText->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY(view->named(QStringLiteral("选择文字")));
        view->clickNamed(QStringLiteral("选择文字"));
        QQuickItem *area = nullptr;
        QTRY_VERIFY((area = view->named(QStringLiteral("行文字"))));
        QCOMPARE(area->property("text").toString(),
                 QStringLiteral("闲聊 张三 ：有人一起去华山吗？"));
        grab(QStringLiteral("logchat-select.png"));
        QMetaObject::invokeMethod(area, "select", Q_ARG(int, 3), Q_ARG(int, 5));
        view->clickNamed(QStringLiteral("复制所选"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("张三"));
        QTRY_VERIFY(!view->named(QStringLiteral("行文字")));
        // Holding the sender copies too, and does not look at them.
        const qsizetype sent = f->sent().size();
        QQuickItem *sender = view->named(QStringLiteral("张三"));
        QVERIFY(sender);
        const QPoint on = sender->mapToScene(QPointF(sender->width() / 2, 8)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::mouseRelease(window, Qt::LeftButton, {}, on);
        QTRY_VERIFY(view->named(QStringLiteral("复制")));
        QTest::qWait(100);
        QCOMPARE(f->sent().size(), sent);

        // In the room view, the back key closes the open menu and does nothing else.
        f->client->home()->roomView->show();
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!view->named(QStringLiteral("复制")));
        QTest::qWait(100);
        QCOMPARE(f->sent().size(), sent);
    }

    void inputSaysWhatItSendsAndRecallsByTouch()
    {
        QQuickItem *field = view->named(QStringLiteral("命令"));
        QVERIFY(field);
        QCOMPARE(field->property("placeholderText").toString(), QStringLiteral("闲聊：说点什么"));
        QQuickItem *history = view->named(QStringLiteral("历史命令"));
        QVERIFY(history);
        QVERIFY(!history->isEnabled());

        // The channel picked on screen changes the hint and is stored.
        QQuickItem *channels = view->named(QStringLiteral("频道"));
        QVERIFY(channels);
        view->click(channels);
        // The options move while the popup's opening transition runs: pick one once it is open.
        auto *popup = channels->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QQuickItem *commands = nullptr;
        QTRY_VERIFY((commands = view->named(QStringLiteral("指令"))));
        // The channel in force is marked in the list; the others are not.
        QQuickItem *chat = view->named(QStringLiteral("闲聊"));
        QVERIFY(chat);
        QVERIFY(chat->property("current").toBool());
        QVERIFY(chat->property("font").value<QFont>().bold());
        QVERIFY(!commands->property("current").toBool());
        QVERIFY(!commands->property("font").value<QFont>().bold());
        grab(QStringLiteral("logchat-channels.png"));
        view->click(commands);
        QTRY_COMPARE(field->property("placeholderText").toString(),
                     QStringLiteral("指令：输入命令"));
        QCOMPARE(f->preferences->getInt(LogAndChat::ChannelKey, -1), 3);
        grab(QStringLiteral("logchat-input.png"));

        view->click(field);
        for (const char *command : {"look", "hp"}) {
            typeText(window, command);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_COMPARE(lastSent(), QString::fromLatin1(command));
        }
        QTRY_VERIFY(history->isEnabled());
        view->click(history);
        QQuickItem *look = nullptr;
        QTRY_VERIFY((look = view->named(QStringLiteral("look"))));
        QQuickItem *hp = view->named(QStringLiteral("hp"));
        QVERIFY(hp);
        // Newest first.
        QTRY_VERIFY(hp->mapToScene({}).y() < look->mapToScene({}).y());
        grab(QStringLiteral("logchat-history.png"));
        view->click(look);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("look"));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(lastSent(), QStringLiteral("look"));

        // A channel set by the scene later still shows in the picker.
        lac->channelDropdown->setCurrentIndex(1);
        QTRY_COMPARE(view->named(QStringLiteral("频道"))->property("displayText").toString(),
                     QStringLiteral("门派"));
    }

    void markupInServerTextStaysText()
    {
        const QString text = QStringLiteral("<font color=red>红字</font> <img src=x>");
        f->feed(frames::text(text));
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = view->named(text)));
        // With the default format, Text detects markup by itself and would draw the font tag as
        // red text, so plain text has to be set explicitly.
        QCOMPARE(line->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void commandLineSendsOnEnterAndRecallsWithUp()
    {
        QQuickItem *field = view->named(QStringLiteral("命令"));
        QVERIFY(field);
        view->click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        typeText(window, "hello");
        QCOMPARE(lac->commandField->text(), QStringLiteral("hello"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(lastSent(), QStringLiteral("chat hello"));
        QCOMPARE(field->property("text").toString(), QString());

        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(field->property("text").toString(), QStringLiteral("hello"));
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(field->property("text").toString(), QString());

        // An empty line sends nothing, also from the send control.
        const qsizetype before = f->sent().size();
        view->clickNamed(QStringLiteral("发送"));
        QTest::keyClick(window, Qt::Key_Return);
        typeText(window, "east");
        lac->channelDropdown->setCurrentIndex(3);
        QQuickItem *channel = view->named(QStringLiteral("频道"));
        QVERIFY(channel);
        QCOMPARE(channel->property("displayText").toString(), QStringLiteral("指令"));
        view->clickNamed(QStringLiteral("发送"));
        QTRY_COMPARE(lastSent(), QStringLiteral("east"));
        QCOMPARE(f->sent().size(), before + 1);
        QVERIFY(field->hasActiveFocus());
    }

    void chatPanelWithUnreadCountAndTappableSender()
    {
        f->feed(chat("u42", "闲聊", "张三", "有人一起去华山吗？"));
        f->feed(chat("root", "系统", "", "服务器将于午时维护，请各位侠客提前下线。"));
        QTRY_VERIFY(view->named(QStringLiteral("未读聊天信息：2")));
        // Chat that arrives while the log is in front only raises the unread count; it does not
        // switch the view.
        QVERIFY(!list(QStringLiteral("聊天内容")));

        view->clickNamed(QStringLiteral("切换聊天"));
        QTRY_VERIFY(list(QStringLiteral("聊天内容")));
        QVERIFY(!list(QStringLiteral("日志内容")));
        QVERIFY(!view->named(QStringLiteral("未读聊天信息：2")));
        f->feed(chat("u7", "门派", "李四", "师兄，掌门找你。"));
        f->feed(
            chat("u9", "谣言", "王五", "听说华山脚下出现了一位神秘的剑客，剑法之快，无人能看清。"));

        // The system line has no sender control; a player's sender looks at them.
        QQuickItem *sender = nullptr;
        QTRY_VERIFY((sender = view->named(QStringLiteral("李四"))));
        QTRY_VERIFY(onScreen(sender, list(QStringLiteral("聊天内容"))));
        // A line with an empty sender is drawn without the colon that divides sender and message,
        // so it is found under its bare text alone.
        QVERIFY(view->named(QStringLiteral("：服务器将于午时维护，请各位侠客提前下线。")) ==
                nullptr);
        QVERIFY(view->named(QStringLiteral("服务器将于午时维护，请各位侠客提前下线。")));
        grab(QStringLiteral("logchat-chat.png"));
        view->click(sender);
        QTRY_COMPARE(lastSent(), QStringLiteral("look u7"));

        view->clickNamed(QStringLiteral("切换日志"));
        QTRY_VERIFY(list(QStringLiteral("日志内容")));
        QVERIFY(view->named(QStringLiteral("切换聊天")));
    }

    // Past its cap a hidden chat reuses its oldest entries for the newest; shown, its lines read
    // as their own entries, in order, and none shows an entry that went.
    void aHiddenChatPastItsCapShowsItsOwnLines()
    {
        const int lines = LogAndChat::ChatLimit + 30;
        for (int i = 0; i < lines; ++i)
            f->feed(chat("u42", "闲聊", "张三", QStringLiteral("第%1句").arg(i)));
        QTest::qWait(LogAndChat::ScrollDelayMs + 100);
        view->clickNamed(QStringLiteral("切换聊天"));
        QQuickItem *shown = nullptr;
        QTRY_VERIFY((shown = list(QStringLiteral("聊天内容"))));
        const auto line = [](int i) { return QStringLiteral("：第%1句").arg(i); };
        QQuickItem *newest = nullptr;
        QTRY_VERIFY((newest = view->named(line(lines - 1))) && onScreen(newest, shown));
        QQuickItem *before = view->named(line(lines - 2));
        QVERIFY(before && onScreen(before, shown));
        QVERIFY(before->mapToItem(shown, QPointF()).y() < newest->mapToItem(shown, QPointF()).y());
        QCOMPARE(lac->chatLines->childCount(), LogAndChat::ChatLimit);
        QVERIFY(view->itemsNamed(line(lines - LogAndChat::ChatLimit - 1)).isEmpty());
    }

    void aHiddenListCatchesUpWhenShown_data()
    {
        // A row is a test run of its own with a fresh rig, so the second does not start from the
        // panel the first one left open.
        QTest::addColumn<bool>("chatHidden");
        QTest::newRow("chat behind the log") << true;
        QTest::newRow("log behind the chat") << false;
    }
    void aHiddenListCatchesUpWhenShown()
    {
        // Lines that come while a list is hidden move nothing; shown again, it opens on the
        // newest, since the bar still stands at that end.
        QFETCH(bool, chatHidden);
        // The log is in front after init(), so only the case with the log hidden has to switch
        // first.
        if (!chatHidden)
            view->clickNamed(QStringLiteral("切换聊天"));
        for (int i = 0; i < 40; ++i) {
            const QString text = QStringLiteral("第%1句").arg(i);
            f->feed(chatHidden ? chat("u42", "闲聊", "张三", text) : frames::text(text));
        }
        // Lets the scroll delay run out while the list is still hidden, so the list cannot owe its
        // position to a scroll that was merely late.
        QTest::qWait(LogAndChat::ScrollDelayMs + 100);
        view->clickNamed(chatHidden ? QStringLiteral("切换聊天") : QStringLiteral("切换日志"));
        QQuickItem *shown = nullptr;
        QTRY_VERIFY(
            (shown = list(chatHidden ? QStringLiteral("聊天内容") : QStringLiteral("日志内容"))));
        const QString newest = chatHidden ? QStringLiteral("：第39句") : QStringLiteral("第39句");
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = view->named(newest)) && onScreen(line, shown));
        QTRY_VERIFY(shown->property("atYEnd").toBool());
        QCOMPARE((chatHidden ? lac->chatScrollBar : lac->logScrollBar)->value(), 0.0);
    }

    void functionButtonsOnlyInTheRoomView()
    {
        QVERIFY(!view->named(QStringLiteral("观察")));
        f->client->home()->roomView->show();
        QQuickItem *look = nullptr;
        QTRY_VERIFY((look = view->named(QStringLiteral("观察"))));
        f->feed(frames::text(QStringLiteral("你来到了扬州城的中央广场。")));
        f->feed(chat("u42", "闲聊", "张三", "有人吗？"));
        QTRY_VERIFY(view->named(QStringLiteral("未读聊天信息：1")));
        grab(QStringLiteral("logchat-room.png"));
        view->click(look);
        QTRY_COMPARE(lastSent(), QStringLiteral("look"));
        f->client->home()->roomView->hide();
        QTRY_VERIFY(!view->named(QStringLiteral("观察")));
    }
};

// Creates the application object and runs the private slots as tests. The generated moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLogViews)
#include "tst_logviews.moc"
