// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The real executables run as processes: what a user or a packager sees of their command line.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so no client is started without a home
    // directory of its own.
    void initTestCase();
    void client_data();
    void client();
    void demoServerVersion();

private:
    QProcessEnvironment environment(const QString &platform) const;

    // Shared by the rows, so a file that one run leaves here is seen by the next. The directory is
    // deleted with the test object.
    QTemporaryDir m_home;
};

void TestCommandLine::initTestCase()
{
    // QTemporaryDir reports a failed creation only through isValid; path() would then be empty,
    // and so would the child's HOME.
    QVERIFY(m_home.isValid());
}

// Starts from the test's own environment, so the child keeps variables such as its library path,
// and replaces three. HOME and XDG_CONFIG_HOME point into m_home, which keeps the settings of
// whoever runs the tests out of the result.
QProcessEnvironment TestCommandLine::environment(const QString &platform) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return env;
}

void TestCommandLine::client_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A platform plugin that does not exist ends any run that makes the GUI application.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // One line of the help; client looks for it inside the output, so other options may change
    // freely.
    const QString help = QStringLiteral("--registration-mail <address>");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "none-such" << 0 << help
                            << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << "none-such" << 0 << help
                        << QString();
    QTest::newRow("--help after options")
        << QStringList{QStringLiteral("--theme"), QStringLiteral("dark"), QStringLiteral("--help")}
        << "none-such" << 0 << help << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "none-such" << 0
                               << QStringLiteral("jianghu " JIANGHU_VERSION "\n") << QString();
    // The error rows use a platform that exists, so they say nothing about whether the GUI
    // application was made before the error.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--no-such-option")} << "offscreen" << 2 << QString()
        << QStringLiteral("Unknown option 'no-such-option'");
    QTest::newRow("missing value") << QStringList{QStringLiteral("--theme")} << "offscreen" << 2
                                   << QString() << QStringLiteral("Missing value after '--theme'");
}

void TestCommandLine::client()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // A game server that must see no connection.
    QTcpServer server;
    // Port 0 lets the system choose a free port, so parallel runs do not collide; serverPort then
    // gives the chosen one.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString ws = QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(server.serverPort());

    QProcess client;
    client.setProcessEnvironment(environment(platform));
    // The row's arguments follow --ws, so "--version" also has to win over an option given before
    // it.
    client.start(QStringLiteral(JIANGHU_CLIENT_BINARY),
                 QStringList{QStringLiteral("--ws"), ws} + arguments);
    // Also false when the program could not be started, not just after the 30 seconds.
    QVERIFY(client.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(client.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(client.readAllStandardError());

    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), exitCode);
    QVERIFY(!server.hasPendingConnections());
    // waitForFinished runs no event loop for the server, so a connection may still sit in the
    // system's queue. The zero timeout polls for it once without waiting.
    QVERIFY(!server.waitForNewConnection(0));
    if (exitCode == 0) {
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        QVERIFY2(!stdOut.contains(QStringLiteral("--card-appcode")), "a hidden option is listed");
    } else {
        // A mistake prints the error and the whole help on stderr, nothing on stdout.
        QCOMPARE(stdOut, QString());
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        QVERIFY2(stdErr.contains(QStringLiteral("--self-test")), qPrintable(stdErr));
    }
}

void TestCommandLine::demoServerVersion()
{
#ifdef JIANGHU_DEMO_SERVER_BINARY
    QProcess server;
    server.setProcessEnvironment(environment(QStringLiteral("none-such")));
    server.start(QStringLiteral(JIANGHU_DEMO_SERVER_BINARY), {QStringLiteral("--version")});
    QVERIFY(server.waitForFinished(30000));
    QCOMPARE(server.exitCode(), 0);
    // Compared whole, newline included, unlike the help text.
    QCOMPARE(QString::fromUtf8(server.readAllStandardOutput()),
             QStringLiteral("jianghu-demo-server " JIANGHU_VERSION "\n"));
#else
    QSKIP("built without the demo server");
#endif
}

// This process needs no display; the programs it starts get their platform from environment().
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
