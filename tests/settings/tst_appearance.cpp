// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "settings/Appearance.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/PopupLayer.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Checks the appearance settings in two ways: as an object on a throwaway preferences file, and
// through the settings page of a loaded window. The first tests fill or read the store directly
// and compare the object's index, scale, theme and darkness. The last one clicks through the page
// and reads fonts, colours and stored values back. The store is rebuilt for each test, while the
// application palette and the QML warning list are shared by the whole process, so init and
// cleanup reset them. Functions ending in _data supply the rows for the test of the same name.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {
const QString textSizeKey = QStringLiteral("textSize");
const QString themeKey = QStringLiteral("theme");
} // namespace

// The text size and theme choices: stored, read back with safe defaults, following the platform
// when asked, and applied to the open window at once.
class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // Warnings collect across the process; without this, one from an earlier test would fail
        // this one in cleanup.
        QmlWarnings::clear();
        QVERIFY(m_dir.isValid());
        m_preferences =
            std::make_unique<core::Preferences>(m_dir.filePath(QStringLiteral("prefs.ini")));
    }

    void cleanup()
    {
        // The store is let go before its file is removed, so the next test starts with no keys.
        m_preferences.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.ini")));
        // A failed comparison returns from a test early, so the palette test may not have reached
        // its own reset. A dark palette left behind would upset later checks that expect a light
        // start.
        QGuiApplication::setPalette(QPalette());
        QVERIFY_NO_QML_WARNINGS();
    }

    void storedChoicesAreReadBack_data()
    {
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<QString>("storedTheme");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<double>("scale");
        QTest::addColumn<settings::Appearance::Theme>("theme");

        // A null QString means the key is not written at all, which gives index 1 at scale 1.0 and
        // the System theme.
        QTest::newRow("nothing stored")
            << QString() << QString() << 1 << 1.0 << settings::Appearance::System;
        QTest::newRow("small, light") << "85"
                                      << "light" << 0 << 0.85 << settings::Appearance::Light;
        QTest::newRow("largest, dark") << "150"
                                       << "dark" << 4 << 1.5 << settings::Appearance::Dark;
        QTest::newRow("following the system")
            << "115"
            << "system" << 2 << 1.15 << settings::Appearance::System;
        // 120 lies close to the step 115 but is not rounded to it: the result is the default index
        // 1, not 2. The unknown theme name falls back to System in the same way.
        QTest::newRow("a size that is no step")
            << "120"
            << "night" << 1 << 1.0 << settings::Appearance::System;
        // Theme names are matched by case: "dark" above gives Dark, while "Dark" falls back to
        // System.
        QTest::newRow("not a number") << "huge"
                                      << "Dark" << 1 << 1.0 << settings::Appearance::System;
        QTest::newRow("negative") << "-100"
                                  << "" << 1 << 1.0 << settings::Appearance::System;
    }
    void storedChoicesAreReadBack()
    {
        QFETCH(QString, storedSize);
        QFETCH(QString, storedTheme);
        QFETCH(int, textSize);
        QFETCH(double, scale);
        QFETCH(settings::Appearance::Theme, theme);
        if (!storedSize.isNull())
            m_preferences->setString(textSizeKey, storedSize);
        if (!storedTheme.isNull())
            m_preferences->setString(themeKey, storedTheme);
        const settings::Appearance appearance(m_preferences.get());
        QCOMPARE(appearance.textSize(), textSize);
        // QCOMPARE compares doubles with a small tolerance, so the scale need not equal the
        // literal bit for bit.
        QCOMPARE(appearance.textScale(), scale);
        QCOMPARE(appearance.theme(), theme);
    }

    void choicesAreStoredAndSurviveARestart()
    {
        {
            // The inner scope ends this object before the store it points to is replaced below.
            settings::Appearance appearance(m_preferences.get());
            QSignalSpy sizeChanged(&appearance, &settings::Appearance::textSizeChanged);
            // Exactly one darkChanged is expected because the System theme starts out light here;
            // on a dark palette, choosing Dark would change nothing.
            QSignalSpy darkChanged(&appearance, &settings::Appearance::darkChanged);
            appearance.setTextSize(4);
            appearance.setTheme(settings::Appearance::Dark);
            QCOMPARE(sizeChanged.count(), 1);
            QCOMPARE(darkChanged.count(), 1);
            QVERIFY(appearance.dark());
            // Out of range: nothing changes, nothing is stored.
            appearance.setTextSize(5);
            appearance.setTextSize(-1);
            appearance.setTheme(settings::Appearance::Theme(7));
            QCOMPARE(sizeChanged.count(), 1);
            QCOMPARE(appearance.theme(), settings::Appearance::Dark);
        }
        // The store holds the percentage and the theme's name, not the indexes: step 4 is written
        // as 150.
        QCOMPARE(m_preferences->getInt(textSizeKey), 150);
        QCOMPARE(m_preferences->getString(themeKey), QStringLiteral("dark"));
        // The new store is built before the assignment destroys the old one, so the values must be
        // readable by a second object while the first still exists.
        m_preferences = std::make_unique<core::Preferences>(m_dir.filePath("prefs.ini"));
        const settings::Appearance restarted(m_preferences.get());
        QCOMPARE(restarted.textSize(), 4);
        QCOMPARE(restarted.theme(), settings::Appearance::Dark);
        QVERIFY(restarted.dark());
    }

    void followingTheSystemTracksItsPalette_data()
    {
        QTest::addColumn<settings::Appearance::Theme>("theme");
        QTest::addColumn<bool>("darkOnADarkSystem");
        QTest::newRow("system") << settings::Appearance::System << true;
        QTest::newRow("light stays light") << settings::Appearance::Light << false;
        QTest::newRow("dark stays dark") << settings::Appearance::Dark << true;
    }
    void followingTheSystemTracksItsPalette()
    {
        QFETCH(settings::Appearance::Theme, theme);
        QFETCH(bool, darkOnADarkSystem);
        settings::Appearance appearance(m_preferences.get());
        appearance.setTheme(theme);
        QCOMPARE(appearance.dark(), theme == settings::Appearance::Dark);

        // A window of 0x20 under text of 0xee counts as dark whether the window alone or its
        // contrast with the text is judged.
        QPalette night;
        night.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        night.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        // No event loop runs before the next check, so dark() has to be right as soon as
        // setPalette returns.
        QGuiApplication::setPalette(night);
        QCOMPARE(appearance.dark(), darkOnADarkSystem);
        QGuiApplication::setPalette(QPalette());
        QCOMPARE(appearance.dark(), theme == settings::Appearance::Dark);
    }

    void settingsPageAppliesChoicesLive()
    {
        ClientFixture f(1);
        QVERIFY(f.start());
        MainWindowFixture::Options options;
        options.size = QSize(390, 844);
        options.clickAfterFrame = true;
        options.skipIgnored = true;
        MainWindowFixture view(options);
        QVERIFY(view.load(f.client.get()));
        f.enterHome();
        ui::PopupLayer *popups = f.client->popups();
        // Closes whatever entering home opened, so that the settings page is the only popup when
        // the last check counts them.
        while (popups->childCount() > 0)
            popups->close(popups->child(0));
        f.client->clientRoot()->infoMessage()->openSettings();

        QQuickItem *size = nullptr;
        // The lookup sits inside the retried condition, so each try searches again until the item
        // exists.
        QTRY_VERIFY((size = view.named(QStringLiteral("字号"))));
        QQuickItem *layout = view.named(QStringLiteral("打开多页面"));
        QVERIFY(layout);
        // Measured at the default scale of 1.0 as the base for the later check: a 15 px font, for
        // instance, would have to become qRound(22.5) = 23 px.
        const int bodyFont = layout->property("font").value<QFont>().pixelSize();
        view.click(size);
        QQuickItem *largest = nullptr;
        QTRY_VERIFY((largest = view.named(QStringLiteral("超大"))));
        view.click(largest);
        QTRY_COMPARE(f.preferences->getInt(textSizeKey), 150);
        QTRY_COMPARE(layout->property("font").value<QFont>().pixelSize(), qRound(bodyFont * 1.5));
        QVERIFY(layout->height() >= 72);
        // The list of sizes has closed.
        QTRY_VERIFY(view.itemsNamed(QStringLiteral("标准")).isEmpty());

        const QColor lightPaper = view.window()->color();
        QQuickItem *theme = view.named(QStringLiteral("主题"));
        QVERIFY(theme);
        view.click(theme);
        QQuickItem *dark = nullptr;
        QTRY_VERIFY((dark = view.named(QStringLiteral("深色"))));
        view.click(dark);
        QTRY_COMPARE(f.preferences->getString(themeKey), QStringLiteral("dark"));
        QTRY_VERIFY(view.window()->color() != lightPaper);
        // Lightness runs from 0 to 255. The inequality above would also accept another light
        // shade, so this asks for the darkest quarter.
        QVERIFY(view.window()->color().lightness() < 64);
        // The stock controls draw dark too (Material.Dark is 1).
        QCOMPARE(
            QQmlProperty(view.window(), QStringLiteral("Material.theme"), qmlContext(view.window()))
                .read()
                .toInt(),
            1);
        QCOMPARE(f.client->popups()->childCount(), 1);
    }

private:
    // One directory serves the whole run. It is declared before the store, so it is destroyed
    // after it.
    QTemporaryDir m_dir;
    std::unique_ptr<core::Preferences> m_preferences;
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
