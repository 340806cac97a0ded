// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountStore.h"
#include "Database.h"
#include "DemoClient.h"
#include "Session.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>

using demo::AccountStore;
using demo::Character;
using demo::Database;
using namespace demotest;

namespace {

// A valid character with no belongings, tasks or sect. Tests copy it and change just the fields
// they are about, so a failure points at those fields.
Character hero()
{
    Character c;
    c.name = QStringLiteral("Hero");
    c.sex = QStringLiteral("m");
    c.bili = 20;
    c.wuxing = 20;
    c.gengu = 20;
    c.shenfa = 20;
    c.xingge = 3;
    return c;
}

// Compares the JSON forms, so a difference in a field that toJson() leaves out goes unnoticed. The
// order in which members were added does not matter to QJsonObject's comparison.
bool sameCharacter(const Character &a, const Character &b)
{
    return a.toJson() == b.toJson();
}

// SQLite counts the rows inserted, updated and deleted since this connection was opened. A single
// value therefore says little: take the difference of two calls on the same Database. The result
// is -1 if the query yields no row.
qint64 totalChanges(Database &db)
{
    QSqlQuery q(QStringLiteral("SELECT total_changes()"), db.connection());
    return q.next() ? q.value(0).toLongLong() : -1;
}

// The real server as a process of its own, on a free port.
struct ServerProcess
{
    QProcess process;
    // Stays 0 until start() has read the real port from the server's output, so use it only after
    // start() returned true.
    quint16 port = 0;

    // Passes port 0, which lets the system pick a free one, then learns the number from the line
    // the server prints once it listens. Returns false if the process does not start within 5
    // seconds, ends early, or prints no such line within 10.
    bool start(const QString &dataDir)
    {
        process.setProgram(QStringLiteral(JIANGHU_DEMO_SERVER_BINARY));
        process.setArguments(
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
        // Its log goes to ours, so a full pipe can never stall it.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted(5000))
            return false;
        const QRegularExpression ready(QStringLiteral("listening on http://127.0.0.1:(\\d+)"));
        // Collected over all rounds, since one read may bring just the beginning of the line that
        // is searched for.
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            // Waits in slices of 100 ms, so that the exit check below and the overall deadline get
            // their turn even when the server prints nothing.
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
            const auto match = ready.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                port = quint16(match.captured(1).toUInt());
                return true;
            }
            // Checked after the match, so output of a server that has already ended is still
            // looked at first. Without this check a failed start would cost the full 10 seconds.
            if (process.state() != QProcess::Running)
                return false;
        }
        return false;
    }
    // SIGKILL cannot be caught, so the server gets no chance to finish a write or close its
    // database. Waiting for the end matters as well: the next server opens the same files.
    void killHard()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(5000);
    }
    // A failing QVERIFY returns from the test at once, and this still stops the server. Declare
    // the QTemporaryDir before the ServerProcess, so that the process is gone before its directory
    // is removed.
    ~ServerProcess()
    {
        if (process.state() != QProcess::NotRunning)
            killHard();
    }
};

} // namespace

// The demo server's database: what a character keeps, how names compare, the schema, and what
// survives a killed server.
class TestDemoStorage : public QObject
{
    Q_OBJECT

private slots:
    // Points the standard paths at Qt's test locations, away from the user's own data and
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Writes, reads back and changes, then reads again. Each stage has its own Database and
    // AccountStore on the same file, so the values compared come from the file and not from an
    // object that remembered them.
    void characterKeepsEveryField()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("db.sqlite"));
        Character c = hero();
        c.room = QStringLiteral("inn");
        c.pot = 7;
        c.wins = 2;
        c.hp = 55;
        c.nei = 33;
        c.money = 1200;
        c.inventory = {{QStringLiteral("jiudai"), 2}, {QStringLiteral("changjian"), 1}};
        c.tasks = {{QStringLiteral("letter"), QStringLiteral("2")},
                   {QStringLiteral("herbs"), QStringLiteral("done")}};
        c.sect = QStringLiteral("wudang");
        {
            Database db;
            QString error;
            QVERIFY2(db.open(path, &error), qPrintable(error));
            AccountStore accounts(db);
            QCOMPARE(accounts.loginOrRegister(QStringLiteral("u"), QStringLiteral("pw")),
                     AccountStore::Login::Registered);
            QVERIFY(accounts.setCharacter(QStringLiteral("u"), c));
        }
        // The second version takes one item away, raises another from 1 to 3, moves a task from
        // "2" to "3", leaves one task alone and empties the sect. A store that merely added or
        // updated rows would bring "jiudai" back here.
        Character changed = c;
        changed.inventory.remove(QStringLiteral("jiudai"));
        changed.inventory.insert(QStringLiteral("changjian"), 3);
        changed.tasks.insert(QStringLiteral("letter"), QStringLiteral("3"));
        changed.sect.clear();
        {
            Database db;
            QString error;
            QVERIFY2(db.open(path, &error), qPrintable(error));
            AccountStore accounts(db);
            const auto stored = accounts.character(QStringLiteral("u"));
            QVERIFY(stored);
            QVERIFY2(sameCharacter(*stored, c), QJsonDocument(stored->toJson()).toJson());
            QVERIFY(accounts.setCharacter(QStringLiteral("u"), changed));
        }
        Database db;
        QString error;
        QVERIFY2(db.open(path, &error), qPrintable(error));
        const auto stored = AccountStore(db).character(QStringLiteral("u"));
        QVERIFY(stored);
        QVERIFY2(sameCharacter(*stored, changed), QJsonDocument(stored->toJson()).toJson());
    }

    // Guards the cost of saving: storing a whole character must touch just the rows that differ
    // from what is already there.
    void aMoveWritesOneRow()
    {
        Database db;
        QString error;
        QVERIFY2(db.open({}, &error), qPrintable(error));
        AccountStore accounts(db);
        accounts.loginOrRegister(QStringLiteral("u"), QStringLiteral("pw"));
        Character c = hero();
        // Thirty stacks make a full rewrite stand out: it would add dozens of changes where one is
        // expected.
        for (int i = 0; i < 30; ++i)
            c.inventory.insert(QStringLiteral("item%1").arg(i), i + 1);
        QVERIFY(accounts.setCharacter(QStringLiteral("u"), c));
        // Taken after the first save, so the rows that created the character are not counted.
        const qint64 before = totalChanges(db);
        c.room = QStringLiteral("square");
        QVERIFY(accounts.setCharacter(QStringLiteral("u"), c));
        QCOMPARE(totalChanges(db) - before, 1);
        c.inventory.insert(QStringLiteral("item3"), 9);
        QVERIFY(accounts.setCharacter(QStringLiteral("u"), c));
        // Still measured from the same starting point: 1 for the move plus 2 for this save.
        // Raising "item3" from 4 to 9 must leave the other 29 stacks unwritten.
        QCOMPARE(totalChanges(db) - before, 3);
    }

    // Each row holds the name already in use, the name a second player wants, and whether the two
    // count as the same.
    void namesCompareNormalisedAndTrimmed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the same") << "Hero"
                                  << "Hero" << true;
        QTest::newRow("ideographic space after") << "Hero" << QStringLiteral("Hero\u3000") << true;
        QTest::newRow("blanks around") << "Hero" << QStringLiteral(" \tHero ") << true;
        // Full-width letters become plain ones under compatibility normalisation only; canonical
        // composition, which is enough for the accent in the next row, would leave them different.
        QTest::newRow("full-width letters") << "Hero" << QStringLiteral("Ｈｅｒｏ") << true;
        QTest::newRow("decomposed accent")
            << QStringLiteral("H\u00e9ro") << QStringLiteral("He\u0301ro") << true;
        // The ideographic space is on the stored side here, so trimming just the candidate would
        // not be enough.
        QTest::newRow("stored with a space") << QStringLiteral("小虾米\u3000") << "小虾米" << true;
        // This row and the next mark the limits: case is significant, and blanks inside a name are
        // kept.
        QTest::newRow("other case") << "Hero"
                                    << "hero" << false;
        QTest::newRow("blank inside") << "Hero"
                                      << "He ro" << false;
    }
    void namesCompareNormalisedAndTrimmed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, candidate);
        QFETCH(bool, taken);
        Database db;
        QString error;
        QVERIFY2(db.open({}, &error), qPrintable(error));
        AccountStore accounts(db);
        // Two accounts are needed, because the clash is between one player's character and the
        // name another one asks for.
        accounts.loginOrRegister(QStringLiteral("a"), QStringLiteral("pw"));
        accounts.loginOrRegister(QStringLiteral("b"), QStringLiteral("pw"));
        Character first = hero();
        first.name = stored;
        QVERIFY(accounts.setCharacter(QStringLiteral("a"), first));
        QCOMPARE(accounts.characterNameTaken(candidate), taken);
        // The database refuses the twin even when the caller does not ask first.
        Character second = hero();
        second.name = candidate;
        QCOMPARE(accounts.setCharacter(QStringLiteral("b"), second), !taken);
        // A refused save must leave nothing behind: account "b" still has no character at all.
        QCOMPARE(accounts.character(QStringLiteral("b")).has_value(), !taken);
    }

    // The first block checks a fresh file and then raises its version; the second opens that file
    // again and must be turned away.
    void schemaIsVersionedAndANewerOneRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("db.sqlite"));
        {
            Database db;
            QString error;
            QVERIFY2(db.open(path, &error), qPrintable(error));
            QSqlQuery q(db.connection());
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
            QCOMPARE(q.value(0).toInt(), Database::SchemaVersion);
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
            // Neither the group nor others may read the file, which holds the accounts' password
            // hashes.
            QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                     QFileDevice::Permissions());
            // user_version is kept in the database file itself, so the next open meets a schema
            // number above its own.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=99")));
        }
        Database db;
        QString error;
        QVERIFY(!db.open(path, &error));
        QVERIFY2(error.contains(QLatin1String("newer")), qPrintable(error));
    }

    // An account of an older server has one salted SHA-256; its first successful login, by either
    // way in, replaces it with argon2id, and nothing else does.
    void anOldHashIsUpgradedAtTheNextLogin_data()
    {
        // Chooses the way in: false goes through loginOrRegister(), true through checkLogin().
        // Both have to upgrade the hash.
        QTest::addColumn<bool>("loginFrame");
        QTest::newRow("HTTP login") << false;
        QTest::newRow("login frame") << true;
    }
    void anOldHashIsUpgradedAtTheNextLogin()
    {
        QFETCH(bool, loginFrame);
        QTemporaryDir dir;
        Database db;
        QString error;
        QVERIFY2(db.open(dir.filePath(QStringLiteral("db.sqlite")), &error), qPrintable(error));
        // What older servers stored: 16 bytes of salt, SHA-256 of salt and password, both in hex.
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray digest = QCryptographicHash::hash(salt + QByteArrayLiteral("old-secret"),
                                                           QCryptographicHash::Sha256)
                                      .toHex();
        // Inserted by plain SQL, because an account made through AccountStore would not have the
        // old kind of hash.
        QSqlQuery insert(db.connection());
        insert.prepare(QStringLiteral("INSERT INTO accounts (user, salt, hash) VALUES (?, ?, ?)"));
        insert.addBindValue(QStringLiteral("old"));
        insert.addBindValue(QString::fromLatin1(salt.toHex()));
        insert.addBindValue(QString::fromLatin1(digest));
        QVERIFY(insert.exec());
        // Reads the row afresh on each call and joins salt and hash with a space, so one
        // comparison covers both columns. Gives an empty string if the row cannot be read.
        const auto stored = [&db] {
            QSqlQuery q(db.connection());
            q.prepare(QStringLiteral("SELECT salt, hash FROM accounts WHERE user = 'old'"));
            return q.exec() && q.next() ? q.value(0).toString() + u' ' + q.value(1).toString()
                                        : QString();
        };
        const QString before = stored();
        AccountStore accounts(db);
        const QHostAddress peer(QHostAddress::LocalHost);
        const auto login = [&](const QString &password) {
            return loginFrame ? accounts.checkLogin(QStringLiteral("old"), password, peer)
                              : accounts.loginOrRegister(QStringLiteral("old"), password, peer);
        };
        // The wrong password has to come first. After the successful login below the old hash is
        // gone, and this could no longer show that a failed attempt leaves it alone.
        QCOMPARE(login(QStringLiteral("wrong")), AccountStore::Login::WrongPassword);
        QCOMPARE(stored(), before);
        QCOMPARE(login(QStringLiteral("old-secret")), AccountStore::Login::Accepted);
        const QString after = stored();
        // Section 1 is what follows the first space, which is the hash column; section 0, compared
        // next, is the salt, which must be a new one too.
        QVERIFY2(after.section(u' ', 1).startsWith(QLatin1String("$argon2id$")), qPrintable(after));
        QVERIFY(after.section(u' ', 0, 0) != before.section(u' ', 0, 0));
        // The new hash takes the same password and no other.
        QCOMPARE(login(QStringLiteral("old-secret")), AccountStore::Login::Accepted);
        QCOMPARE(login(QStringLiteral("wrong")), AccountStore::Login::WrongPassword);
        // Later logins, right or wrong, do not hash again: the row is still the one written by the
        // first successful login.
        QCOMPARE(stored(), after);
    }

    // Runs three servers one after another on the same directory. The first is killed while idle
    // after a move, the second amid a flood of moves, and the third is ended politely, so that the
    // test can then open the database file itself.
    void killedMidPlayLosesAtMostTheChangeInFlight()
    {
        QTemporaryDir dir;
        ServerProcess first;
        QVERIFY(first.start(dir.path()));
        Http http(first.port);
        // Bob does nothing while Alice moves. He is there to show at the end that a kill during
        // her writes did not harm another account.
        auto bystander = enter(http, first.port, QStringLiteral("bob"), QStringLiteral("路人甲"));
        QVERIFY(bystander);
        auto p = enter(http, first.port, QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);

        // Learn a way out of the start room and back.
        int look = p->command(QStringLiteral("look"), QStringLiteral("mapOut"));
        QVERIFY(look >= 0);
        // Relies on the order of the server's answer to "look": the frame just before "mapOut" is
        // "mapName", whose data is the room's name.
        const QString start = p->data(look - 1);
        const QString out = p->array(look).at(0)[QLatin1String("cmd")].toString();
        const int there = p->command(out, QStringLiteral("mapOut"));
        QVERIFY(there >= 0);
        const QString next = p->data(there - 1);
        QString back;
        // Exits carry the name of the room they lead to, so the way back is the exit named like
        // the start room.
        for (const QJsonValue exit : p->array(there)) {
            if (exit[QLatin1String("name")].toString() == start)
                back = exit[QLatin1String("cmd")].toString();
        }
        QVERIFY2(!back.isEmpty(), "no way back to the start room");
        // Acknowledged: the move is stored before the new room is sent.
        first.killHard();

        ServerProcess second;
        QVERIFY(second.start(dir.path()));
        http.setPort(second.port);
        p = enter(http, second.port, QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
        look = p->command(QStringLiteral("look"), QStringLiteral("mapName"));
        QCOMPARE(p->data(look), next);

        // A flood of moves in flight when the server dies: whatever was stored is whole.
        // Within one burst, so the flood limit lets every move through.
        const int moves = demo::Session::Burst * 4 / 5;
        // Alice stands in the second room, so the even moves go back and the odd ones out again.
        // Each move is valid from the room where the one before it ends.
        for (int i = 0; i < moves; ++i)
            p->socket.sendTextMessage(i % 2 == 0 ? back : out);
        // Kills only after more than a quarter of the moves were answered, so that the server is
        // at work by then. With 40 moves, more than 11 room names are awaited; the 1 allows for
        // the "look" above.
        QVERIFY(QTest::qWaitFor([&] { return p->count(QStringLiteral("mapName")) > 1 + moves / 4; },
                                20000));
        second.killHard();

        ServerProcess third;
        QVERIFY(third.start(dir.path()));
        http.setPort(third.port);
        p = enter(http, third.port, QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
        look = p->command(QStringLiteral("look"), QStringLiteral("mapName"));
        // How many moves were stored before the kill is unknown, so both rooms are right. Any
        // other answer would mean a damaged position.
        QVERIFY2(p->data(look) == start || p->data(look) == next, qPrintable(p->data(look)));
        bystander = enter(http, third.port, QStringLiteral("bob"), QStringLiteral("路人甲"));
        QVERIFY(bystander);
        QVERIFY(bystander->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        // A wrong password is still wrong: the account table survived too.
        QVERIFY(http.login(QStringLiteral("bob"), QStringLiteral("nope")).isEmpty());
        third.process.terminate();
        QVERIFY(third.process.waitForFinished(5000));

        Database db;
        QString error;
        QVERIFY2(db.open(dir.filePath(QStringLiteral("jianghu-demo.sqlite")), &error),
                 qPrintable(error));
        QSqlQuery q(QStringLiteral("PRAGMA integrity_check"), db.connection());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        // Exactly Alice and Bob: entering again after each restart found the old characters and
        // made no new ones.
        QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM characters"), db.connection());
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 2);
    }

    void aPortInUseStopsTheServer()
    {
        QTemporaryDir dir;
        QTcpServer squatter;
        // Port 0 gives the squatter a free port, which it holds until the test ends. The server is
        // then told to use that very port.
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        QProcess server;
        server.start(QStringLiteral(JIANGHU_DEMO_SERVER_BINARY),
                     {QStringLiteral("--port"), QString::number(squatter.serverPort()),
                      QStringLiteral("--data"), dir.path()});
        // A server that kept running without listening would fail here. The lines below tell a
        // deliberate exit with an error code from a crash.
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QVERIFY(server.exitCode() != 0);
        // This is the text ServerProcess::start() waits for, so it must not appear when listening
        // failed.
        QVERIFY(!server.readAllStandardOutput().contains("listening on"));
        QVERIFY(server.readAllStandardError().contains("cannot listen"));
    }
};

// Runs on QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDemoStorage)
#include "tst_demostorage.moc"
