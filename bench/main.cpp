// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the message path: the dispatch of a realistic mix against the QJsonDocument parse
// of the same frames, the cost of each code, the log and chat at their caps, the 10,000-cell
// world map, and resident memory over a long run. Headless unless the name says "window".
#include "FrameGenerator.h"
#include "Rig.h"

#include "panels/CharacterPanel.h"
#include "support/MainWindowFixture.h"
#include "ui/Container.h"
#include "ui/Toggle.h"
#include "world/WorldMapPage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <unistd.h>

using bench::FrameGenerator;
using bench::Rig;

namespace {

constexpr int PoolSize = 4096;

// The baseline: what any client must do at least, parse the envelope and, where "data" holds
// JSON text, parse that too.
void parseOnce(const QString &frame)
{
    const QJsonDocument envelope = QJsonDocument::fromJson(frame.toUtf8());
    const QJsonObject object = envelope.object();
    const QJsonValue data = object.value(QLatin1String("data"));
    if (data.isString() &&
        FrameGenerator::hasJsonData(object.value(QLatin1String("code")).toString()))
        benchmark::DoNotOptimize(QJsonDocument::fromJson(data.toString().toUtf8()));
    benchmark::DoNotOptimize(envelope);
}

// Frames are made when a benchmark first runs, so a filtered run makes only its own.
using Pool = std::function<QList<QString>()>;

void parse(benchmark::State &state, const Pool &makeFrames)
{
    const QList<QString> frames = makeFrames();
    qsizetype i = 0;
    for (auto _ : state) {
        parseOnce(frames.at(i));
        i = (i + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void dispatch(benchmark::State &state, Rig::Kind kind, const Pool &makeFrames)
{
    const QList<QString> frames = makeFrames();
    Rig &rig = Rig::get(kind);
    rig.feedAll(frames); // warm: lists at their steady size, delegates made once
    qsizetype i = 0;
    for (auto _ : state) {
        rig.feed(frames.at(i));
        i = (i + 1) % frames.size();
        if (i % 32 == 0)
            rig.settle();
    }
    state.SetItemsProcessed(state.iterations());
}

// A code on its own: a pool of frames of that code.
Pool pool(const QString &code, int size = PoolSize)
{
    return [code, size] {
        FrameGenerator generator;
        QList<QString> frames;
        for (int i = 0; i < size; ++i)
            frames.append(generator.ofCode(code));
        return frames;
    };
}

Pool mixPool(int size = PoolSize)
{
    return [size] { return FrameGenerator().mix(size); };
}

// The world map: one "new_map" of 10,000 cells, the time to the first frame drawn after it, and
// the close that empties it again (not timed).
void worldMap(benchmark::State &state, Rig::Kind kind)
{
    const QString frame = FrameGenerator().worldMap(int(state.range(0)));
    Rig &rig = Rig::get(kind);
    ui::Node *page = rig.client().client->home()->worldMapPage;
    auto *map = page->component<world::WorldMapPage>();
    double firstFrameMs = 0;
    double dispatchMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        rig.feed(frame);
        dispatchMs += double(clock.nsecsElapsed()) / 1e6;
        if (kind == Rig::Kind::Window) {
            // Until the frame is on screen; what the views handed to deleteLater() goes after it.
            const std::optional<qint64> swapped = rig.waitForFrameAfter(clock);
            firstFrameMs += double(swapped.value_or(clock.nsecsElapsed())) / 1e6;
        }
        state.PauseTiming();
        map->close();
        rig.settle();
        state.ResumeTiming();
    }
    state.counters["dispatch_ms"] = dispatchMs / double(state.iterations());
    if (kind == Rig::Kind::Window)
        state.counters["first_frame_ms"] = firstFrameMs / double(state.iterations());
}

// "newBag" while the player looks at the bag: the panel open on its bag tab.
panels::CharacterPanel *openBag(Rig &rig)
{
    ui::Node *panel = rig.client().client->home()->characterPanel;
    auto *att = panel->component<panels::CharacterPanel>();
    rig.feed(QStringLiteral(R"({"code":"newScore","data":"{\"items\":[]}"})"));
    att->toggles.at(1)->setIsOn(true);
    rig.waitForFrame();
    return att;
}

void bagInFront(benchmark::State &state, const Pool &makeFrames)
{
    Rig &rig = Rig::get(Rig::Kind::Window);
    panels::CharacterPanel *att = openBag(rig);
    int drawn = 0;
    const QMetaObject::Connection counting = QObject::connect(
        rig.window()->window(), &QQuickWindow::frameSwapped, [&drawn] { ++drawn; });
    dispatch(state, Rig::Kind::Window, makeFrames);
    QObject::disconnect(counting);
    // Frames drawn over the run (its warm-up included) per timed message.
    state.counters["frames_per_message"] = double(drawn) / double(state.iterations());
    att->close();
    rig.settle();
}

// The same with the event loop turning after every message: one "newBag" on its own, which
// the bag shows before the next one comes.
void bagInFrontLone(benchmark::State &state, const Pool &makeFrames)
{
    const QList<QString> frames = makeFrames();
    Rig &rig = Rig::get(Rig::Kind::Window);
    panels::CharacterPanel *att = openBag(rig);
    rig.feedAll(frames);
    int drawn = 0;
    const QMetaObject::Connection counting = QObject::connect(
        rig.window()->window(), &QQuickWindow::frameSwapped, [&drawn] { ++drawn; });
    qsizetype i = 0;
    for (auto _ : state) {
        rig.feed(frames.at(i));
        rig.settle();
        i = (i + 1) % frames.size();
    }
    QObject::disconnect(counting);
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_message"] = double(drawn) / double(state.iterations());
    att->close();
    rig.settle();
}

void parseWorldMap(benchmark::State &state)
{
    const QString frame = FrameGenerator().worldMap(int(state.range(0)));
    for (auto _ : state)
        parseOnce(frame);
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// Resident memory over a long run of the mix: after the first tenth (lists at their caps) it
// should stay flat.
void memory(benchmark::State &state)
{
    const QList<QString> frames = mixPool()();
    Rig &rig = Rig::get(Rig::Kind::Headless);
    const qint64 total = state.range(0);
    for (auto _ : state) {
        double begin = 0;
        double peak = 0;
        for (qint64 n = 0; n < total; ++n) {
            rig.feed(frames.at(n % frames.size()));
            if (n % 32 == 31)
                rig.settle();
            if (n == total / 10)
                begin = residentMiB();
            if (n > total / 10 && n % 4096 == 0)
                peak = std::max(peak, residentMiB());
        }
        rig.settle();
        state.counters["rss_tenth_MiB"] = begin;
        state.counters["rss_peak_MiB"] = std::max(peak, begin);
        state.counters["rss_end_MiB"] = residentMiB();
        state.counters["messages"] = double(total);
    }
    state.SetItemsProcessed(state.iterations() * total);
}

const char *const codes[] = {"0",           "hp",          "mapName",    "mapInfo",
                             "mapOut",      "mapOtherOut", "mapDataNpc", "remove",
                             "messageInfo", "newBag",      "new_skill",  "alert"};

// Our own options, taken out before the library reads the rest.
qint64 takeMemoryMessages(int &argc, char **argv)
{
    qint64 messages = 20000;
    const char *prefix = "--memory_messages=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
            messages = std::max<qint64>(1, std::atoll(argv[i] + std::strlen(prefix)));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            --i;
        }
    }
    return messages;
}

void registerAll(qint64 memoryMessages)
{
    using Kind = Rig::Kind;
    const Pool mix = mixPool();
    benchmark::RegisterBenchmark("parse/mix", parse, mix);
    benchmark::RegisterBenchmark("dispatch/mix", dispatch, Kind::Headless, mix);
    for (const char *code : codes) {
        const Pool frames = pool(QString::fromLatin1(code));
        benchmark::RegisterBenchmark((std::string("parse/code:") + code).c_str(), parse, frames);
        benchmark::RegisterBenchmark((std::string("dispatch/code:") + code).c_str(), dispatch,
                                     Kind::Headless, frames);
    }
    // At their caps: the pools are longer than the log and the chat keep.
    benchmark::RegisterBenchmark("dispatch/log_at_cap", dispatch, Kind::Headless, pool("0"));
    benchmark::RegisterBenchmark("dispatch/chat_at_cap", dispatch, Kind::Headless,
                                 pool("messageInfo"));
    benchmark::RegisterBenchmark("parse/new_map", parseWorldMap)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dispatch/new_map", worldMap, Kind::Headless)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory/mix", memory)
        ->Arg(memoryMessages)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    // The same with the real window drawing the scene.
    benchmark::RegisterBenchmark("window/dispatch/mix", dispatch, Kind::Window, mix);
    benchmark::RegisterBenchmark("window/dispatch/code:newBag", dispatch, Kind::Window,
                                 pool("newBag", 256));
    benchmark::RegisterBenchmark("window/dispatch/code:newBag:in_front", bagInFront,
                                 pool("newBag", 256));
    benchmark::RegisterBenchmark("window/dispatch/code:newBag:in_front:lone", bagInFrontLone,
                                 pool("newBag", 256));
    // The room's bars on screen, the home page's card hidden.
    benchmark::RegisterBenchmark("window/dispatch/code:hp", dispatch, Kind::Window, pool("hp"));
    benchmark::RegisterBenchmark("window/dispatch/log_at_cap", dispatch, Kind::Window, pool("0"));
    benchmark::RegisterBenchmark("window/dispatch/chat_at_cap", dispatch, Kind::Window,
                                 pool("messageInfo"));
    benchmark::RegisterBenchmark("window/dispatch/new_map", worldMap, Kind::Window)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MainWindowFixture::prepare();
    const qint64 memoryMessages = takeMemoryMessages(argc, argv);
    registerAll(memoryMessages);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Rig::release();
    return 0;
}
