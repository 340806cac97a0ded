// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace flood {

// The game-server side of a flood: serves one client on 127.0.0.1, takes it to its home screen,
// then sends the realistic mix at a fixed rate (or, with rate 0, in a closed loop of bursts) and
// measures the round trip of probes: a "fight_end" that the client answers with "look".
class FloodDriver : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        double rate = 20000;    // messages per second; 0 runs a closed loop
        int burst = 200;        // closed loop: messages between probes
        int burstsInFlight = 1; // closed loop: bursts sent before the first probe returns
        double seconds = 5;     // length of the measured flood
        double warmupSeconds = 1;
        int probeIntervalMs = 50;
        quint16 port = 0;
        QStringList clientArguments; // how to start the client process
    };

    explicit FloodDriver(const Options &options);

    // Starts the server and the client; the result comes on stdout, then the loop quits.
    bool start();
    int exitCode() const { return m_exitCode; }

private:
    enum class Phase { Connecting, Warmup, Flood, Draining, Reporting };

    void accept();
    void received(const QString &frame);
    void beginWarmup();
    void beginFlood();
    void tick();
    void sendProbe();
    void finishFlood();
    void clientOutput();
    void fail(const QString &why);
    void sendMix(int count);

    Options m_options;
    // Accepts the TCP connection itself so that it can turn Nagle's algorithm off before the
    // WebSocket server takes it over.
    QTcpServer m_listener;
    QWebSocketServer m_server;
    QPointer<QWebSocket> m_peer;
    QProcess m_client;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    Phase m_phase = Phase::Connecting;
    QList<QString> m_mix;
    qsizetype m_next = 0;
    qint64 m_sent = 0;
    double m_owed = 0;
    qint64 m_floodStartNs = 0;
    qint64 m_lastTickNs = 0;
    qint64 m_lastProbeNs = 0;
    QList<qint64> m_probesInFlight; // send times, oldest first
    QList<double> m_roundTripsMs;
    qint64 m_doneNs = 0;
    int m_lookToIgnore = 0; // "look" answers that are not probes (entering the room)
    int m_exitCode = 0;
    QByteArray m_clientOutput;
};

} // namespace flood
