// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using core::Preferences;

// Checks Preferences through real files in temporary directories. Tests either write through one
// instance and read through another, or put raw INI lines on disk first and then open them. QtTest
// calls initTestCase once and init before every test and every data row, so no file carries over
// from one to the next.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void valuesSurviveANewInstance();
    void writesReachTheFileAtOnce();
    void getIntReadsOnlyIntegers_data();
    void getIntReadsOnlyIntegers();
    void hasKeyTellsPresence();
    void serializedValuesSetTheFileAside_data();
    void serializedValuesSetTheFileAside();
    void textStartingWithAtRoundTrips();
    void getStringFallsBackOnlyWhenMissing();
    void defaultFileLivesInAppConfigLocation();

private:
    // The sub/dir part doesn't exist after init, so tests that write through Preferences also show
    // that missing parent directories get created.
    QString file() const { return m_dir->filePath(QStringLiteral("sub/dir/preferences.ini")); }

    // Must live as long as the test object, since HOME points into it for the whole run.
    std::unique_ptr<QTemporaryDir> m_home;
    // Replaced by init; assigning the new directory deletes the previous one with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Has to run before anything asks for the default path, because that lookup depends on both HOME
// and test mode.
void TestPreferences::initTestCase()
{
    // Keep the default location (under HOME in test mode) away from the real one.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreferences::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The inner scope destroys the first instance before the second opens the file. The comma in the
// name matters because an unquoted comma in an INI value separates list items, so the text
// survives only if it is quoted on writing.
void TestPreferences::valuesSurviveANewInstance()
{
    {
        Preferences prefs(file());
        prefs.setString(QStringLiteral("userName"), QStringLiteral("张三丰, the 1st"));
        prefs.setInt(QStringLiteral("cardliness"), 1);
        prefs.setInt(QStringLiteral("fight_plane"), -7);
    }
    Preferences again(file());
    QCOMPARE(again.getString(QStringLiteral("userName")), QStringLiteral("张三丰, the 1st"));
    QCOMPARE(again.getInt(QStringLiteral("cardliness")), 1);
    // The fallback 5 differs from the stored -7, so a failed read can't pass for a good one.
    QCOMPARE(again.getInt(QStringLiteral("fight_plane"), 5), -7);
}

void TestPreferences::writesReachTheFileAtOnce()
{
    // The instance stays alive: what is on disk must not wait for its destructor.
    Preferences prefs(file());
    prefs.setString(QStringLiteral("userName"), QStringLiteral("hero"));
    prefs.setInt(QStringLiteral("fight_plane"), 1);

    // Read the bytes: another QSettings in this process would share the unsynced cache.
    QFile onDisk(file());
    QVERIFY(onDisk.open(QIODevice::ReadOnly));
    const QByteArray content = onDisk.readAll();
    // On failure the file's content is printed, which shows whether the line is missing or merely
    // written differently.
    QVERIFY2(content.contains("userName=hero"), content.constData());
    QVERIFY2(content.contains("fight_plane=1"), content.constData());
}

// 9 is the fallback that the test passes to getInt. No accepted row stores 9, so seeing it means
// the value was refused or absent.
void TestPreferences::getIntReadsOnlyIntegers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("one") << QByteArray("fight_plane=1") << 1;
    QTest::newRow("zero") << QByteArray("fight_plane=0") << 0;
    QTest::newRow("negative") << QByteArray("fight_plane=-3") << -3;
    // INI values carry no type, so quoted digits count as an integer like bare ones.
    QTest::newRow("quoted digits") << QByteArray("fight_plane=\"2\"") << 2;
    QTest::newRow("missing") << QByteArray("other=1") << 9;
    QTest::newRow("word") << QByteArray("fight_plane=battle") << 9;
    QTest::newRow("fraction") << QByteArray("fight_plane=1.5") << 9;
    QTest::newRow("empty") << QByteArray("fight_plane=") << 9;
    // QSettings reads an unquoted comma as a list, so this value arrives as two items and not as
    // the text "1, 2".
    QTest::newRow("list") << QByteArray("fight_plane=1, 2") << 9;
    // 99999999999 is above 2147483647, so it must fall back rather than be cut down to 32 bits.
    QTest::newRow("too big") << QByteArray("fight_plane=99999999999") << 9;
}

void TestPreferences::getIntReadsOnlyIntegers()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);

    // QFile doesn't create parent directories, so the path has to be made before the file is
    // opened.
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // QSettings keeps keys without a group under [General], so the line must follow that header to
    // be found by its bare name.
    f.write("[General]\n" + line + "\n");
    f.close();

    Preferences prefs(file());
    QCOMPARE(prefs.getInt(QStringLiteral("fight_plane"), 9), expected);
}

void TestPreferences::serializedValuesSetTheFileAside_data()
{
    QTest::addColumn<QByteArray>("line");
    // A list that claims 25 GB: read as written, QSettings would try to allocate it.
    QTest::newRow("variant") << QByteArray("fight_plane=@Variant(\\0\\0\\0\\t2\\0\\x10\\0\\x1)");
    QTest::newRow("quoted") << QByteArray("fight_plane=\"@Variant(\\0\\0\\0\\x2)\"");
    // \x40 is the escape for @, so a search of the raw bytes for "@Variant" would miss this one.
    QTest::newRow("escaped at") << QByteArray("fight_plane=\\x40Variant(\\0)");
    QTest::newRow("byte array") << QByteArray("userName=@ByteArray(x)");
}

void TestPreferences::serializedValuesSetTheFileAside()
{
    QFETCH(QByteArray, line);
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[General]\ncardliness=1\n" + line + "\n");
    f.close();

    Preferences prefs(file());
    QCOMPARE(prefs.getInt(QStringLiteral("fight_plane"), 9), 9);
    // The file held the valid line cardliness=1, so getting 0 shows that nothing from it was kept.
    QCOMPARE(prefs.getInt(QStringLiteral("cardliness"), 0), 0);
    QVERIFY(QFile::exists(file() + QStringLiteral(".bad")));
    // Writing must still work afterwards: the new file at the original path is read back by a
    // fresh instance and not set aside again.
    prefs.setInt(QStringLiteral("cardliness"), 1);
    QCOMPARE(Preferences(file()).getInt(QStringLiteral("cardliness"), 0), 1);
}

// The counterpart of the serialized rows: ordinary text beginning with @ must be stored so that it
// isn't mistaken for a serialized value, which would cost the player the whole file.
void TestPreferences::textStartingWithAtRoundTrips()
{
    {
        Preferences prefs(file());
        prefs.setString(QStringLiteral("userName"), QStringLiteral("@江湖"));
    }
    Preferences reread(file());
    QCOMPARE(reread.getString(QStringLiteral("userName")), QStringLiteral("@江湖"));
    QVERIFY(!QFile::exists(file() + QStringLiteral(".bad")));
}

void TestPreferences::hasKeyTellsPresence()
{
    Preferences prefs(file());
    QVERIFY(!prefs.hasKey(QStringLiteral("userName")));
    // A null string still creates the key, so presence doesn't depend on the value being
    // non-empty.
    prefs.setString(QStringLiteral("userName"), QString());
    QVERIFY(prefs.hasKey(QStringLiteral("userName")));
    QVERIFY(!prefs.hasKey(QStringLiteral("cardliness")));
    QVERIFY(Preferences(file()).hasKey(QStringLiteral("userName")));
}

void TestPreferences::getStringFallsBackOnlyWhenMissing()
{
    Preferences prefs(file());
    QCOMPARE(prefs.getString(QStringLiteral("userName"), QStringLiteral("none")),
             QStringLiteral("none"));
    prefs.setString(QStringLiteral("userName"), QString());
    // The stored empty text wins over the fallback "none", which is used only while the key is
    // absent.
    QCOMPARE(prefs.getString(QStringLiteral("userName"), QStringLiteral("none")), QString());
}

void TestPreferences::defaultFileLivesInAppConfigLocation()
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                             QStringLiteral("/preferences.ini");
    QCOMPARE(Preferences::defaultFilePath(), expected);
    // Must stay ahead of the recursive removal below: a failing QVERIFY leaves the test, so a path
    // outside the temporary home is never deleted.
    QVERIFY(expected.startsWith(m_home->path()));

    // Removes the directory as well as the file, so the write below has to create both.
    QDir(QFileInfo(expected).absolutePath()).removeRecursively();
    Preferences prefs;
    // Both sides are made absolute so that a difference in how the path is written doesn't matter.
    QCOMPARE(QFileInfo(prefs.filePath()).absoluteFilePath(),
             QFileInfo(expected).absoluteFilePath());
    prefs.setInt(QStringLiteral("cardliness"), 1);
    QVERIFY(QFile::exists(expected));
    QCOMPARE(Preferences().getInt(QStringLiteral("cardliness")), 1);
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
