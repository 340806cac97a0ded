// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SendToServer.h"
#include "settings/Appearance.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"
#include "world/AlertDialog.h"
#include "world/WorldMapGrid.h"
#include "world/WorldMapPage.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced from the executable; otherwise the linker
// may drop it and the module's types are missing when the QML is loaded.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

using Reach = MainWindowFixture::Reach;

// Builds one entry of a "new_map" message. All three members are written even for plain ground,
// where name and cmd go out as empty strings. Status 1 goes with a name and a command, which makes
// the cell a tappable place.
QJsonObject cell(int status, const QString &name = {}, const QString &cmd = {})
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("name"), name},
            {QStringLiteral("cmd"), cmd}};
}

// A small town: a road between places, water and hills around.
QJsonArray town()
{
    const int columns = world::WorldMapPage::ColumnCount;
    QJsonArray cells;
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < columns; ++col) {
            int kind = 0;
            if (row == 3 || row == 9)
                kind = 2;
            else if (col == 5 || col == 12)
                kind = 3;
            else if (row < 2 && col > 14)
                kind = 8;
            else if (row > 11)
                kind = 7;
            else if (col < 2)
                kind = 9;
            else if (row - col == 0)
                kind = 4;
            if ((row == 3 || row == 9) && (col == 5 || col == 12))
                cells.append(
                    cell(1, row == 3 ? (col == 5 ? "扬州" : "客栈") : (col == 5 ? "武馆" : "渡口"),
                         QStringLiteral("goto %1-%2").arg(row).arg(col)));
            else
                cells.append(cell(kind));
        }
    }
    return cells;
}

} // namespace

// The world map and the alert in the real window: what the player sees and taps reaches the
// scene and the server.
class TestMapAlertViews : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, and so before any WindowRig is built.
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // The rig owns the client and the window; the three raw pointers set below only borrow
        // from it. They are valid from here until cleanup() resets the rig, and must be set again
        // for each test.
        m_rig = std::make_unique<WindowRig>();
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
        m_window = m_view->window();
        m_fixture->enterHome();
        // The start-up text covers the screen until it is closed.
        m_rig->closePopups();
        // A popup left open would lie over the map or the alert and take the clicks meant for
        // them.
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
        // Throws away what was sent while entering the home page, so that the first comparison in
        // a test sees only the commands that test caused.
        sentSinceLastCheck();
    }

    void cleanup()
    {
        // The rig goes first, so that QML warnings raised while the window and its items are torn
        // down also fail the test.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void placeOnTheMapIsTapped()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QAccessibleInterface *place = nullptr;
        QTRY_VERIFY((place = m_view->elementNamed(QStringLiteral("客栈"))));
        QCOMPARE(place->role(), QAccessible::Button);
        QVERIFY(m_view->named(QStringLiteral("关闭")));
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/worldmap.png"));

        // Held down it shows pressed; let go on it, it goes there.
        const QRectF rect = m_view->sceneRect(place);
        const QPoint corner = (rect.topLeft() + QPointF(6, 6)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, {}, rect.center().toPoint());
        QVERIFY(MainWindowFixture::settle(m_window));
        QCOMPARE(m_window->grabWindow().pixelColor(corner), mapGrid()->placePressedColor());
        QVERIFY(sentSinceLastCheck().isEmpty());
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, rect.center().toPoint());
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("goto 3-12")});
        QVERIFY(!map()->node()->shown());
        QCOMPARE(map()->cells->childCount(), 0);
        QTRY_VERIFY(m_view->elementsNamed(QStringLiteral("客栈"), Reach::Anywhere).isEmpty());
    }

    // A screen reader presses a place as a tap does, wherever the view stands.
    void placeIsPressedByAssistiveTechnology()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QAccessibleInterface *place = nullptr;
        QTRY_VERIFY((place = m_view->elementNamed(QStringLiteral("渡口"), Reach::Anywhere)));
        QVERIFY(place->actionInterface());
        QCOMPARE(place->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        place->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("goto 9-12")});
        QVERIFY(!map()->node()->shown());
        QCOMPARE(map()->cells->childCount(), 0);
    }

    // Tab walks the places in their order and Enter goes to the one it is on.
    void keyboardWalksThePlaces()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QTRY_VERIFY(m_view->elementNamed(QStringLiteral("扬州")));
        world::WorldMapGrid *grid = mapGrid();
        QVERIFY(grid);
        grid->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasActiveFocus());
        QCOMPARE(grid->placeName(grid->currentPlace()), QStringLiteral("扬州"));
        QTest::keyClick(m_window, Qt::Key_Tab);
        QCOMPARE(grid->placeName(grid->currentPlace()), QStringLiteral("客栈"));
        QTest::keyClick(m_window, Qt::Key_Backtab);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QCOMPARE(grid->placeName(grid->currentPlace()), QStringLiteral("武馆"));
        QVERIFY(MainWindowFixture::settle(m_window));
        m_view->grab(QStringLiteral("/tmp/worldmap-keyboard.png"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("goto 9-5")});
        QVERIFY(!map()->node()->shown());
    }

    void closeControlClosesTheMap()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = m_view->named(QStringLiteral("关闭"))));
        m_view->click(close);
        QTRY_VERIFY(!map()->node()->shown());
        QCOMPARE(map()->cells->childCount(), 0);
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("地图")).isEmpty());
        QVERIFY(m_view->elementsNamed(QStringLiteral("扬州"), Reach::Anywhere).isEmpty());
    }

    void secondMapWhileOpenIsDrawn()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QTRY_VERIFY(m_view->elementNamed(QStringLiteral("扬州")));
        m_fixture->feed(frames::game(
            QStringLiteral("new_map"),
            frames::compact(QJsonArray{cell(1, QStringLiteral("天涯海角"), "goto end")})));
        // The new place is the first cell of the last row: the left and bottom end.
        map()->horizontalScrollBar->setValue(0);
        map()->verticalScrollBar->setValue(0);
        QAccessibleInterface *place = nullptr;
        QTRY_VERIFY((place = m_view->elementNamed(QStringLiteral("天涯海角"))));
        // It is read as a part of the map.
        bool inTheMap = false;
        for (QAccessibleInterface *up = place->parent(); up && !inTheMap; up = up->parent())
            inTheMap = up->text(QAccessible::Name) == QStringLiteral("地图");
        QVERIFY(inTheMap);
        QTest::qWait(50);
        const QImage shown = m_window->grabWindow();
        const QPoint inside = (m_view->sceneRect(place).topLeft() + QPointF(6, 6)).toPoint();
        QCOMPARE(shown.pixelColor(inside), mapGrid()->placeColor());
        m_view->clickElement(place);
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("goto end")});
    }

    // A map of a few cells draws only the cells it has and opens with all of them in the middle.
    void smallMapShowsWholeInTheMiddle()
    {
        const QJsonArray cells{cell(0), cell(1, QStringLiteral("华山"), "goto huashan"),
                               cell(2), cell(1, QStringLiteral("少林寺"), "goto shaolin"),
                               cell(9), cell(0)};
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(cells)));
        QQuickItem *pan = nullptr;
        QTRY_VERIFY((pan = m_view->named(QStringLiteral("地图"))));
        QTRY_VERIFY(m_view->elementNamed(QStringLiteral("少林寺")));
        QCOMPARE(pan->property("contentWidth").toReal(), 6.0 * world::WorldMapPage::CellSize);
        QCOMPARE(pan->property("contentHeight").toReal(), 1.0 * world::WorldMapPage::CellSize);
        const QRectF viewport = pan->mapRectToScene(QRectF(0, 0, pan->width(), pan->height()));
        QRectF drawn;
        for (const char *name : {"华山", "少林寺"}) {
            QAccessibleInterface *place = m_view->elementNamed(QString::fromUtf8(name));
            QVERIFY2(place, name);
            const QRectF rect = m_view->sceneRect(place);
            QVERIFY2(viewport.contains(rect), name);
            drawn |= rect;
        }
        // Cells 1 and 3 of six: their span is centred on the viewport's middle, one cell left.
        QVERIFY(qAbs(drawn.center().x() + world::WorldMapPage::CellSize / 2.0 -
                     viewport.center().x()) <= 1);
        QVERIFY(qAbs(drawn.center().y() - viewport.center().y()) <= 1);
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/worldmap-small.png"));

        // A finger's tap, as on a phone.
        const QPoint centre =
            m_view->sceneRect(m_view->elementNamed(QStringLiteral("少林寺"))).center().toPoint();
        QPointingDevice *touch = QTest::createTouchDevice();
        QTest::touchEvent(m_window, touch).press(0, centre, m_window);
        QTest::touchEvent(m_window, touch).release(0, centre, m_window);
        QStringList sent;
        QTRY_VERIFY(!(sent += sentSinceLastCheck()).isEmpty());
        QTest::qWait(50);
        sent += sentSinceLastCheck();
        QCOMPARE(sent, QStringList{QStringLiteral("goto shaolin")});
    }

    // Ctrl+wheel, the buttons and a pinch zoom between 50% and 200%; a plain wheel still pans.
    void mapZooms()
    {
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QQuickItem *pan = nullptr;
        QTRY_VERIFY((pan = m_view->named(QStringLiteral("地图"))));
        QTRY_VERIFY(m_view->elementNamed(QStringLiteral("客栈")));
        // As drawn, whether or not the zoom keeps it in view.
        const auto placeWidth = [this] { return placeOnScreen(QStringLiteral("客栈")).width(); };
        const auto zoomShown = [this](int percent) {
            return m_view->named(QStringLiteral("缩放 %1%").arg(percent)) != nullptr;
        };
        QVERIFY(zoomShown(100));
        const QPointF centre = pan->mapToScene(QPointF(pan->width() / 2, pan->height() / 2));
        const auto wheel = [&](int steps, Qt::KeyboardModifiers modifiers) {
            for (int i = 0; i < qAbs(steps); ++i) {
                QWheelEvent event(centre, m_window->mapToGlobal(centre), QPoint(),
                                  QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, modifiers,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(m_window, &event);
            }
        };

        wheel(1, Qt::ControlModifier);
        QTRY_VERIFY(zoomShown(125));
        wheel(10, Qt::ControlModifier);
        QTRY_VERIFY(zoomShown(200));
        QTRY_COMPARE(placeWidth(), 2.0 * world::WorldMapPage::CellSize);
        QVERIFY(!m_view->named(QStringLiteral("放大"))->isEnabled());
        m_view->clickNamed(QStringLiteral("缩小"));
        QTRY_VERIFY(zoomShown(160));
        wheel(-20, Qt::ControlModifier);
        QTRY_VERIFY(zoomShown(50));
        QTRY_COMPARE(placeWidth(), 0.5 * world::WorldMapPage::CellSize);
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/worldmap-zoom50.png"));
        m_view->clickNamed(QStringLiteral("放大"));
        QTRY_VERIFY(zoomShown(63));

        // Without Ctrl the wheel pans and leaves the size.
        m_view->clickNamed(QStringLiteral("放大"));
        m_view->clickNamed(QStringLiteral("放大"));
        m_view->clickNamed(QStringLiteral("放大"));
        QTRY_VERIFY(zoomShown(122));
        const qreal before = pan->property("contentY").toReal();
        wheel(-1, Qt::NoModifier);
        QTRY_VERIFY(pan->property("contentY").toReal() != before);
        QVERIFY(zoomShown(122));

        // Two fingers moving apart zoom in (once the wheel's scrolling has come to rest: a touch
        // on a moving map only stops it).
        QTRY_VERIFY(!pan->property("moving").toBool());
        QPointingDevice *touch = QTest::createTouchDevice();
        const QPoint a = (centre - QPointF(40, 0)).toPoint();
        const QPoint b = (centre + QPointF(40, 0)).toPoint();
        QTest::touchEvent(m_window, touch).press(0, a, m_window).press(1, b, m_window);
        // Spaced like the frames of a real gesture.
        for (int step = 1; step <= 8; ++step) {
            QTest::qWait(16);
            QTest::touchEvent(m_window, touch)
                .move(0, a - QPoint(10 * step, 0), m_window)
                .move(1, b + QPoint(10 * step, 0), m_window);
        }
        QTest::touchEvent(m_window, touch)
            .release(0, a - QPoint(80, 0), m_window)
            .release(1, b + QPoint(80, 0), m_window);
        QQuickItem *mapView = pan;
        while (mapView && !mapView->property("zoom").isValid())
            mapView = mapView->parentItem();
        QVERIFY(mapView);
        // From 122%; the fingers end three times as far apart as they started.
        QTRY_VERIFY(mapView->property("zoom").toReal() > 1.4);

        // The next opening starts at full size again.
        map()->close();
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QTRY_VERIFY(zoomShown(100));
    }

    // The map is painted again in the other theme's colours when the player switches.
    void mapFollowsTheTheme()
    {
        m_fixture->client->appearance()->setTheme(settings::Appearance::Light);
        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QAccessibleInterface *place = nullptr;
        QTRY_VERIFY((place = m_view->elementNamed(QStringLiteral("客栈"))));
        const QPoint corner = (m_view->sceneRect(place).topLeft() + QPointF(6, 6)).toPoint();
        const auto drawn = [&] { return m_window->grabWindow().pixelColor(corner); };
        const QColor light = mapGrid()->placeColor();
        QTRY_COMPARE(drawn(), light);

        m_fixture->client->appearance()->setTheme(settings::Appearance::Dark);
        QTRY_VERIFY(mapGrid()->placeColor() != light);
        QTRY_COMPARE(drawn(), mapGrid()->placeColor());
    }

    // At the smallest and the largest text, upright and sideways: the map opens at full size,
    // where a place is a touch target at the player's text size, drawn in the theme's colours.
    void mapAtTextSizesAndWindowShapes_data()
    {
        QTest::addColumn<int>("textPercent");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small upright") << 85 << QSize(390, 844);
        QTest::newRow("largest upright") << 150 << QSize(390, 844);
        QTest::newRow("small sideways") << 85 << QSize(844, 390);
        QTest::newRow("largest sideways") << 150 << QSize(844, 390);
    }
    void mapAtTextSizesAndWindowShapes()
    {
        QFETCH(int, textPercent);
        QFETCH(QSize, size);
        m_rig.reset();
        m_rig = std::make_unique<WindowRig>(MainWindowFixture::Options{.size = size});
        m_rig->f.preferences->setInt(QStringLiteral("textSize"), textPercent);
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
        m_window = m_view->window();
        m_fixture->enterHome();
        m_rig->closePopups();
        sentSinceLastCheck();

        m_fixture->feed(frames::game(QStringLiteral("new_map"), frames::compact(town())));
        QAccessibleInterface *place = nullptr;
        QTRY_VERIFY((place = m_view->elementNamed(QStringLiteral("客栈"), Reach::Anywhere)));
        const qreal fullSize = world::WorldMapPage::CellSize * std::max(1.0, textPercent / 100.0);
        QCOMPARE(placeOnScreen(QStringLiteral("客栈")).size(), QSizeF(fullSize, fullSize));
        // The title shows, and the zoom is told (beside the buttons, or by them when the title
        // needs the room).
        QQuickItem *title = m_view->named(QStringLiteral("江湖地图"));
        QVERIFY(title);
        // Room for two characters at least (one and the ellipsis).
        QVERIFY(title->width() >= 2 * title->property("font").value<QFont>().pixelSize());
        const QString zoom = QStringLiteral("缩放 %1%").arg(std::max(100, textPercent));
        QQuickItem *zoomIn = m_view->named(QStringLiteral("放大"));
        QVERIFY(zoomIn);
        const QQmlProperty told(zoomIn, QStringLiteral("Accessible.description"),
                                qmlContext(zoomIn));
        QTRY_VERIFY(m_view->named(zoom) || told.read().toString() == zoom);
        QVERIFY(MainWindowFixture::settle(m_window));
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        m_view->grab(QStringLiteral("/tmp/worldmap-%1.png").arg(row));

        // Brought into the middle of the view: its fill is the theme's accent.
        QQuickItem *pan = m_view->named(QStringLiteral("地图"));
        QVERIFY(pan);
        const QPointF offset = placeOnScreen(QStringLiteral("客栈")).center() -
                               pan->mapToScene(QPointF(pan->width() / 2, pan->height() / 2));
        pan->setProperty("contentX", pan->property("contentX").toReal() + offset.x());
        pan->setProperty("contentY", pan->property("contentY").toReal() + offset.y());
        QAccessibleInterface *shown = nullptr;
        QTRY_VERIFY((shown = m_view->elementNamed(QStringLiteral("客栈"))));
        QVERIFY(MainWindowFixture::settle(m_window));
        const QImage image = m_window->grabWindow();
        const QRectF rect = m_view->sceneRect(shown);
        const qreal ratio = image.devicePixelRatio();
        const QPoint inside = ((rect.topLeft() + QPointF(6, 6)) * ratio).toPoint();
        QCOMPARE(image.pixelColor(inside), mapGrid()->placeColor());
        m_view->clickElement(shown);
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("goto 3-12")});
    }

    // Only the part on screen is painted, every place is there for a screen reader, the view
    // opens on the middle, and opening and closing stay quick with the view on screen.
    void largeMapStaysLight()
    {
        QJsonArray cells;
        for (int i = 0; i < 10000; ++i)
            cells.append(
                i % 7 == 1 ? cell(1, QStringLiteral("地%1").arg(i), QStringLiteral("go %1").arg(i))
                           : cell(i % 10 == 1 ? 0 : i % 10));
        const QString message = frames::game(QStringLiteral("new_map"), frames::compact(cells));
        QElapsedTimer timer;
        timer.start();
        m_fixture->feed(message);
        const qint64 fed = timer.elapsed();
        // The first frame after the message already shows the map. (The view follows the scene
        // in that frame's polish, so the grid is looked for once it is drawn.)
        world::WorldMapGrid *grid = nullptr;
        int paintedByFirstFrame = -1;
        const QMetaObject::Connection first =
            connect(m_window, &QQuickWindow::frameSwapped, this, [&] {
                if (paintedByFirstFrame < 0) {
                    grid = mapGrid();
                    paintedByFirstFrame = grid ? grid->tilesPainted() : 0;
                }
            });
        // Row 250 of 500 is in the middle of the screen, and drawn in the next frame.
        QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
        while ((!m_view->elementNamed(QStringLiteral("地5013")) || frames.isEmpty()) &&
               timer.elapsed() < 5000)
            frames.wait(100);
        const qint64 shown = timer.elapsed();
        QVERIFY(m_view->elementNamed(QStringLiteral("地5013")));

        disconnect(first);
        QVERIFY(grid);
        QVERIFY(paintedByFirstFrame > 0);
        QQuickItem *pan = m_view->named(QStringLiteral("地图"));
        QVERIFY(pan);
        // Since the view was made, with the map's first opening.
        const int painted = grid->tilesPainted();
        const qreal rangeX = pan->property("contentWidth").toReal() - pan->width();
        const qreal rangeY = pan->property("contentHeight").toReal() - pan->height();
        QCOMPARE(pan->property("contentHeight").toReal(), 500.0 * world::WorldMapPage::CellSize);
        QVERIFY(rangeX > 0);
        QVERIFY(qAbs(pan->property("contentX").toReal() - rangeX / 2) <= 1);
        QVERIFY(qAbs(pan->property("contentY").toReal() - rangeY / 2) <= 1);
        QVERIFY(MainWindowFixture::settle(m_window));
        m_view->grab(QStringLiteral("/tmp/worldmap-large.png"));
        // The view covers a few tiles of the 400 the map has.
        QVERIFY2(painted > 0 && painted < 40, qPrintable(QStringLiteral("%1 tiles").arg(painted)));
        // Far places are not on screen, and a screen reader reaches them all the same.
        QVERIFY(!m_view->elementNamed(QStringLiteral("地1")));
        QVERIFY(m_view->elementNamed(QStringLiteral("地1"), Reach::Anywhere));
        QVERIFY(m_view->elementNamed(QStringLiteral("地9997"), Reach::Anywhere));

        // Dragging pans both ways at once; the grid paints what comes into view.
        const QPointF start(pan->property("contentX").toReal(), pan->property("contentY").toReal());
        const QPoint from = pan->mapToScene(QPointF(pan->width() / 2, pan->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_window, from - QPoint(15 * step, 15 * step), 16);
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, from - QPoint(150, 150), 16);
        QTRY_VERIFY(!pan->property("moving").toBool());
        QVERIFY(pan->property("contentX").toReal() > start.x() + 100);
        QVERIFY(pan->property("contentY").toReal() > start.y() + 100);
        QCOMPARE(grid->visibleArea().top() * grid->scale(), pan->property("contentY").toReal());
        QVERIFY(sentSinceLastCheck().isEmpty());

        // A finger that starts on a place and drags pans too, and goes nowhere.
        QAccessibleInterface *under = nullptr;
        for (int i = 1; i < 10000 && !under; i += 7)
            under = m_view->elementNamed(QStringLiteral("地%1").arg(i));
        QVERIFY(under);
        const QPoint on = m_view->sceneRect(under).center().toPoint();
        const qreal before = pan->property("contentY").toReal();
        QPointingDevice *touch = QTest::createTouchDevice();
        QTest::touchEvent(m_window, touch).press(0, on, m_window);
        for (int step = 1; step <= 10; ++step) {
            QTest::qWait(16);
            QTest::touchEvent(m_window, touch).move(0, on - QPoint(0, 15 * step), m_window);
        }
        QTest::touchEvent(m_window, touch).release(0, on - QPoint(0, 150), m_window);
        QTRY_VERIFY(!pan->property("moving").toBool());
        QVERIFY(pan->property("contentY").toReal() > before + 100);
        QTest::qWait(50);
        QVERIFY(sentSinceLastCheck().isEmpty());

        // The top end shows the first row (its middle columns) and no longer the middle.
        map()->verticalScrollBar->setValue(1);
        QTRY_VERIFY(m_view->elementNamed(QStringLiteral("地8")));
        QVERIFY(!m_view->elementNamed(QStringLiteral("地5013")));

        timer.restart();
        map()->close();
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("地图")).isEmpty());
        const qint64 closed = timer.elapsed();
        QVERIFY(m_view->elementsNamed(QStringLiteral("地1"), Reach::Anywhere).isEmpty());
        qInfo("10000 cells: handled in %lld ms, middle drawn after %lld ms with %d tiles painted, "
              "closed in %lld ms",
              fed, shown, painted, closed);
        QVERIFY2(shown < 1000, "showing a full map took a second or more");
        QVERIFY2(closed < 1000, "closing a full map took a second or more");
    }

    void alertWithChoicesAndInput()
    {
        const QString title = QStringLiteral("<b>当铺掌柜</b>打量着你：\n“客官要当几件？”");
        m_fixture->feed(frames::game(
            QStringLiteral("alert"),
            frames::compact(QJsonObject{
                {"type", "3"},
                {"title", title},
                {"cmds", "pawn $text"},
                {"buttonData", QJsonArray{QJsonObject{{"text", "全部当掉"}, {"cmds", "pawn all"}},
                                          QJsonObject{{"text", "看看货"}, {"cmds", "list"}},
                                          QJsonObject{{"text", "告辞"}, {"cmds", "leave"}}}}})));

        // The server's markup stays visible as typed.
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = m_view->named(title)));
        QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
        // The choices are a view that makes its delegates when it is next laid out.
        for (const char *name : {"全部当掉", "看看货", "告辞", "确定", "关闭"})
            QTRY_VERIFY2(m_view->named(QString::fromUtf8(name)), name);
        QQuickItem *input = m_view->named(QStringLiteral("输入"));
        QVERIFY(input);

        m_view->click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char key : {'3', ' ', 'j', 'i', 'a', 'n'})
            QTest::keyClick(m_window, key);
        QCOMPARE(alert()->input->text(), QStringLiteral("3 jian"));
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/alert.png"));

        m_view->clickNamed(QStringLiteral("确定"));
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("pawn 3 jian")});
        QVERIFY(!alert()->node()->shown());
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("确定")).isEmpty());
        QCOMPARE(alert()->input->text(), QString());
    }

    // The inn's count: the field has the focus at once and takes digits only.
    void countInputTakesTheFocusAndDigitsOnly()
    {
        m_fixture->feed(frames::game(QStringLiteral("alert"),
                                     frames::compact(QJsonObject{{"type", "1"},
                                                                 {"title", "客官要住几晚？"},
                                                                 {"cmds", "inn $text"},
                                                                 {"input", "digits"}})));
        QQuickItem *input = nullptr;
        QTRY_VERIFY((input = m_view->named(QStringLiteral("输入"))));
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char key : {'2', 'x', ' ', '-', '1'})
            QTest::keyClick(m_window, key);
        QCOMPARE(alert()->input->text(), QStringLiteral("21"));
        m_view->clickNamed(QStringLiteral("确定"));
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("inn 21")});
        QVERIFY(!alert()->node()->shown());

        // The next alert's input takes any text again, and the focus too.
        m_fixture->feed(
            frames::game(QStringLiteral("alert"),
                         frames::compact(QJsonObject{
                             {"type", "1"}, {"title", "口令？"}, {"cmds", "say $text"}})));
        QTRY_VERIFY((input = m_view->named(QStringLiteral("输入"))) && input->hasActiveFocus());
        for (const char key : {'a', '1'})
            QTest::keyClick(m_window, key);
        QCOMPARE(alert()->input->text(), QStringLiteral("a1"));
    }

    void alertChoiceIsTapped()
    {
        m_fixture->feed(frames::game(
            QStringLiteral("alert"),
            frames::compact(QJsonObject{
                {"type", "2"},
                {"title", "拜入少林？"},
                {"buttonData", QJsonArray{QJsonObject{{"text", "拜师"}, {"cmds", "bai 玄慈"}},
                                          QJsonObject{{"text", "离开"}, {"cmds", "leave"}}}}})));
        QQuickItem *choice = nullptr;
        QTRY_VERIFY((choice = m_view->named(QStringLiteral("拜师"))));
        QVERIFY(m_view->itemsNamed(QStringLiteral("输入")).isEmpty());
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/alert-choices.png"));

        m_view->click(choice);
        QCOMPARE(sentSinceLastCheck(), QStringList{QStringLiteral("bai 玄慈")});
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("离开")).isEmpty());
        QCOMPARE(alert()->choiceGroup->childCount(), 0);
    }

    // A long text scrolls inside the card; the input and every control stay within the window.
    void longAlertKeepsItsControlsOnScreen()
    {
        QJsonArray choices;
        for (int i = 0; i < 12; ++i)
            choices.append(QJsonObject{{"text", QStringLiteral("选项%1").arg(i)},
                                       {"cmds", QStringLiteral("pick %1").arg(i)}});
        // Five characters repeated 300 times, 1500 in all, together with twelve choices: enough to
        // push the controls out of the window if the card simply grew with its content.
        const QString title = QStringLiteral("江湖路远，").repeated(300);
        m_fixture->feed(frames::game(
            QStringLiteral("alert"),
            frames::compact(QJsonObject{
                {"type", "3"}, {"title", title}, {"cmds", "x $text"}, {"buttonData", choices}})));
        QTRY_VERIFY(m_view->named(title));
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/alert-long.png"));
        const QRectF window(0, 0, m_window->width(), m_window->height());
        for (const char *name : {"选项0", "确定", "关闭", "输入"}) {
            QQuickItem *item = m_view->named(QString::fromUtf8(name));
            QVERIFY2(item, name);
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The height is checked too, because a control squeezed almost flat would still lie
            // inside the window but could not be used. Of the choices only the first is looked at.
            QVERIFY2(window.contains(box) && box.height() > 20, name);
        }
    }

    // An alert with more choices than it keeps says how many it left out, on screen.
    void alertBeyondItsChoiceCapSaysSo()
    {
        QJsonArray choices;
        const int sent = world::AlertDialog::MaxChoices + 10;
        for (int i = 0; i < sent; ++i)
            choices.append(QJsonObject{{"text", QStringLiteral("选项%1").arg(i)},
                                       {"cmds", QStringLiteral("pick %1").arg(i)}});
        m_fixture->feed(
            frames::game(QStringLiteral("alert"),
                         frames::compact(QJsonObject{
                             {"type", "2"}, {"title", "选吧"}, {"buttonData", choices}})));
        QTRY_VERIFY(m_view->named(QStringLiteral("还有 10 项未显示")));
        QCOMPARE(alert()->choiceGroup->childCount(), world::AlertDialog::MaxChoices);
        QQuickItem *note = m_view->named(QStringLiteral("还有 10 项未显示"));
        const QRectF box = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
        QVERIFY(QRectF(0, 0, m_window->width(), m_window->height()).contains(box));
        QVERIFY(note->isVisible() && box.height() > 10);
    }

    void textOnlyAlertClosesByItsControl()
    {
        m_fixture->feed(
            frames::game(QStringLiteral("alert"),
                         frames::compact(QJsonObject{{"type", "4"}, {"title", "你被点了穴道。"}})));
        QTRY_VERIFY(m_view->named(QStringLiteral("你被点了穴道。")));
        QVERIFY(m_view->itemsNamed(QStringLiteral("输入")).isEmpty());
        m_view->clickNamed(QStringLiteral("关闭"));
        QTRY_VERIFY(!alert()->node()->shown());
        // Closing an alert must not send anything, not even an empty command.
        QCOMPARE(sentSinceLastCheck(), QStringList{});
    }

private:
    QStringList sentSinceLastCheck() { return m_fixture->sentSinceLastCheck(); }

    world::WorldMapPage *map() const
    {
        return m_fixture->client->home()->worldMapPage->component<world::WorldMapPage>();
    }
    // The map's grid in the window.
    world::WorldMapGrid *mapGrid() const
    {
        QList<QQuickItem *> items{m_window->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (auto *grid = qobject_cast<world::WorldMapGrid *>(item))
                return grid;
            items += item->childItems();
        }
        return nullptr;
    }
    // Where the grid draws the place of that name, in the window.
    QRectF placeOnScreen(const QString &name) const
    {
        world::WorldMapGrid *grid = mapGrid();
        for (int place = 0; grid && place < grid->placeCount(); ++place) {
            if (grid->placeName(place) == name)
                return grid->mapRectToScene(grid->placeRect(place));
        }
        return {};
    }
    world::AlertDialog *alert() const
    {
        return m_fixture->client->home()->alertPage->component<world::AlertDialog>();
    }

    // Owns everything the pointers below refer to.
    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *m_fixture = nullptr;
    MainWindowFixture *m_view = nullptr;
    QQuickWindow *m_window = nullptr;
};

// The tests show a window, so the application object made here has to be a GUI one, unlike a test
// of plain data.
QTEST_MAIN(TestMapAlertViews)
#include "tst_mapalertviews.moc"
