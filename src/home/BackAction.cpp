// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/BackAction.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "home/Home.h"
#include "ui/Button.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"

namespace home {

BackAction::BackAction(ui::Node *topBar)
    : ui::Component(topBar)
{
    // The home interface is complete once its top bar is first shown.
    connect(topBar, &ui::Node::started, this, &BackAction::followHome);
}

void BackAction::followHome()
{
    Home *home = Home::of(node());
    if (!home)
        return;
    auto update = [this] {
        const bool can = canGoBack();
        if (can == m_canGoBack)
            return;
        m_canGoBack = can;
        emit canGoBackChanged();
    };
    connect(home, &Home::frontChanged, this, update);
    for (ui::Node *overlay : home->overlays())
        connect(overlay, &ui::Node::shownChanged, this, update);
    update();
}

bool BackAction::canGoBack() const
{
    Home *home = Home::of(node());
    if (!home)
        return false;
    for (ui::Node *overlay : home->overlays()) {
        if (overlay->shown())
            return true;
    }
    return home->front() && home->front() != home->homePage;
}

bool BackAction::closeTopPopup()
{
    ui::PopupLayer *popups =
        ClientRoot::of(node()) ? ClientRoot::of(node())->popupOpener() : nullptr;
    ui::Node *top = popups ? popups->top() : nullptr;
    if (!top)
        return false;
    // A fight's page stays until the fight ends; the back key does not reach below it either.
    if (top->kind() == QLatin1String("battle"))
        return true;
    // The page's own close control, so whatever closing it does still happens.
    if (auto *page = qobject_cast<ui::PopupPage *>(top))
        page->closeButton->tap();
    else
        popups->close(top);
    return true;
}

bool BackAction::goBack()
{
    if (closeTopPopup())
        return true;
    Home *home = Home::of(node());
    if (!home || !ClientRoot::of(node())->homeInterface()->shown())
        return false;
    if (home->closeOverlay())
        return true;
    ui::Node *front = home->front();
    if (!front || front == home->homePage)
        return false;
    home->closeFront();
    return true;
}

void BackAction::switchPanel()
{
    if (m_switchPanel)
        m_switchPanel();
}

void BackAction::openSettings()
{
    ClientRoot::of(node())->infoMessage()->openSettings();
}

} // namespace home
