// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Client.h"

#include <QGuiApplication>
#include <QIcon>
#include <QtTest>

// What the desktop knows the running client by: the build's one application id and version, and
// the window icon drawn from the installed icon.
class TestAppIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopFileNameIsTheAppId();
    void versionIsTheProjectVersion();
    void windowIcon_data();
    void windowIcon();
};

void TestAppIdentity::initTestCase()
{
    Client::styleApplication();
}

void TestAppIdentity::desktopFileNameIsTheAppId()
{
    // Also the Wayland app id, which must match the installed <id>.desktop.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(JIANGHU_APP_ID));
}

void TestAppIdentity::versionIsTheProjectVersion()
{
    QCOMPARE(Client::version(), QStringLiteral(JIANGHU_VERSION));
    QCOMPARE(QGuiApplication::applicationVersion(), QStringLiteral(JIANGHU_VERSION));
}

void TestAppIdentity::windowIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestAppIdentity::windowIcon()
{
    QFETCH(int, size);
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // The built-in copy is the installed PNG of that size, pixel for pixel.
    const QImage installed(QStringLiteral(JIANGHU_ICON_DIR "/%1/jianghu.png").arg(size));
    QVERIFY(!installed.isNull());
    // Compared premultiplied: the pixmap holds them so, and the round trip back is lossy.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestAppIdentity)
#include "tst_appidentity.moc"
