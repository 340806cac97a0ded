// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rig.h"

#include "core/ClientRoot.h"
#include "core/MessageDispatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
std::unique_ptr<Rig> current;
constexpr int FramesPerBurst = 32;
} // namespace

Rig::Rig(Kind kind)
    : m_kind(kind)
    , m_client(std::make_unique<ClientFixture>())
{
    if (!m_client->start()) {
        std::fprintf(stderr, "bench: the client did not connect to its test server\n");
        std::exit(1);
    }
    if (kind == Kind::Window) {
        m_window = std::make_unique<MainWindowFixture>(MainWindowFixture::Options{
            .skipIgnored = false, .clickAfterFrame = false, .size = QSize(390, 844)});
        if (!m_window->load(m_client->client.get())) {
            std::fprintf(stderr, "bench: the window did not come up\n");
            std::exit(1);
        }
    }
    m_client->enterHome();
    // The player stands in a room: the room view with the log in front.
    m_client->feed(QStringLiteral(R"({"code":"enterMap"})"));
    settle();
}

Rig &Rig::get(Kind kind)
{
    if (!current || current->m_kind != kind) {
        release();
        current.reset(new Rig(kind));
    }
    return *current;
}

void Rig::release()
{
    current.reset();
    QCoreApplication::processEvents();
}

void Rig::feed(const QString &frame)
{
    m_client->client->clientRoot()->dispatcher()->dispatch(frame);
}

void Rig::settle()
{
    QCoreApplication::processEvents();
    // A running event loop deletes what was handed to deleteLater() (the views' released
    // delegates among them) when control comes back to it; processEvents() from outside any
    // loop never does, and they would pile up from one iteration to the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Rig::feedAll(const QList<QString> &frames)
{
    int n = 0;
    for (const QString &frame : frames) {
        feed(frame);
        if (++n % FramesPerBurst == 0)
            settle();
    }
    settle();
}

bool Rig::waitForFrame()
{
    QElapsedTimer clock;
    clock.start();
    return waitForFrameAfter(clock).has_value();
}

std::optional<qint64> Rig::waitForFrameAfter(const QElapsedTimer &clock)
{
    if (!m_window)
        return clock.nsecsElapsed();
    std::optional<qint64> swapped;
    QQuickWindow *window = m_window->window();
    const auto connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped, &clock] {
            if (!swapped)
                swapped = clock.nsecsElapsed();
        });
    window->update();
    QElapsedTimer waited;
    waited.start();
    while (!swapped && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QObject::disconnect(connection);
    return swapped;
}

} // namespace bench
