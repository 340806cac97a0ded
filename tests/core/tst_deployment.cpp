// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DeploymentSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using core::DeploymentSettings;

// Checks how DeploymentSettings::load picks each value from the command line, the environment, a
// config file or the built-in defaults, in that order of strength. The tests hand load its
// arguments, a QProcessEnvironment and the list of files, so the outcome rests on what a test
// passes in. Config files are written by writeConf into one temporary directory that the tests
// share. precedence runs once per row of precedence_data and compares five settings by position;
// the forum address, the choice of file and the default file list have tests of their own.
class TestDeployment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultsPointAtTheLocalDemo();
    void precedence_data();
    void precedence();
    void firstExistingConfigFileWins();
    void forumAddressFromFileOrEnvironment();
    void defaultConfigFiles();

private:
    QString writeConf(const QString &name, const QByteArray &content);

    // Removed with its content when the test object goes, so paths from writeConf hold for the
    // whole run.
    QTemporaryDir m_dir;
};

void TestDeployment::initTestCase()
{
    // Test mode points the writable standard locations at separate test directories, away from the
    // user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

// Returns the full path, or a null string when the file cannot be opened. Truncate matters because
// rows of precedence reuse the name jianghu.conf: without it a short content would keep the tail
// of a longer one. The file is closed, and so flushed, when f leaves scope, before the caller
// loads it.
QString TestDeployment::writeConf(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(content);
    return path;
}

// With only a program name, an empty environment and no files, nothing can override a default. The
// second half holds defaults() to the same five values, so the two ways to get them cannot drift
// apart.
void TestDeployment::defaultsPointAtTheLocalDemo()
{
    const DeploymentSettings s =
        DeploymentSettings::load({QStringLiteral("jianghu")}, QProcessEnvironment(), {});
    QCOMPARE(s.ip, QStringLiteral("http://127.0.0.1:18080"));
    QCOMPARE(s.ws, QStringLiteral("ws://127.0.0.1:18080/wsTest"));
    QCOMPARE(s.cardHost, QStringLiteral("http://127.0.0.1:18080"));
    QCOMPARE(s.cardAppCode, QString());
    QCOMPARE(s.registrationMail, QStringLiteral("player@jianghu.local"));

    const DeploymentSettings d = DeploymentSettings::defaults();
    QCOMPARE(d.ip, s.ip);
    QCOMPARE(d.ws, s.ws);
    QCOMPARE(d.cardHost, s.cardHost);
    QCOMPARE(d.cardAppCode, s.cardAppCode);
    QCOMPARE(d.registrationMail, s.registrationMail);
}

void TestDeployment::precedence_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QByteArray>("conf");
    // ip, ws, cardHost, cardAppCode, registrationMail
    QTest::addColumn<QStringList>("expected");

    // The file key is spelled cardAppcode, while the field it fills is cardAppCode.
    const QByteArray fullConf =
        "ip=http://conf:1\nws=ws://conf:1/wsTest\ncardHost=http://card.conf\n"
        "cardAppcode=conf0123456789abcdef0123456789ab\n"
        "registrationMail=conf@example.org\n";
    const QStringList fullEnv{"JIANGHU_IP=http://env:2", "JIANGHU_WS=ws://env:2/wsTest",
                              "JIANGHU_CARD_HOST=http://card.env",
                              "JIANGHU_CARD_APPCODE=env00123456789abcdef0123456789ab",
                              "JIANGHU_REGISTRATION_MAIL=env@example.org"};
    // Mixes both option forms, --ip=value and --ws value. There is no app code here, which is why
    // the row that uses these arguments together with fullEnv still expects the app code from the
    // environment.
    const QStringList fullArgs{
        "jianghu",           "--ip=http://cli:3",           "--ws",
        "ws://cli:3/wsTest", "--card-host=http://card.cli", "--registration-mail",
        "cli@example.org"};

    QTest::newRow("config file only")
        << QStringList{"jianghu"} << QStringList{} << fullConf
        << QStringList{"http://conf:1", "ws://conf:1/wsTest", "http://card.conf",
                       "conf0123456789abcdef0123456789ab", "conf@example.org"};
    // Keys under [General] must read like keys with no section; the four settings the file leaves
    // out keep their defaults.
    QTest::newRow("config file under [General]")
        << QStringList{"jianghu"} << QStringList{} << QByteArray("[General]\nip=http://conf:9\n")
        << QStringList{"http://conf:9", "ws://127.0.0.1:18080/wsTest", "http://127.0.0.1:18080", "",
                       "player@jianghu.local"};
    QTest::newRow("environment over config file")
        << QStringList{"jianghu"} << fullEnv << fullConf
        << QStringList{"http://env:2", "ws://env:2/wsTest", "http://card.env",
                       "env00123456789abcdef0123456789ab", "env@example.org"};
    QTest::newRow("command line over everything")
        << fullArgs << fullEnv << fullConf
        << QStringList{"http://cli:3", "ws://cli:3/wsTest", "http://card.cli",
                       "env00123456789abcdef0123456789ab", "cli@example.org"};
    // Precedence is decided for each setting alone: ip comes from the environment, ws from the
    // command line, cardHost from the file, and the last two from the defaults.
    QTest::newRow("levels mix per setting")
        << QStringList{"jianghu", "--ws=ws://cli:3/wsTest"}
        << QStringList{"JIANGHU_IP=http://env:2"} << QByteArray("cardHost=http://card.conf\n")
        << QStringList{"http://env:2", "ws://cli:3/wsTest", "http://card.conf", "",
                       "player@jianghu.local"};
    // Both option forms are tried, and the expected app code stays empty.
    QTest::newRow("appcode never from the command line")
        << QStringList{"jianghu", "--card-appcode=cli0123456789abcdef0123456789abc",
                       "--card-appcode", "cli0123456789abcdef0123456789abc"}
        << QStringList{} << QByteArray()
        << QStringList{"http://127.0.0.1:18080", "ws://127.0.0.1:18080/wsTest",
                       "http://127.0.0.1:18080", "", "player@jianghu.local"};
    QTest::newRow("unknown options are left alone")
        << QStringList{"jianghu", "--self-test", "--ip", "http://cli:3", "-platform", "offscreen"}
        << QStringList{} << QByteArray()
        << QStringList{"http://cli:3", "ws://127.0.0.1:18080/wsTest", "http://127.0.0.1:18080", "",
                       "player@jianghu.local"};
    QTest::newRow("trailing slashes stripped")
        << QStringList{"jianghu", "--ip=http://cli:3/"}
        << QStringList{"JIANGHU_WS=ws://env:2/wsTest/"}
        << QByteArray("cardHost=http://card.conf//\n")
        << QStringList{"http://cli:3", "ws://env:2/wsTest", "http://card.conf", "",
                       "player@jianghu.local"};
    QTest::newRow("empty values fall through")
        << QStringList{"jianghu", "--ip="} << QStringList{"JIANGHU_IP=", "JIANGHU_WS="}
        << QByteArray("ip=http://conf:1\nws=\n")
        << QStringList{"http://conf:1", "ws://127.0.0.1:18080/wsTest", "http://127.0.0.1:18080", "",
                       "player@jianghu.local"};
}

void TestDeployment::precedence()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(QByteArray, conf);
    QFETCH(QStringList, expected);

    QProcessEnvironment environment;
    for (const QString &entry : env) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    QStringList files;
    // A row without content passes no file at all, not an empty one.
    if (!conf.isEmpty()) {
        files << writeConf(QStringLiteral("jianghu.conf"), conf);
        QVERIFY(!files.first().isEmpty());
    }

    const DeploymentSettings s = DeploymentSettings::load(args, environment, files);
    QCOMPARE(s.ip, expected[0]);
    QCOMPARE(s.ws, expected[1]);
    QCOMPARE(s.cardHost, expected[2]);
    QCOMPARE(s.cardAppCode, expected[3]);
    QCOMPARE(s.registrationMail, expected[4]);
}

void TestDeployment::forumAddressFromFileOrEnvironment()
{
    const QStringList args{QStringLiteral("jianghu")};
    QCOMPARE(DeploymentSettings::load(args, QProcessEnvironment(), {}).forumUrl, QString());
    const QStringList conf{
        writeConf(QStringLiteral("forum.conf"), "forumUrl=https://bbs.conf/jianghu\n")};
    QCOMPARE(DeploymentSettings::load(args, QProcessEnvironment(), conf).forumUrl,
             QStringLiteral("https://bbs.conf/jianghu"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("JIANGHU_FORUM_URL"), QStringLiteral("https://bbs.env/"));
    QCOMPARE(DeploymentSettings::load(args, env, conf).forumUrl,
             QStringLiteral("https://bbs.env/"));
}

// The list starts with a path that does not exist and with a directory; both must be passed over
// before first.conf is taken.
void TestDeployment::firstExistingConfigFileWins()
{
    const QString first = writeConf(QStringLiteral("first.conf"), "ws=ws://first/wsTest\n");
    const QString second =
        writeConf(QStringLiteral("second.conf"), "ip=http://second\nws=ws://second/wsTest\n");
    QVERIFY(!first.isEmpty() && !second.isEmpty());

    const DeploymentSettings s = DeploymentSettings::load(
        {QStringLiteral("jianghu")}, QProcessEnvironment(),
        {m_dir.filePath(QStringLiteral("missing.conf")), m_dir.path(), first, second});
    QCOMPARE(s.ws, QStringLiteral("ws://first/wsTest"));
    // Only one file is read: the second does not fill in what the first leaves out.
    QCOMPARE(s.ip, QStringLiteral("http://127.0.0.1:18080"));
}

// Order matters, since load uses the first file that exists: the user's configuration directory
// comes before the directory of the executable.
void TestDeployment::defaultConfigFiles()
{
    const QStringList files = DeploymentSettings::defaultConfigFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0], QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                           QStringLiteral("/jianghu.conf"));
    QCOMPARE(files[1], QCoreApplication::applicationDirPath() + QStringLiteral("/jianghu.conf"));
}

QTEST_GUILESS_MAIN(TestDeployment)
#include "tst_deployment.moc"
