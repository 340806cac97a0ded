// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloodDriver.h"

#include "FrameGenerator.h"
#include "Percentiles.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>

namespace flood {

namespace {
// Starts the client process, floods it over a WebSocket and prints one JSON line of results. The
// phases run in order: connecting, warmup, flood, draining, reporting, and timers and signal
// handlers check the phase to tell an expected end from a failure. Probes travel in the same
// stream as the mix, so an answer shows how far the client has got. When the last one returns, the
// client is told to stop, and its frame summary completes the result.
const QString probe = QStringLiteral(R"({"code":"fight_end"})");
constexpr int TickMs = 1;
} // namespace

FloodDriver::FloodDriver(const Options &options)
    : m_options(options)
    , m_server(QStringLiteral("flood"), QWebSocketServer::NonSecureMode)
{
    // Built up front so that making frames takes no time from the flood; sendMix() goes round this
    // list.
    m_mix = bench::FrameGenerator().mix(8192);
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(TickMs);
    connect(&m_ticker, &QTimer::timeout, this, &FloodDriver::tick);
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
            // Without it a burst's last frame waits for the delayed ACK of the one before
            // (about 40 ms on loopback), and the closed loop measures that stall.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_server.handleConnection(socket);
        }
    });
    connect(&m_server, &QWebSocketServer::newConnection, this, &FloodDriver::accept);
    connect(&m_client, &QProcess::readyReadStandardOutput, this, &FloodDriver::clientOutput);
    // The client is expected to exit only in the reporting phase, which is entered before it is
    // told to stop or killed.
    connect(&m_client, &QProcess::finished, this, [this] {
        if (m_phase != Phase::Reporting)
            fail(QStringLiteral("the client ended early"));
    });
    m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

bool FloodDriver::start()
{
    // With port 0 the system picks a free one, so the address below asks the listener for the real
    // number.
    if (!m_listener.listen(QHostAddress::LocalHost, m_options.port)) {
        std::fprintf(stderr, "flood: cannot listen: %s\n", qPrintable(m_listener.errorString()));
        return false;
    }
    const QString ws = QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(m_listener.serverPort());
    QStringList arguments = m_options.clientArguments;
    arguments << QStringLiteral("--ws") << ws;
    // The client is this same program, put in client mode by the arguments.
    m_client.start(QCoreApplication::applicationFilePath(), arguments);
    m_clock.start();
    QTimer::singleShot(30000, this, [this] {
        if (m_phase == Phase::Connecting)
            fail(QStringLiteral("the client never connected"));
    });
    return true;
}

void FloodDriver::accept()
{
    QWebSocket *socket = m_server.nextPendingConnection();
    // The server hands the socket over without a parent.
    socket->setParent(this);
    // Only one client is measured; a second connection is closed without touching the first.
    if (m_peer) {
        socket->close();
        socket->deleteLater();
        return;
    }
    m_peer = socket;
    connect(socket, &QWebSocket::textMessageReceived, this, &FloodDriver::received);
    connect(socket, &QWebSocket::disconnected, this, [this] {
        if (m_phase != Phase::Reporting)
            fail(QStringLiteral("the client hung up"));
    });
    // Straight to the home screen, then into a room: the log is in front.
    m_peer->sendTextMessage(QStringLiteral(R"({"code":"203"})"));
    // Entering the room brings one "look" that answers no probe. Counted as an answer, it could be
    // paired with the first probe and shift the later ones.
    m_lookToIgnore = 1;
    m_peer->sendTextMessage(QStringLiteral(R"({"code":"enterMap"})"));
    beginWarmup();
}

void FloodDriver::beginWarmup()
{
    m_phase = Phase::Warmup;
    // A taste of everything, so lists are at their sizes and delegates exist before measuring.
    sendMix(2000);
    QTimer::singleShot(int(m_options.warmupSeconds * 1000), this, &FloodDriver::beginFlood);
}

void FloodDriver::sendMix(int count)
{
    for (int i = 0; i < count; ++i) {
        // The position carries over between calls: after the 2000 warmup frames the flood begins
        // at index 2000, and index 8191 is followed by 0. m_peer must be set.
        m_peer->sendTextMessage(m_mix.at(m_next));
        m_next = (m_next + 1) % m_mix.size();
    }
}

void FloodDriver::beginFlood()
{
    if (!m_peer)
        return;
    m_phase = Phase::Flood;
    m_client.write("start\n");
    m_floodStartNs = m_clock.nsecsElapsed();
    m_lastTickNs = m_floodStartNs;
    m_lastProbeNs = m_floodStartNs;
    // Warmup frames are left out of the count, and probes are never added to it.
    m_sent = 0;
    if (m_options.rate > 0) {
        m_ticker.start();
    } else {
        // Primes the closed loop; from here each returning probe releases the next burst in
        // received().
        for (int i = 0; i < m_options.burstsInFlight; ++i) {
            sendMix(m_options.burst);
            m_sent += m_options.burst;
            sendProbe();
        }
    }
}

void FloodDriver::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    // Counts by elapsed time, not by ticks, so a late tick catches up. At 20000 a second, 1.23 ms
    // owes 24.6 messages: 24 go out now and 0.6 is kept for the next tick.
    m_owed += m_options.rate * double(now - m_lastTickNs) / 1e9;
    m_lastTickNs = now;
    const int count = int(m_owed);
    m_owed -= count;
    sendMix(count);
    m_sent += count;
    // Checked only on ticks, so the interval is a minimum: with 50 ms, the probe goes out on the
    // first tick at or after 50,000,000 ns.
    if (now - m_lastProbeNs >= qint64(m_options.probeIntervalMs) * 1000000) {
        m_lastProbeNs = now;
        sendProbe();
    }
    if (double(now - m_floodStartNs) / 1e9 >= m_options.seconds)
        finishFlood();
}

void FloodDriver::sendProbe()
{
    m_probesInFlight.append(m_clock.nsecsElapsed());
    m_peer->sendTextMessage(probe);
}

void FloodDriver::received(const QString &frame)
{
    if (frame != QLatin1String("look"))
        return;
    if (m_lookToIgnore > 0) {
        --m_lookToIgnore;
        return;
    }
    if (m_probesInFlight.isEmpty())
        return;
    const qint64 now = m_clock.nsecsElapsed();
    // Answers carry no id, so each is paired with the oldest probe still waiting.
    m_roundTripsMs.append(double(now - m_probesInFlight.takeFirst()) / 1e6);
    if (m_phase == Phase::Flood && m_options.rate <= 0) {
        if (double(now - m_floodStartNs) / 1e9 >= m_options.seconds) {
            finishFlood();
            return;
        }
        // One burst replaces the one just answered, so the number in flight stays constant: with 3
        // bursts of 200, at most 600 mix messages are unanswered.
        sendMix(m_options.burst);
        m_sent += m_options.burst;
        sendProbe();
    } else if (m_phase == Phase::Draining && m_probesInFlight.isEmpty()) {
        // Everything sent has been handled: the client's own rate is what it got through.
        m_doneNs = now;
        m_phase = Phase::Reporting;
        m_client.write("stop\n");
    }
}

void FloodDriver::finishFlood()
{
    m_ticker.stop();
    m_phase = Phase::Draining;
    // Draining ends on an answer, so with none outstanding one more probe is needed. A closed loop
    // with a single burst in flight always gets here with an empty list.
    if (m_probesInFlight.isEmpty())
        sendProbe();
    QTimer::singleShot(60000, this, [this] {
        if (m_phase == Phase::Draining)
            fail(QStringLiteral("the client did not catch up within a minute"));
    });
}

void FloodDriver::clientOutput()
{
    m_clientOutput += m_client.readAllStandardOutput();
    qsizetype end;
    // Output arrives in arbitrary pieces, so only whole lines are taken; others, such as
    // "first-frame", are skipped.
    while ((end = m_clientOutput.indexOf('\n')) >= 0) {
        const QByteArray line = m_clientOutput.left(end);
        m_clientOutput.remove(0, end + 1);
        if (!line.startsWith("frames "))
            continue;
        // Runs from the flood's start to the last answer, draining included: 100000 messages in
        // 5.2 s count as 19231 a second, even if 20000 were offered.
        const double seconds = double(m_doneNs - m_floodStartNs) / 1e9;
        const double handled = double(m_sent) / seconds;
        const double offered = m_options.rate > 0 ? m_options.rate : handled;
        // The client's line is already JSON after the 7 characters of "frames ", so it is embedded
        // as it is.
        std::printf("{\"mode\":\"%s\",\"offered_per_s\":%.0f,\"handled_per_s\":%.0f,"
                    "\"in_flight\":%d,\"messages\":%lld,\"seconds\":%.3f,\"probes\":%lld,"
                    "\"probe_p50_ms\":%.2f,\"probe_p95_ms\":%.2f,\"probe_max_ms\":%.2f,"
                    "\"frames\":%s}\n",
                    m_options.rate > 0 ? "rate" : "closed", offered, handled,
                    m_options.rate > 0 ? 0 : m_options.burstsInFlight,
                    static_cast<long long>(m_sent), seconds,
                    static_cast<long long>(m_roundTripsMs.size()), percentile(m_roundTripsMs, 50),
                    percentile(m_roundTripsMs, 95), percentile(m_roundTripsMs, 100),
                    line.mid(7).constData());
        std::fflush(stdout);
        m_client.write("quit\n");
        m_client.closeWriteChannel();
        m_client.waitForFinished(5000);
        QCoreApplication::exit(m_exitCode);
    }
}

void FloodDriver::fail(const QString &why)
{
    std::fprintf(stderr, "flood: %s\n", qPrintable(why));
    m_exitCode = 1;
    // Set before the kill, because the client's exit and the lost connection would otherwise each
    // call fail() again.
    m_phase = Phase::Reporting;
    m_ticker.stop();
    if (m_client.state() != QProcess::NotRunning) {
        m_client.kill();
        m_client.waitForFinished(2000);
    }
    QCoreApplication::exit(1);
}

} // namespace flood
