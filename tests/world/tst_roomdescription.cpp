// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/PopupLayer.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Runs the real window to check that a scrolled description does not pass its position on to the
// next room. The test finds the text item by its content, climbs to the flickable around it,
// scrolls that to the end and then enters a second room whose text is just as long.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// The place name is in each of the forty lines, so two rooms never share a text.
QString longDescription(const QString &place)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(
            QStringLiteral("%1的第%2段：青石板路被往来的脚步磨得发亮。").arg(place).arg(i));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The room description in the real window.
class TestRoomDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    // A long description read down to its end does not leave the next room's scrolled.
    void newRoomStartsAtTheTop()
    {
        WindowRig rig;
        QVERIFY(rig.start());
        ClientFixture &f = rig.f;
        MainWindowFixture &view = rig.view;
        rig.closePopups();
        f.enterHome();
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(frames::game(QStringLiteral("mapName"), QStringLiteral("扬州广场")));
        f.feed(
            frames::game(QStringLiteral("mapInfo"), longDescription(QStringLiteral("扬州广场"))));

        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = view.named(longDescription(QStringLiteral("扬州广场")))));
        // A flickable puts its children into a content item, so it is the grandparent of the text.
        QQuickItem *flick = text->parentItem() ? text->parentItem()->parentItem() : nullptr;
        QVERIFY(flick && flick->inherits("QQuickFlickable"));
        QTRY_VERIFY(flick->property("contentHeight").toReal() > 2 * flick->height());
        // The furthest scroll position: content 900 high in a view of 300 would end at 600.
        const qreal end = flick->property("contentHeight").toReal() - flick->height();
        flick->setProperty("contentY", end);
        // Without a real scroll here the final check for 0 would prove nothing.
        QCOMPARE(flick->property("contentY").toReal(), end);

        f.feed(frames::game(QStringLiteral("mapName"), QStringLiteral("醉仙楼")));
        f.feed(frames::game(QStringLiteral("mapInfo"), longDescription(QStringLiteral("醉仙楼"))));
        QTRY_VERIFY(view.named(longDescription(QStringLiteral("醉仙楼"))));
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
        QVERIFY_NO_QML_WARNINGS();
    }
};

QTEST_MAIN(TestRoomDescription)
#include "tst_roomdescription.moc"
