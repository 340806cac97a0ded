// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "support/QmlWarnings.h"
#include "ui/Node.h"
#include "ui/PopupLayer.h"

// Starts a client and draws the window over it. start() comes first, since closePopups() works
// through the client's popup layer.
WindowRig::WindowRig(MainWindowFixture::Options options)
    : f(1)
    , view(options)
{}

bool WindowRig::start()
{
    // Drops what an earlier test left behind.
    QmlWarnings::clear();
    if (!f.start()) {
        qWarning("the client did not connect");
        return false;
    }
    return view.load(f.client.get());
}

void WindowRig::closePopups()
{
    ui::PopupLayer *popups = f.client->popups();
    // Closes from the top and counts afresh each round, so a popup opened by closing another goes
    // too.
    while (popups->childCount() > 0)
        popups->close(popups->child(popups->childCount() - 1));
}
