// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoClient.h"
#include "DemoServer.h"
#include "Game.h"
#include "Session.h"
#include "World.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

using demo::DemoServer;

namespace {

// The shared player, with what these tests read of a whole answer.
struct Player : demotest::Player
{
    // Everything one command brings: a "say" after it marks where its answer ends, since the
    // server answers in order.
    QList<QJsonObject> run(const QString &frame)
    {
        // Shared by all players and never reset, so a marker is not used twice and an old echo
        // cannot end a later answer.
        static int markers = 0;
        const QString marker = QStringLiteral("mark%1").arg(++markers);
        // Taken before anything is sent, so no frame of the answer is missed. Frames that other
        // events cause in the meantime end up in the result as well.
        const qsizetype from = received.size();
        socket.sendTextMessage(frame);
        socket.sendTextMessage(QStringLiteral("say ") + marker);
        const QString echo = QStringLiteral("你说道：“%1”").arg(marker);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            for (qsizetype i = from; i < received.size(); ++i) {
                // The echo itself is left out: with from = 10 and the echo at 13, the result is
                // frames 10, 11 and 12.
                if (received.at(i).value(QLatin1String("msg")).toString() == echo)
                    return received.mid(from, i - from);
            }
            // Runs the event loop, without which the socket would deliver nothing and the list
            // would not grow.
            QTest::qWait(5);
        }
        // No echo within 5 seconds gives an empty list, the same as a command without any answer.
        // Callers notice it by missing the frame they expect.
        return {};
    }
    // Searches everything received so far, backwards, so the result may be older than the last
    // command. Callers first make sure that a new frame of this code has come. Returns an empty
    // object if there is none.
    QJsonObject last(const QString &code) const
    {
        for (qsizetype i = received.size() - 1; i >= 0; --i) {
            if (received.at(i).value(QLatin1String("code")).toString() == code)
                return received.at(i);
        }
        return {};
    }
    // The payload of a message, parsed once more.
    static QJsonValue payload(const QJsonObject &message)
    {
        // "data" is a string that itself holds JSON, hence the second parse. Text that is neither
        // an array nor an object, including broken JSON, becomes an empty object.
        const QJsonDocument doc =
            QJsonDocument::fromJson(message.value(QLatin1String("data")).toString().toUtf8());
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // One entry for each message, in order and empty where the code is missing, so an index into
    // the result is also an index into the messages.
    static QStringList codes(const QList<QJsonObject> &messages)
    {
        QStringList out;
        for (const QJsonObject &m : messages)
            out << m.value(QLatin1String("code")).toString();
        return out;
    }
    static QString text(const QList<QJsonObject> &messages)
    {
        QStringList out;
        for (const QJsonObject &m : messages)
            out << m.value(QLatin1String("msg")).toString();
        return out.join(QLatin1Char('\n'));
    }
    // Gives the first match, or null if no message has this code.
    static const QJsonObject *find(const QList<QJsonObject> &messages, const QString &code)
    {
        for (const QJsonObject &m : messages) {
            if (m.value(QLatin1String("code")).toString() == code)
                return &m;
        }
        return nullptr;
    }
    // Asks the server each time instead of trusting an earlier frame. As a side effect the newest
    // "newBag" is then up to date for last(). The amount arrives as text, so it is read as a
    // string first.
    int money()
    {
        return payload(*find(run(QStringLiteral("newBag")), QStringLiteral("newBag")))
            .toObject()
            .value(QLatin1String("money"))
            .toString()
            .toInt();
    }
    // Walks, each step answered by the next room.
    bool walk(const QStringList &steps)
    {
        // Sends a step only after the previous room arrived and stops at the first one that brings
        // no "mapName", for instance where a guard asks a question instead. The player then stays
        // wherever the last good step led.
        for (const QString &step : steps) {
            if (command(step, QStringLiteral("mapName")) < 0)
                return false;
        }
        return true;
    }
};

// Keeps one entry per element, empty where the member is missing, so positions still match the
// array. Pass "cmd", "cmds", "text" or "taskName" to read another member.
QStringList names(const QJsonArray &entries, const char *member = "name")
{
    QStringList out;
    for (const QJsonValue &e : entries)
        out << e[QLatin1String(member)].toString();
    return out;
}

} // namespace

// The demo world as a player meets it: content, shops, tasks, sects, dialogs, the map, fights,
// and hostile input, against the real server over WebSocket.
class TestDemoWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void bundledWorldIsLargeAndConnected();
    void brokenReferencesStopTheServer_data();
    void brokenReferencesStopTheServer();
    void everyShopTabAnswers_data();
    void everyShopTabAnswers();
    void buyingCostsMoneyAndFillsTheBag();
    void aShopkeeperKeepsThePlayerInTheRoom();
    void equipmentChangesTheFight();
    void tasksChainAndCloseWhenHandedIn();
    void sectsAreJoinedAtTheHallAndLeftWithAQuestion();
    void skillRowsShowAndPractise();
    void dialogsOfAllFourKinds();
    void guardAsksThePasswordTheDrunkTells();
    void mapCoversTheWorldAndTravelsToKnownPlaces();
    void fightsUpdateThePlayersOwnBars();
    void recoveryIsSentAsItHappens();
    void progressSurvivesAReconnect();
    void aReconnectIsNeitherGreetedNorAnnouncedToThePlayer();
    void hostileArgumentsChangeNothing_data();
    void hostileArgumentsChangeNothing();
    void aFloodIsCutDownAndThePlayerWarnedOnce();
    void aSustainedFloodIsWarnedOnceAndTheNextAgain();
    void metacharactersInNamesStayText();
    void aSecondLoginTakesOverTheFirst();

private:
    std::unique_ptr<Player> enter(const QString &user, const QString &name = {});

    // Declared before the server, so it is destroyed after it. It is a member, not a local of
    // init(), because a test may restart the server on the same directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    QNetworkAccessManager m_http;
};

// Qt Test calls this before each test function and again for each data row, so every case begins
// with an empty directory and a new server. Users and names can be reused between tests.
void TestDemoWorld::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QString error;
    m_server = demotest::startServer(m_dir->path(),
                                     QStringLiteral("0123456789abcdef0123456789abcdef"), &error);
    QVERIFY2(m_server, qPrintable(error));
    // Rounds of 5 ms let a whole fight finish well within the 10 seconds the tests wait for its
    // end.
    m_server->game()->setFightRoundMs(5);
}

void TestDemoWorld::cleanup()
{
    // The order matters: the server works in the directory, so it has to go before the directory
    // is deleted.
    m_server.reset();
    m_dir.reset();
}

// Logs in over HTTP, which also registers an unknown user, then opens the WebSocket and sends the
// login frame. With a name, a new character is created; without one, the account must already have
// a character. Returns null as soon as a step fails, so callers check the result before use.
std::unique_ptr<Player> TestDemoWorld::enter(const QString &user, const QString &name)
{
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/tavo/login/login").arg(m_server->port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    std::unique_ptr<QNetworkReply> reply(
        m_http.post(request, "userName=" + user.toUtf8() + "&passWord=pw"));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    auto p = std::make_unique<Player>();
    if (!p->open(m_server->port(), user))
        return {};
    // Remembered before the login frame goes out, so that the waits below consider only what the
    // server says in reply to it.
    const qsizetype from = p->received.size();
    p->socket.sendTextMessage(user + demotest::kCheck + QStringLiteral("pw"));
    // Code 202 asks for a new character and 203 means there is one. Passing a name for a user who
    // already has a character would wait in vain for 202.
    if (!name.isEmpty()) {
        if (p->waitFor(QStringLiteral("202"), from) < 0 ||
            p->command(name + QStringLiteral("✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), QStringLiteral("203")) <
                0)
            return {};
    } else if (p->waitFor(QStringLiteral("203"), from) < 0) {
        return {};
    }
    // Into the world, as the client's "闯荡江湖" does.
    if (p->command(QStringLiteral("enterMap"), QStringLiteral("enterMap")) < 0 ||
        p->command(QStringLiteral("look"), QStringLiteral("mapName")) < 0)
        return {};
    // By now the first room has arrived, so tests can walk or look straight away from the start
    // room.
    return p;
}

void TestDemoWorld::bundledWorldIsLargeAndConnected()
{
    // The raw JSON is read next to the parsed World, because the graph of ways below is built from
    // the file's own exits and ferries.
    QFile file(QStringLiteral(":/jianghudemo/world.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    QString error;
    const auto world = demo::World::fromJson(json, &error);
    QVERIFY2(world, qPrintable(error));
    QVERIFY(world->roomCount() >= 40);
    QCOMPARE(world->sects().size(), 3);

    // Every room is reachable from the start on foot or by boat, and there are two areas.
    const QJsonObject doc = QJsonDocument::fromJson(json).object();
    // Maps a room's id to the ids one step away. The ways have a direction: an exit without a
    // counterpart leads only one way.
    QHash<QString, QStringList> ways;
    QSet<QString> areas;
    for (const QJsonValue &room : doc[QLatin1String("rooms")].toArray()) {
        areas.insert(room[QLatin1String("area")].toString());
        for (const QJsonValue &exit : room[QLatin1String("exits")].toArray())
            ways[room[QLatin1String("id")].toString()] << exit[QLatin1String("to")].toString();
    }
    int talkers = 0;
    for (const QJsonValue &npc : doc[QLatin1String("npcs")].toArray()) {
        // A ferry stop counts as a way out of the room in which the ferryman stands, since some
        // places may have no other link to the rest.
        for (const QJsonValue &stop : npc[QLatin1String("ferry")].toArray())
            ways[npc[QLatin1String("room")].toString()] << stop[QLatin1String("to")].toString();
        talkers += npc[QLatin1String("talk")].toArray().isEmpty() ? 0 : 1;
    }
    QCOMPARE(areas.size(), 2);
    QVERIFY(talkers >= 12);
    // Breadth-first search. A room is marked when it is queued, not when it is visited, so loops
    // in the map end the search instead of keeping it busy.
    QSet<QString> reached{world->startRoom()};
    QStringList frontier{world->startRoom()};
    while (!frontier.isEmpty()) {
        for (const QString &to : ways.value(frontier.takeFirst())) {
            if (!reached.contains(to)) {
                reached.insert(to);
                frontier << to;
            }
        }
    }
    // Too few means an unreachable room; too many would mean a way into a room that the world does
    // not know.
    QCOMPARE(reached.size(), world->roomCount());

    // A map wider than a phone, and each task's predecessor comes before it.
    QVERIFY(world->mapRows().size() > 10);
    // Holds the ids seen so far, so the list order itself is checked. If b comes after a, the list
    // a, b passes and b, a fails. This rules out circles of tasks too.
    QSet<QString> earlier;
    for (const demo::World::Task &t : world->tasks()) {
        QVERIFY2(t.after.isEmpty() || earlier.contains(t.after), qPrintable(t.id));
        earlier.insert(t.id);
    }
}

// "part" is the rest of a world object after its start room, and "error" a piece of the message
// expected for it.
void TestDemoWorld::brokenReferencesStopTheServer_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("error");
    // A minimal room whose exit leads back to itself, so it refers to nothing else. The %1 takes a
    // guard's id, and an empty one means that the exit is unguarded.
    const QString room = QStringLiteral(
        R"({"id":"a","name":"甲","desc":"d","exits":[{"cmd":"north","to":"a","guard":"%1"}]})");
    QTest::newRow("guard elsewhere")
        << QStringLiteral(R"("rooms":[)") + room.arg("g") +
               R"(],"npcs":[{"id":"g","name":"兵","room":"a","desc":"d"}])"
        << "is guarded by \"g\"";
    QTest::newRow("unknown shop")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"npcs":[{"id":"n","name":"n","room":"a","desc":"d","shop":"bank"}])"
        << "unknown shop \"bank\"";
    QTest::newRow("goods of no shop kind")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"goods":[{"id":"x","name":"x","price":1,"kind":"gem","info":"i"}])"
        << "unknown kind \"gem\"";
    QTest::newRow("negative price")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"goods":[{"id":"x","name":"x","price":-1,"kind":"misc","info":"i"}])"
        << "\"price\" must be a whole number";
    QTest::newRow("task after an unknown task")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"tasks":[{"id":"t","name":"t","info":"i","hint":"h","after":"zz","goal":{"visit":"a"}}])"
        << "after unknown task \"zz\"";
    QTest::newRow("goal in nowhere")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"tasks":[{"id":"t","name":"t","info":"i","hint":"h","goal":{"visit":"zz"}}])"
        << "goal \"visit\"";
    // Rows have a fixed width and the message counts them from 1, so the first and only row is
    // named as row 1.
    QTest::newRow("map row too short") << QStringLiteral(R"("rooms":[)") + room.arg("") +
                                              R"(],"map":{"rows":["....."],"places":{}})"
                                       << "row 1 has 5 cells";
    QTest::newRow("map place of no room")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"map":{"rows":["A..................."],"places":{"A":"zz"}})"
        << "unknown room \"zz\"";
    QTest::newRow("sect master elsewhere")
        << QStringLiteral(R"("rooms":[)") + room.arg("") +
               R"(],"npcs":[{"id":"m","name":"m","room":"a","desc":"d"}],)"
               R"("skills":[{"name":"k","type":"空手","info":"i","sect":"s"}],)"
               R"("sects":[{"id":"s","name":"s","info":"i","home":"a","master":"m","skill":"k"}])"
        << "master \"m\"";
}

void TestDemoWorld::brokenReferencesStopTheServer()
{
    QFETCH(QString, part);
    QFETCH(QString, error);
    QString message;
    // Completes the fragment to a whole object. Each fragment therefore begins with a member and
    // carries no closing brace of its own.
    const auto world =
        demo::World::fromJson((QStringLiteral(R"({"start":"a",)") + part + "}").toUtf8(), &message);
    QVERIFY(!world);
    // Checking the text as well as the failure keeps a row from passing because of some other
    // mistake in its JSON.
    QVERIFY2(message.contains(error), qPrintable(message));
}

// The row's name is the tab's title, followed by the id used in the command and one article that
// the tab must offer.
void TestDemoWorld::everyShopTabAnswers_data()
{
    QTest::addColumn<QString>("shop");
    QTest::addColumn<QString>("goods");
    QTest::newRow("活动") << "huodong"
                          << "新手礼包";
    QTest::newRow("铁匠铺") << "tiejianpu"
                            << "铁剑";
    QTest::newRow("药铺") << "yaopu"
                          << "金创药";
    QTest::newRow("杂货铺") << "zhahuopu"
                            << "醉仙酿";
}

void TestDemoWorld::everyShopTabAnswers()
{
    QFETCH(QString, shop);
    QFETCH(QString, goods);
    auto p = enter(QStringLiteral("shopper"), QStringLiteral("买家"));
    QVERIFY(p);
    // This is the form the shop tabs use. The shop a keeper opens inside a room has its own
    // command, tested further down.
    const int at = p->command(QStringLiteral("new_shop type ") + shop, QStringLiteral("new_shop"));
    QVERIFY(at >= 0);
    const QJsonValue answer = Player::payload(p->received.at(at));
    const QJsonArray items = answer[QLatin1String("items")].toArray();
    QVERIFY(names(items).contains(goods));
    // The answer names its shop and the player's silver.
    QCOMPARE(answer[QLatin1String("shop")].toString(), shop);
    // A new character owns 30 silver. Amounts travel as text, so the comparison is with a string.
    QCOMPARE(answer[QLatin1String("money")].toString(), QStringLiteral("30"));
    // Each article brings its own buy command, a price and a description, so none of these may be
    // empty.
    for (const QJsonValue &item : items) {
        QVERIFY(item[QLatin1String("cmd")].toString().startsWith(QLatin1String("buy ")));
        QVERIFY(!item[QLatin1String("money")].toString().isEmpty());
        QVERIFY(!item[QLatin1String("info")].toString().isEmpty());
    }
}

// Follows the silver through one purchase after another: 30 at first, 80 after the gift's 50, and
// 0 once the sword for 80 is bought.
void TestDemoWorld::buyingCostsMoneyAndFillsTheBag()
{
    auto p = enter(QStringLiteral("buyer"), QStringLiteral("买家"));
    QVERIFY(p);
    QCOMPARE(p->money(), 30);
    // Too dear: nothing changes.
    QVERIFY(
        Player::text(p->run(QStringLiteral("buy tiejian"))).contains(QStringLiteral("只有30两")));
    QCOMPARE(p->money(), 30);

    // The gift, once.
    const QList<QJsonObject> claim = p->run(QStringLiteral("buy libao"));
    QVERIFY(Player::codes(claim).contains(QStringLiteral("newBag")));
    const QJsonObject *shop = Player::find(claim, QStringLiteral("new_shop"));
    QVERIFY(shop);
    QVERIFY(names(Player::payload(*shop)[QLatin1String("items")].toArray())
                .contains(QStringLiteral("新手礼包（已领取）")));
    QVERIFY(
        Player::text(p->run(QStringLiteral("buy libao"))).contains(QStringLiteral("只能领一次")));
    // Buying only puts the gift into the bag; its silver is paid out when it is used.
    QVERIFY(Player::text(p->run(QStringLiteral("use libao"))).contains(QStringLiteral("50两银子")));
    QCOMPARE(p->money(), 80);

    QVERIFY(
        Player::text(p->run(QStringLiteral("buy tiejian"))).contains(QStringLiteral("还剩0两")));
    // Read without asking for the bag again, so this also shows that the purchase itself sent an
    // updated one. The used gift is gone from it.
    const QJsonArray bag =
        Player::payload(p->last(QStringLiteral("newBag")))[QLatin1String("items")].toArray();
    // A count is added only above one: two medicines show as ×2, while the single sword has a bare
    // name.
    QCOMPARE(names(bag), QStringList({QStringLiteral("金创药×2"), QStringLiteral("铁剑")}));
    QCOMPARE(names(bag, "cmd"),
             QStringList({QStringLiteral("item jinchuang"), QStringLiteral("item tiejian")}));
    QCOMPARE(p->money(), 0);
}

// A shop opened from the room lies over the room: the player is not sent home for it.
void TestDemoWorld::aShopkeeperKeepsThePlayerInTheRoom()
{
    auto p = enter(QStringLiteral("grocer"), QStringLiteral("买家"));
    QVERIFY(p);
    QVERIFY(p->walk({"east", "north"}));
    const QStringList codes = Player::codes(p->run(QStringLiteral("shop zhahuopu")));
    QVERIFY2(codes.contains(QStringLiteral("new_shop")), qPrintable(codes.join(u' ')));
    QVERIFY2(!codes.contains(QStringLiteral("returnHome")), qPrintable(codes.join(u' ')));
    // Walking on directly shows that the player never left the room while the shop was open.
    QVERIFY(p->walk({"south"}));
}

void TestDemoWorld::equipmentChangesTheFight()
{
    auto p = enter(QStringLiteral("armed"), QStringLiteral("剑客"));
    QVERIFY(p);
    // The gift's 50 silver on top of the first 30 pay for the sword, which costs 80.
    p->run(QStringLiteral("buy libao"));
    p->run(QStringLiteral("use libao"));
    p->run(QStringLiteral("buy tiejian"));
    const QList<QJsonObject> shown = p->run(QStringLiteral("item tiejian"));
    const QJsonObject *actions = Player::find(shown, QStringLiteral("infoButton"));
    QVERIFY(actions);
    // A sword in the bag offers one action, to equip it.
    QCOMPARE(names(Player::payload(*actions).toArray(), "cmd"), QStringList{"equip tiejian"});

    // Reads the newest "newEqu" without sending anything, so one must have arrived before the
    // first call. That is why it is requested just below.
    const auto summary = [&] {
        return Player::payload(p->last(QStringLiteral("newEqu")))[QLatin1String("text")].toString();
    };
    p->run(QStringLiteral("newEqu"));
    const QString bare = summary();
    const QList<QJsonObject> equipped = p->run(QStringLiteral("equip tiejian"));
    QVERIFY(Player::codes(equipped).contains(QStringLiteral("newEqu")));
    QVERIFY(summary() != bare);
    const QJsonArray worn =
        Player::payload(p->last(QStringLiteral("newEqu")))[QLatin1String("items")].toArray();
    QVERIFY(worn.at(0)[QLatin1String("info")].toString().startsWith(QStringLiteral("铁剑")));
    // The command names the slot and not the sword, so it fits whatever weapon is held there.
    QCOMPARE(worn.at(0)[QLatin1String("cmds")].toString(), QStringLiteral("unequip weapon"));
    // The sword moved out of the bag when it was equipped; the gift's medicine is the one entry
    // left.
    QVERIFY(Player::payload(p->last(QStringLiteral("newBag")))[QLatin1String("items")]
                .toArray()
                .size() == 1);

    p->run(QStringLiteral("unequip weapon"));
    // The exact text from before must return, so that no bonus of the sword stays behind once it
    // is taken off.
    QCOMPARE(summary(), bare);
    QVERIFY(Player::text(p->run(QStringLiteral("unequip weapon")))
                .contains(QStringLiteral("没有兵器")));
}

void TestDemoWorld::tasksChainAndCloseWhenHandedIn()
{
    auto p = enter(QStringLiteral("quester"), QStringLiteral("侠客"));
    QVERIFY(p);
    // Asks the server on each call, so the same lambda shows how the list changes while the player
    // walks and hands in.
    const auto taskNames = [&] {
        return names(Player::payload(
                         *Player::find(p->run(QStringLiteral("tasks")), QStringLiteral("new_task")))
                         .toArray(),
                     "taskName");
    };
    // Later tasks stay hidden until their predecessor is done, so a new character sees a single
    // one.
    QCOMPARE(taskNames(), QStringList{QStringLiteral("初到扬州")});
    // The same command gives a hint while the goal is open and hands the task in once it is
    // reached. Walking to the place is what makes the difference.
    QVERIFY(Player::text(p->run(QStringLiteral("task chudao"))).contains(QStringLiteral("北大街")));
    QVERIFY(p->walk({"north", "east"}));
    QCOMPARE(taskNames(), QStringList{QStringLiteral("初到扬州（可交）")});

    const QList<QJsonObject> handIn = p->run(QStringLiteral("task chudao"));
    QCOMPARE(Player::codes(handIn).first(), QStringLiteral("close_task"));
    QVERIFY(Player::text(handIn).contains(QStringLiteral("20两银子和10点潜能")));
    // 30 silver at the start plus the reward of 20. A second hand-in is refused below, so the
    // reward cannot be collected twice.
    QCOMPARE(p->money(), 50);
    QVERIFY(
        Player::text(p->run(QStringLiteral("task chudao"))).contains(QStringLiteral("已经完成")));

    // The next ones open up; the escort task is taken from the escort's chief.
    const QStringList next = taskNames();
    QVERIFY(next.contains(QStringLiteral("登高望远")));
    QVERIFY(next.contains(QStringLiteral("镖局送信（找总镖头接）")));
    // Finished tasks are kept but move to the end of the list.
    QCOMPARE(next.last(), QStringLiteral("初到扬州（已完成）"));
    QVERIFY(
        Player::text(p->run(QStringLiteral("accept songxin"))).contains(QStringLiteral("没有人")));
    // Back to the square first, by west and south, and from there to the escort's house, where the
    // chief stands.
    QVERIFY(p->walk({"west", "south", "west", "north"}));
    const QList<QJsonObject> look = p->run(QStringLiteral("look biaotou"));
    // Here "data" is a real array within the frame and not a string of JSON, so payload() is not
    // used.
    QVERIFY(names(look.first()[QLatin1String("data")].toArray(), "cmd")
                .contains(QStringLiteral("accept songxin")));
    QVERIFY(Player::text(p->run(QStringLiteral("accept songxin")))
                .contains(QStringLiteral("镖局书信")));
    // The hint to see the chief disappears from the name once the task is accepted.
    QVERIFY(taskNames().contains(QStringLiteral("镖局送信")));
}

void TestDemoWorld::sectsAreJoinedAtTheHallAndLeftWithAQuestion()
{
    auto p = enter(QStringLiteral("disciple"), QStringLiteral("弟子"));
    QVERIFY(p);
    const QJsonObject *list =
        Player::find(p->run(QStringLiteral("sects")), QStringLiteral("new_martialArt"));
    QVERIFY(list);
    QCOMPARE(
        names(Player::payload(*list).toArray()),
        QStringList({QStringLiteral("丐帮"), QStringLiteral("青城派"), QStringLiteral("峨眉派")}));

    // Gives the codes of the whole answer together with the sect's page. The page is an empty
    // object if none came, and the comparisons that follow then fail without a crash.
    const auto details = [&](const QString &cmd) {
        const QList<QJsonObject> run = p->run(cmd);
        const QJsonObject *page = Player::find(run, QStringLiteral("new_martialArt_f2"));
        return std::make_pair(Player::codes(run),
                              page ? Player::payload(*page).toObject() : QJsonObject());
    };
    auto [codes, page] = details(QStringLiteral("sect gaibang"));
    // The list is closed before the page opens. Only the first two frames are compared, so others
    // may follow.
    QCOMPARE(codes.mid(0, 2),
             QStringList({QStringLiteral("close_f1"), QStringLiteral("new_martialArt_f2")}));
    QCOMPARE(names(page[QLatin1String("buttons")].toArray(), "cmd"),
             QStringList({QStringLiteral("join gaibang"), QStringLiteral("sectvisit gaibang")}));
    QCOMPARE(names(page[QLatin1String("npcs")].toArray()), QStringList{QStringLiteral("鲁长老")});

    // Away from the hall the master is not there to take the player in.
    QVERIFY(
        Player::text(p->run(QStringLiteral("join gaibang"))).contains(QStringLiteral("城隍庙")));
    // From the square to the hall. The refusal just above names the place where the master is to
    // be found.
    QVERIFY(p->walk({"west", "northwest"}));
    QVERIFY(
        Player::text(p->run(QStringLiteral("join gaibang"))).contains(QStringLiteral("莲花掌")));
    QVERIFY(Player::text(p->run(QStringLiteral("join emei"))).contains(QStringLiteral("先退出")));
    // The same page is requested a second time, because its buttons depend on membership: "join"
    // gives way to "learn" and "leave".
    std::tie(codes, page) = details(QStringLiteral("sect gaibang"));
    QCOMPARE(names(page[QLatin1String("buttons")].toArray(), "cmd"),
             QStringList({QStringLiteral("learn"), QStringLiteral("leave"),
                          QStringLiteral("sectvisit gaibang")}));

    // Learning answers with the skill page of the sect's skill.
    const QJsonObject *skills =
        Player::find(p->run(QStringLiteral("learn")), QStringLiteral("skill_page"));
    QVERIFY(skills);
    QVERIFY(names(Player::payload(*skills)[QLatin1String("skills")].toArray())
                .contains(QStringLiteral("莲花掌")));
    // The new move is a fight skill too.
    const QJsonObject *moves =
        Player::find(p->run(QStringLiteral("combatcmd")), QStringLiteral("fight_skill"));
    QVERIFY(names(Player::payload(*moves).toArray()).contains(QStringLiteral("莲花掌")));

    // Without "confirm" the command only asks, with a dialog of type 2, and the player remains a
    // member. The confirmed form below does the leaving.
    const QJsonObject *question =
        Player::find(p->run(QStringLiteral("leave")), QStringLiteral("alert"));
    QVERIFY(question);
    QCOMPARE(Player::payload(*question)[QLatin1String("type")].toString(), QStringLiteral("2"));
    const QList<QJsonObject> left = p->run(QStringLiteral("leave confirm"));
    QCOMPARE(Player::codes(left).first(), QStringLiteral("close_f2"));
    std::tie(codes, page) = details(QStringLiteral("sect gaibang"));
    // Being offered "join" again is the proof that the membership is really over.
    QCOMPARE(names(page[QLatin1String("buttons")].toArray(), "cmd").first(),
             QStringLiteral("join gaibang"));
}

void TestDemoWorld::skillRowsShowAndPractise()
{
    auto p = enter(QStringLiteral("student"), QStringLiteral("学生"));
    QVERIFY(p);
    const QJsonObject panel = Player::payload(*Player::find(p->run(QStringLiteral("skills")),
                                                            QStringLiteral("new_skill")))
                                  .toObject();
    QCOMPARE(panel[QLatin1String("type")].toString(), QStringLiteral("空手"));
    QCOMPARE(panel[QLatin1String("types")].toArray().size(), 6);
    // The rows belong to the type named in the panel, unarmed fighting, although all six types are
    // listed beside it.
    const QJsonArray rows = panel[QLatin1String("skills")].toArray();
    QCOMPARE(names(rows, "cmd"),
             QStringList({QStringLiteral("skill 基本拳脚"), QStringLiteral("skill 太祖长拳")}));

    const QList<QJsonObject> shown = p->run(QStringLiteral("skill 太祖长拳"));
    QVERIFY(Player::text(shown).contains(QStringLiteral("5级")));
    QCOMPARE(
        names(Player::payload(*Player::find(shown, QStringLiteral("infoButton"))).toArray(), "cmd"),
        QStringList{QStringLiteral("practise 太祖长拳")});

    // Without potential the level stays; with it, one level for five points.
    QList<QJsonObject> practised = p->run(QStringLiteral("practise 太祖长拳"));
    // A new character has no potential, so the first attempt must fail. It is the task below,
    // worth 10 points, that pays for the second.
    QVERIFY(Player::text(practised).contains(QStringLiteral("潜能不够")));
    QVERIFY(p->walk({"north", "east"}));
    p->run(QStringLiteral("task chudao"));
    practised = p->run(QStringLiteral("practise 太祖长拳"));
    const QJsonObject *page = Player::find(practised, QStringLiteral("skill_page"));
    QVERIFY(page);
    // Row 1 is the same skill as in the list checked above. One practice raises it from level 5 to
    // 6 and costs five of the ten points.
    QCOMPARE(Player::payload(*page)[QLatin1String("skills")]
                 .toArray()
                 .at(1)[QLatin1String("lev")]
                 .toString(),
             QStringLiteral("6"));
    QVERIFY(Player::text(p->run(QStringLiteral("skill 莲花掌")))
                .contains(QStringLiteral("还没有学过")));
}

// Walks through the dialog types 4, 1 and 2: a notice, a text field and a choice. Type 3, which
// has both a field and buttons, is met in the guard's test.
void TestDemoWorld::dialogsOfAllFourKinds()
{
    auto p = enter(QStringLiteral("traveller"), QStringLiteral("旅人"));
    QVERIFY(p);
    // Returns an empty object when the command opens no dialog, so a missing one shows up as a
    // wrong type.
    const auto dialog = [&](const QString &cmd) {
        const QJsonObject *alert = Player::find(p->run(cmd), QStringLiteral("alert"));
        return alert ? Player::payload(*alert).toObject() : QJsonObject();
    };
    // The notice board on the square.
    QJsonObject board = dialog(QStringLiteral("look gaoshi"));
    QCOMPARE(board[QLatin1String("type")].toString(), QStringLiteral("4"));
    QVERIFY(board[QLatin1String("title")].toString().contains(QStringLiteral("告示")));

    // The inn asks how many nights; the answer is checked, then paid.
    QVERIFY(p->walk({"north", "east"}));
    const QJsonObject inn = dialog(QStringLiteral("inn"));
    QCOMPARE(inn[QLatin1String("type")].toString(), QStringLiteral("1"));
    // "$text" is the place where the typed answer goes: entering 2 sends "inn 2".
    QCOMPARE(inn[QLatin1String("cmds")].toString(), QStringLiteral("inn $text"));
    // A count of nights: the client's field takes digits only.
    QCOMPARE(inn[QLatin1String("input")].toString(), QStringLiteral("digits"));
    QVERIFY(!inn.contains(QLatin1String("buttonData")));
    QVERIFY(Player::text(p->run(QStringLiteral("inn 两"))).contains(QStringLiteral("几晚")));
    QVERIFY(Player::text(p->run(QStringLiteral("inn 2"))).contains(QStringLiteral("20两")));
    // Two nights cost 20 of the 30 silver, and the refused answer before them cost nothing.
    QCOMPARE(p->money(), 10);

    // The ferryman offers his destinations.
    QVERIFY(p->walk({"west", "south", "south", "south", "south", "south"}));
    const QJsonObject ferry = dialog(QStringLiteral("ferry"));
    QCOMPARE(ferry[QLatin1String("type")].toString(), QStringLiteral("2"));
    const QJsonArray choices = ferry[QLatin1String("buttonData")].toArray();
    // The last choice declines the trip, so refusing is an ordinary command as well.
    QCOMPARE(names(choices, "cmds"),
             QStringList({QStringLiteral("ferry zjdukou"), QStringLiteral("ferry jiaoshan"),
                          QStringLiteral("ferry no")}));
    QCOMPARE(names(choices, "text").first(), QStringLiteral("镇江渡口"));
    const int arrived = p->command(QStringLiteral("ferry zjdukou"), QStringLiteral("mapName"));
    QVERIFY(arrived >= 0);
    QCOMPARE(p->received.at(arrived)[QLatin1String("data")].toString(), QStringLiteral("镇江渡口"));
    // The crossing took 5 of the 10 silver that the inn had left.
    QCOMPARE(p->money(), 5);
    // An offer is good for one crossing. Repeating the command after landing finds no open offer,
    // though the destination is a known one.
    QVERIFY(Player::text(p->run(QStringLiteral("ferry zjdukou"))).contains(QStringLiteral("打消")));
}

void TestDemoWorld::guardAsksThePasswordTheDrunkTells()
{
    auto p = enter(QStringLiteral("spy"), QStringLiteral("探子"));
    QVERIFY(p);
    QVERIFY(p->walk({"west", "west"}));
    // The step north brings a question in place of a new room, so walk() cannot be used for it.
    const QJsonObject *asked =
        Player::find(p->run(QStringLiteral("north")), QStringLiteral("alert"));
    QVERIFY(asked);
    const QJsonObject question = Player::payload(*asked).toObject();
    QCOMPARE(question[QLatin1String("type")].toString(), QStringLiteral("3"));
    QCOMPARE(question[QLatin1String("cmds")].toString(), QStringLiteral("password $text"));
    QCOMPARE(question[QLatin1String("buttonData")].toArray().size(), 3);
    // The wrong answer has to be tried first: it uses up the question, which lets the next line
    // show that even the right word is then refused.
    QVERIFY(Player::text(p->run(QStringLiteral("password 天王盖地虎")))
                .contains(QStringLiteral("不对")));
    // A wrong answer ends the question: the password needs a new challenge.
    QVERIFY(Player::text(p->run(QStringLiteral("password 扬州明月")))
                .contains(QStringLiteral("没有人问")));

    // The drunk tells it for a jar of wine.
    QVERIFY(p->walk({"east", "east", "north", "east"}));
    // The wine is what the drunk wants in return, so it must be in the bag before the player goes
    // upstairs.
    p->run(QStringLiteral("buy jiu"));
    QVERIFY(p->walk({"up"}));
    QVERIFY(
        Player::text(p->run(QStringLiteral("ask zuihan"))).contains(QStringLiteral("扬州明月")));
    QVERIFY(p->walk({"down", "west", "south", "west", "west"}));
    // Only the question is needed here: without being asked again, the password would be turned
    // down as above.
    Player::find(p->run(QStringLiteral("north")), QStringLiteral("alert"));
    // The right answer carries the player through at once; no second "north" is needed.
    const int inside = p->command(QStringLiteral("password 扬州明月"), QStringLiteral("mapName"));
    QVERIFY(inside >= 0);
    QCOMPARE(p->received.at(inside)[QLatin1String("data")].toString(), QStringLiteral("兵营"));
    // Let through once, the guard remembers.
    QVERIFY(p->walk({"south", "north"}));
}

// Checks the shape of the map first and then who may travel where, since both use the same places.
void TestDemoWorld::mapCoversTheWorldAndTravelsToKnownPlaces()
{
    auto p = enter(QStringLiteral("mapper"), QStringLiteral("画师"));
    QVERIFY(p);
    const QJsonArray cells =
        Player::payload(*Player::find(p->run(QStringLiteral("map")), QStringLiteral("new_map")))
            .toArray();
    // The cells come as one flat list, row after row, so their number must be a multiple of the
    // row's width. Cell 25 in rows of 20, for example, would be the sixth of the second row.
    QCOMPARE(cells.size() % demo::World::MapColumns, 0);
    QVERIFY(cells.size() / demo::World::MapColumns > 10);
    QStringList places;
    QSet<int> kinds;
    for (const QJsonValue &cell : cells) {
        kinds.insert(cell[QLatin1String("status")].toInt());
        // Cells without a place carry both members too, so the reader of the list need not treat
        // them apart.
        QVERIFY(cell.toObject().contains(QLatin1String("name")) &&
                cell.toObject().contains(QLatin1String("cmd")));
        if (cell[QLatin1String("status")].toInt() == 1)
            places << cell[QLatin1String("name")].toString();
    }
    QVERIFY(places.size() > 30);
    // The mark in front of the name shows where the player stands, which is the start square at
    // this moment.
    QVERIFY(places.contains(QStringLiteral("●中央广场")));
    // An exact comparison: each of these kinds must occur somewhere on the map, and no other kind
    // may.
    QCOMPARE(kinds, QSet<int>({0, 1, 2, 3, 4, 5, 7, 8, 9}));

    // Travel is limited to rooms the player has been in, and this one has not been visited yet.
    QVERIFY(Player::text(p->run(QStringLiteral("travel liangting")))
                .contains(QStringLiteral("还没去过")));
    QVERIFY(p->walk({"north", "east"}));
    // The start square counts as known from the beginning, because the player entered the world
    // there.
    const int back = p->command(QStringLiteral("travel guangchang"), QStringLiteral("mapName"));
    QVERIFY(back >= 0);
    QCOMPARE(p->received.at(back)[QLatin1String("data")].toString(), QStringLiteral("中央广场"));

    // From the home page the client is brought into the world first.
    p->command(QStringLiteral("returnHome"), QStringLiteral("returnHome"));
    const QList<QJsonObject> fromHome = p->run(QStringLiteral("travel zuixianlou"));
    QVERIFY(Player::codes(fromHome).contains(QStringLiteral("enterMap")));
    // The room is not sent yet. Only "enterMap" comes, after which the client asks for the room
    // with "look", as enter() does.
    QVERIFY(!Player::codes(fromHome).contains(QStringLiteral("mapName")));
}

// Compares two views of the same health: the player's own bar and the player's row in the fight.
void TestDemoWorld::fightsUpdateThePlayersOwnBars()
{
    auto p = enter(QStringLiteral("brawler"), QStringLiteral("拳师"));
    QVERIFY(p);
    QVERIFY(p->walk({"east", "enter", "north"}));
    const qsizetype from = p->received.size();
    // Sent directly and not through run(), because the fight goes on over many rounds after the
    // command was answered. The move is queued right behind it, so it arrives while the fight is
    // young.
    p->socket.sendTextMessage(QStringLiteral("fight peilian"));
    p->socket.sendTextMessage(QStringLiteral("perform changquan"));
    const int end = p->waitFor(QStringLiteral("fight_end"), from, 10000);
    QVERIFY(end >= 0);
    // The +1 includes the "fight_end" frame itself.
    const QList<QJsonObject> fight = p->received.mid(from, end - from + 1);
    const QStringList codes = Player::codes(fight);
    QCOMPARE(codes.first(), QStringLiteral("fight_start"));
    const int firstHp = int(codes.indexOf(QStringLiteral("hp")));
    QVERIFY(firstHp > 0);
    QVERIFY(codes.indexOf(QStringLiteral("fight_object")) < firstHp);
    // The player's own bar in "hp" agrees with the player's row of the fight.
    const QJsonObject bars = Player::payload(fight.at(firstHp)).toObject();
    // The frame just before the first "hp" is the list of fighters of the same round, with the
    // player at index 1. Another frame between the two would break this comparison.
    const QJsonArray fighters = Player::payload(fight.at(firstHp - 1)).toArray();
    QCOMPARE(bars[QLatin1String("hp")][QLatin1String("current")].toInt(),
             fighters.at(1)[QLatin1String("infoHp")].toInt());
    QVERIFY(Player::text(fight).contains(QStringLiteral("太祖长拳")));
}

// "current" of each pool in an "hp" message.
static QList<int> pools(const QJsonObject &hp)
{
    const QJsonObject bars = Player::payload(hp).toObject();
    QList<int> out;
    for (const char *pool : {"hp", "nei", "jing"})
        out << bars[QLatin1String(pool)][QLatin1String("current")].toInt();
    return out;
}

// One pool below its maximum is enough for false. A message without pools counts as full, because
// 0 is not less than 0, so pass a real "hp" message.
static bool full(const QJsonObject &hp)
{
    const QJsonObject bars = Player::payload(hp).toObject();
    for (const char *pool : {"hp", "nei", "jing"}) {
        const QJsonObject bar = bars[QLatin1String(pool)].toObject();
        if (bar[QLatin1String("current")].toInt() < bar[QLatin1String("max")].toInt())
            return false;
    }
    return true;
}

// Follows the bars through three stages: after the fight, after one step, and while standing still
// until all pools are full.
void TestDemoWorld::recoveryIsSentAsItHappens()
{
    auto p = enter(QStringLiteral("mender"), QStringLiteral("伤者"));
    QVERIFY(p);
    QVERIFY(p->walk({"east", "enter", "north"}));
    qsizetype from = p->received.size();
    p->socket.sendTextMessage(QStringLiteral("fight peilian"));
    const int end = p->waitFor(QStringLiteral("fight_end"), from, 10000);
    QVERIFY(end >= 0);
    // The end of the fight itself is told.
    QVERIFY(p->waitFor(QStringLiteral("hp"), end) > end);
    // The reference for the next stage. It must not be full, or there would be nothing to recover
    // and the checks below would prove nothing.
    const QJsonObject hurt = p->last(QStringLiteral("hp"));
    QVERIFY(!full(hurt));

    // A step restores a little, and the bars say so.
    from = p->received.size();
    QVERIFY(p->walk({"south"}));
    const int walked = p->waitFor(QStringLiteral("hp"), from);
    QVERIFY(walked >= 0);
    // Any change is accepted, because which pool gains from a step, and how much, is not the point
    // here.
    QVERIFY(pools(p->received.at(walked)) != pools(hurt));

    // Standing still, the ticks bring every pool back, each tick told, and then stop.
    const int beforeTicks = p->count(QStringLiteral("hp"));
    // Speeded up only now, so that the change seen after the step came from the step and not from
    // a tick.
    m_server->game()->setRecoveryMs(20);
    QTRY_VERIFY_WITH_TIMEOUT(full(p->last(QStringLiteral("hp"))), 10000);
    const int told = p->count(QStringLiteral("hp"));
    QVERIFY(told > beforeTicks);
    // Time for about ten more ticks of 20 ms. With everything full, none of them may send another
    // "hp".
    QTest::qWait(200);
    QCOMPARE(p->count(QStringLiteral("hp")), told);
}

void TestDemoWorld::progressSurvivesAReconnect()
{
    // Declared outside the block, because the first connection is gone by the time the value is
    // compared.
    QJsonObject hurt;
    {
        auto p = enter(QStringLiteral("keeper"), QStringLiteral("守财奴"));
        QVERIFY(p);
        // Bought but not used, so the gift stays in the bag and can be looked for after the
        // return.
        p->run(QStringLiteral("buy libao"));
        QVERIFY(p->walk({"west", "northwest"}));
        p->run(QStringLiteral("join gaibang"));
        // Bruised by a bout.
        QVERIFY(p->walk({"southeast", "east", "east", "enter", "north"}));
        const qsizetype from = p->received.size();
        p->socket.sendTextMessage(QStringLiteral("fight peilian"));
        QVERIFY(p->waitFor(QStringLiteral("fight_end"), from, 10000) >= 0);
        // Starts at the newest frame, so an "hp" from earlier rounds does not count unless it is
        // that very frame.
        QVERIFY(p->waitFor(QStringLiteral("hp"), p->received.size() - 1) >= 0);
        hurt = Player::payload(p->last(QStringLiteral("hp")))[QLatin1String("hp")].toObject();
        QVERIFY(hurt[QLatin1String("current")].toInt() < hurt[QLatin1String("max")].toInt());
        p->socket.close();
        // The server lives in this process, so the event loop has to run for it to notice the
        // closed socket.
        QTest::qWait(50);
    }
    // No name is passed: enter() then insists on finding the stored character and fails if a new
    // one would have to be made.
    auto again = enter(QStringLiteral("keeper"));
    QVERIFY(again);
    const QJsonArray bag = Player::payload(*Player::find(
        again->run(QStringLiteral("newBag")), QStringLiteral("newBag")))[QLatin1String("items")]
                               .toArray();
    QCOMPARE(names(bag), QStringList{QStringLiteral("新手礼包")});
    QCOMPARE(again->last(QStringLiteral("mapName"))[QLatin1String("data")].toString(),
             QStringLiteral("练武场"));
    // The whole bar is compared, current value and maximum. Time spent offline must not heal, and
    // neither may the login.
    QCOMPARE(Player::payload(again->last(QStringLiteral("hp")))[QLatin1String("hp")].toObject(),
             hurt);
    // The refusal names the old sect, which shows that the membership was stored as well.
    QVERIFY(Player::text(again->run(QStringLiteral("join qingcheng")))
                .contains(QStringLiteral("丐帮弟子")));
}

// The greeting is for a new character; a login after a dropped connection (or a restarted
// server) repeats it not, and the player's own arrival is news to the others only.
void TestDemoWorld::aReconnectIsNeitherGreetedNorAnnouncedToThePlayer()
{
    const QString greeting = QStringLiteral("点「闯荡江湖」四处走走");
    const QString arrived = QStringLiteral("归客进入了江湖。");
    // Looks only at "messageInfo" frames, the kind that carries such news, and searches all that
    // the player has received so far.
    const auto announced = [&](const Player &p) {
        for (int i = 0; i < p.received.size(); ++i) {
            if (p.received.at(i).value(QLatin1String("code")).toString() ==
                    QLatin1String("messageInfo") &&
                p.data(i).contains(arrived))
                return true;
        }
        return false;
    };
    // Has to be in the world before the other arrives, or there would be nobody to receive the
    // announcement.
    auto other = enter(QStringLiteral("bystander"), QStringLiteral("看客"));
    QVERIFY(other);
    {
        auto p = enter(QStringLiteral("returner"), QStringLiteral("归客"));
        QVERIFY(p);
        QVERIFY(p->sawText(greeting));
        QVERIFY(!announced(*p));
        // The news travels over a second connection and may come later than the arriving player's
        // own frames, so it is waited for.
        QTRY_VERIFY(announced(*other));
        p->socket.close();
        QTest::qWait(50);
    }
    // The server itself starts again: what it stored still counts.
    m_server.reset();
    QString error;
    m_server = demotest::startServer(m_dir->path(),
                                     QStringLiteral("0123456789abcdef0123456789abcdef"), &error);
    QVERIFY2(m_server, qPrintable(error));
    auto again = enter(QStringLiteral("returner"));
    QVERIFY(again);
    // By the time run() returns, the server has answered everything up to its marker. Only then
    // does the absence of a greeting mean anything.
    again->run(QStringLiteral("look"));
    QVERIFY(!again->sawText(greeting));
    QVERIFY(!announced(*again));
}

// Each frame is sent by a new character in the start room. Many are well-formed and use real ids,
// but come at the wrong place or time.
void TestDemoWorld::hostileArgumentsChangeNothing_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("buy a path") << "buy ../../accounts.json";
    QTest::newRow("buy quoted sql") << "buy tiejian'; DROP TABLE characters; --";
    QTest::newRow("shop tab of no shop") << "new_shop type bank";
    QTest::newRow("negative nights") << "inn -1";
    // Too large for a 64-bit integer, so the conversion itself fails, unlike the negative number
    // above.
    QTest::newRow("huge nights") << "inn 99999999999999999999";
    QTest::newRow("nights as json") << R"(inn {"n":1})";
    QTest::newRow("travel nowhere") << "travel \"},{\"status\":1";
    // A real destination, but no ferryman stands in the start room.
    QTest::newRow("ferry without a boat") << "ferry zjdukou";
    // The right password, sent while no guard has asked for it.
    QTest::newRow("password with no guard") << "password 扬州明月";
    QTest::newRow("join nothing") << "join";
    QTest::newRow("equip what is not carried") << "equip gangdao";
    QTest::newRow("unequip a made-up slot") << "unequip head";
    // 300 characters, far longer than any id, to try the length as well as the unknown name.
    QTest::newRow("use nothing") << "use " + QString(300, QChar(0x6c5f));
    QTest::newRow("hand in a task not open") << "task chubao";
    QTest::newRow("accept without the giver") << "accept songxin";
    QTest::newRow("practise an unknown skill") << "practise 九阳神功";
    QTest::newRow("leave without a sect") << "leave confirm";
    QTest::newRow("take from nothing") << "take gaoshi";
}

void TestDemoWorld::hostileArgumentsChangeNothing()
{
    QFETCH(QString, frame);
    auto p = enter(QStringLiteral("mallory"), QStringLiteral("捣蛋鬼"));
    QVERIFY(p);
    const QList<QJsonObject> answer = p->run(frame);
    // Each frame must get a plain message in reply, not silence, and must not move the player to
    // another room.
    QVERIFY(Player::codes(answer).contains(QStringLiteral("0")));
    QVERIFY(!Player::codes(answer).contains(QStringLiteral("mapName")));
    QCOMPARE(p->money(), 30);
    // money() has just requested the bag, so this reads its present state and not one from the
    // login.
    QCOMPARE(
        Player::payload(p->last(QStringLiteral("newBag")))[QLatin1String("items")].toArray().size(),
        0);
    // The connection must still work afterwards: a server that dropped the player would satisfy
    // the checks above but fail here.
    QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
}

void TestDemoWorld::aFloodIsCutDownAndThePlayerWarnedOnce()
{
    auto p = enter(QStringLiteral("flooder"), QStringLiteral("急性子"));
    QVERIFY(p);
    const qsizetype from = p->received.size();
    // Five times what one burst allows, so a good part has to be dropped even though some
    // allowance is earned back meanwhile.
    const int flood = 5 * demo::Session::Burst;
    for (int i = 0; i < flood; ++i)
        p->socket.sendTextMessage(QStringLiteral("hp"));
    QTest::qWait(500);
    int answered = 0;
    int warnings = 0;
    for (qsizetype i = from; i < p->received.size(); ++i) {
        // The comparison adds 1 or 0 for each frame.
        answered += p->received.at(i)[QLatin1String("code")] == QLatin1String("hp");
        warnings +=
            p->received.at(i)[QLatin1String("msg")].toString().contains(QStringLiteral("太快"));
    }
    // The lower bound shows that a flood is thinned out and not cut off altogether, the upper one
    // that frames were really dropped. Exact numbers would depend on the machine's speed.
    QVERIFY2(answered >= demo::Session::Burst / 2 && answered < flood,
             qPrintable(QString::number(answered)));
    QCOMPARE(warnings, 1);
    // A moment later the player plays on.
    QTest::qWait(200);
    QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
}

// Frames that trickle in at more than the steady rate after a burst keep the flood going: now and
// then one passes, and still the player hears of it once; after a full pause, a new flood is told.
void TestDemoWorld::aSustainedFloodIsWarnedOnceAndTheNextAgain()
{
    auto p = enter(QStringLiteral("trickler"), QStringLiteral("慢性子"));
    QVERIFY(p);
    // Counts from a given index, so the second flood below is judged without the first one's
    // warning.
    const auto warningsSince = [&p](qsizetype from) {
        int warnings = 0;
        for (qsizetype i = from; i < p->received.size(); ++i)
            warnings +=
                p->received.at(i)[QLatin1String("msg")].toString().contains(QStringLiteral("太快"));
        return warnings;
    };
    qsizetype from = p->received.size();
    // Ten more than a burst holds, which uses up the allowance and brings on the first warning.
    for (int i = 0; i < demo::Session::Burst + 10; ++i)
        p->socket.sendTextMessage(QStringLiteral("hp"));
    // Four frames for every one the steady rate earns, for half a second.
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(10);
        p->socket.sendTextMessage(QStringLiteral("hp"));
    }
    QTest::qWait(200);
    QCOMPARE(warningsSince(from), 1);

    // Burst divided by PerSecond is the time in seconds to earn a whole burst back; a burst of 50
    // at 25 per second would need 2000 ms. The extra 200 ms are slack, so that the flood is surely
    // over.
    QTest::qWait(1000 * demo::Session::Burst / demo::Session::PerSecond + 200);
    from = p->received.size();
    for (int i = 0; i < demo::Session::Burst + 10; ++i)
        p->socket.sendTextMessage(QStringLiteral("hp"));
    // Waits for the warning, since the frames were only just sent and nothing has let the event
    // loop run since.
    QTRY_COMPARE(warningsSince(from), 1);
}

void TestDemoWorld::metacharactersInNamesStayText()
{
    // Closes a JSON string, object and array, ends an SQL literal, starts an SQL comment and opens
    // an HTML tag, all in one name.
    const QString name = QStringLiteral("\"}]'; --<b>");
    auto p = enter(QStringLiteral("quoter"), name);
    QVERIFY(p);
    QVERIFY(Player::text(p->run(QStringLiteral("who")))
                .contains(name + QStringLiteral("（中央广场）")));
    const QJsonObject score =
        Player::payload(*Player::find(p->run(QStringLiteral("score")), QStringLiteral("newScore")))
            .toObject();
    // Compared for equality, so the name may be neither cut nor still carry escape signs once the
    // payload is parsed.
    QCOMPARE(score[QLatin1String("items")].toArray().at(0)[QLatin1String("value")].toString(),
             name);
}

void TestDemoWorld::aSecondLoginTakesOverTheFirst()
{
    auto first = enter(QStringLiteral("twin"), QStringLiteral("双生"));
    QVERIFY(first);
    // Set up before the second login, so that the disconnection cannot happen unobserved.
    QSignalSpy closed(&first->socket, &QWebSocket::disconnected);
    // The same account without a name, so it takes up the character that is still in the world
    // through the first connection.
    auto second = enter(QStringLiteral("twin"));
    QVERIFY(second);
    QTRY_COMPARE(closed.size(), 1);
    // The reason is sent before the socket closes. Looking at the last three frames leaves room
    // for a few others around it.
    QVERIFY(Player::text(first->received.mid(first->received.size() - 3))
                .contains(QStringLiteral("别处登录")));
    // One character in the world, not two.
    QVERIFY(Player::text(second->run(QStringLiteral("who"))).contains(QStringLiteral("现有1人")));
}

// Needs no display, as these tests use only the event loop and the network.
QTEST_GUILESS_MAIN(TestDemoWorld)
#include "tst_demoworld.moc"
