// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"

class QQuickWindow;

// The real window over the headless client, as the view tests start it. QML warnings are
// collected from start() on; the window is destroyed before the client it shows.
class WindowRig
{
public:
    explicit WindowRig(MainWindowFixture::Options options = {});

    ClientFixture f;
    MainWindowFixture view;

    // Starts the client and loads Main.qml over it; false (with a warning) when either failed.
    bool start();
    // Closes the start-up popups in the scene, as a player who has read them.
    void closePopups();

    QQuickWindow *window() const { return view.window(); }
};
