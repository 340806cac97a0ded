// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"
#include "ui/Node.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace home {

// The top bar: the back action, the room view's panel switch and the settings opener.
// worldButtons holds the controls shown while the player is out in the world.
class BackAction : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *worldButtons MEMBER worldButtons CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    explicit BackAction(ui::Node *topBar);

    ui::Node *worldButtons = nullptr;

    // The back action: closes what the player sees first. The topmost popup page, then the
    // home interface's shown overlay, then its front page. The home page is never left; false
    // when there was nothing to close (the platform may then leave the app).
    Q_INVOKABLE bool goBack();
    Q_INVOKABLE void switchPanel();
    Q_INVOKABLE void openSettings();

    // What the panel switch does; the scene builder supplies it.
    void setSwitchPanel(std::function<void()> switchPanel)
    {
        m_switchPanel = std::move(switchPanel);
    }

    // Whether the back action has something to do on the home interface (popups cover the bar).
    bool canGoBack() const;

signals:
    void canGoBackChanged();

private:
    void followHome();
    bool closeTopPopup();

    bool m_canGoBack = false;
    std::function<void()> m_switchPanel;
};

} // namespace home
