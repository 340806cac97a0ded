// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace bench {

// The client a benchmark drives: the whole headless scene on its home interface, optionally with
// the real window drawing it. One client lives at a time (the scene has one root), so asking for
// the other kind replaces it.
class Rig
{
public:
    enum class Kind { Headless, Window };

    static Rig &get(Kind kind);
    static void release();

    Kind kind() const { return m_kind; }
    void feed(const QString &frame);
    // Lets the event loop run what is due: delayed scroll steps, and with a window its frames.
    void settle();
    // Feeds frames, settling every few, like a socket that delivers them in bursts.
    void feedAll(const QList<QString> &frames);
    // Processes events until the window has drawn a frame (false after a second without one),
    // then deletes what the views let go of meanwhile, as a running loop does once the frame is
    // out.
    bool waitForFrame();
    // The same; gives how long after clock started the frame was on screen (before those
    // deletes), or nothing.
    std::optional<qint64> waitForFrameAfter(const QElapsedTimer &clock);

    ClientFixture &client() { return *m_client; }
    MainWindowFixture *window() { return m_window.get(); }

private:
    explicit Rig(Kind kind);

    Kind m_kind;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<MainWindowFixture> m_window;
};

} // namespace bench
