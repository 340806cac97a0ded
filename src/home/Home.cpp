// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Home.h"

#include "core/ClientRoot.h"
#include "core/SendToServer.h"

namespace home {

Home::Home(ui::Node *homeInterface)
    : ui::Component(homeInterface)
{}

Home *Home::of(const ui::Node *node)
{
    ClientRoot *root = ClientRoot::of(node);
    return root && root->homeInterface() ? root->homeInterface()->component<Home>() : nullptr;
}

void Home::enterWorld()
{
    homePage->hide();
    roomView->show();
    sendToServer(node(), QStringLiteral("look"));
    sendToServer(node(), QStringLiteral("combatcmd"));
}

void Home::closeSectList()
{
    sectListPanel->hide();
}

void Home::closeSectDetails()
{
    // Without this check, a call while the panel is hidden could make returnFrom() show the home
    // page although nothing was closed.
    if (!sectDetailsPanel->shown())
        return;
    // Land on the room view when it is shown, else on the home page.
    returnFrom(sectDetailsPanel);
}

QList<ui::Node *> Home::mainPages() const
{
    return {homePage,  roomView,      characterPanel,   skillPanel,
            taskPanel, sectListPanel, sectDetailsPanel, shopPanel};
}

bool Home::isPanel(const ui::Node *page) const
{
    // The null test is needed because mainPages() lists the raw fields: an unset one would make
    // contains() find a null page.
    return page && page != homePage && page != roomView && mainPages().contains(page);
}

void Home::trackPages()
{
    for (ui::Node *page : mainPages()) {
        if (!page)
            continue;
        // Pages already shown are entered in mainPages() order, so with the home page and the room
        // view both shown, the room view becomes the front.
        if (page->shown())
            m_opened.append(page);
        connect(page, &ui::Node::shownChanged, this, [this, page] { pageShownChanged(page); });
    }
    updateFront();
}

void Home::pageShownChanged(ui::Node *page)
{
    // Removing before appending keeps one entry per page and moves a reopened page to the end.
    m_opened.removeAll(page);
    if (page->shown())
        m_opened.append(page);
    // Must run before the checks below, which read m_front. Example: the room is shown and the
    // skill panel opens, so the front is the skill panel; when the room then hides, that panel is
    // stored as the one that hid it.
    updateFront();
    // The room hides after the panel that opens over it has come to the front.
    if (page == roomView && !page->shown() && isPanel(m_front))
        m_roomHiddenBy = m_front;
    else if ((page == roomView || page == homePage) && page->shown())
        m_roomHiddenBy = nullptr;
    else if (page == m_roomHiddenBy && !page->shown())
        m_roomHiddenBy = nullptr;
    updateRoomUnderFront();
}

bool Home::roomUnderFront() const
{
    return m_roomUnderFront;
}

void Home::updateRoomUnderFront()
{
    // The front may be a different panel from the one that hid the room: a second panel opened on
    // top keeps this true.
    const bool under = m_roomHiddenBy && isPanel(m_front) && roomView && !roomView->shown();
    if (m_roomUnderFront == under)
        return;
    m_roomUnderFront = under;
    emit roomUnderFrontChanged();
}

void Home::bringToFront(ui::Node *panel)
{
    // For a panel already shown, the handler is run by hand to move it to the end of m_opened.
    if (panel->shown())
        pageShownChanged(panel);
    else
        panel->show();
}

void Home::returnFrom(ui::Node *panel)
{
    // Hidden first, so the loop does not count this panel as a page to return to.
    panel->hide();
    for (ui::Node *page : mainPages()) {
        if (page && page != homePage && page->shown())
            return;
    }
    homePage->show();
}

void Home::updateFront()
{
    // Entries of destroyed pages read null and are dropped before the last one can be taken as the
    // front.
    m_opened.removeAll(nullptr);
    ui::Node *found = nullptr;
    // Searches from the newest: skill panel then room view gives the skill panel, though the room
    // opened later.
    for (auto it = m_opened.crbegin(); it != m_opened.crend() && !found; ++it) {
        if (isPanel(*it))
            found = *it;
    }
    if (!found && !m_opened.isEmpty())
        found = m_opened.constLast();
    if (m_front == found)
        return;
    m_front = found;
    emit frontChanged();
}

void Home::registerOverlay(ui::Node *overlay, CloseAction close)
{
    m_overlays.append({overlay, std::move(close)});
}

void Home::registerPage(ui::Node *page, CloseAction close)
{
    m_pages.append({page, std::move(close)});
}

QList<ui::Node *> Home::overlays() const
{
    QList<ui::Node *> nodes;
    for (const Closer &overlay : m_overlays) {
        if (overlay.page)
            nodes.append(overlay.page);
    }
    return nodes;
}

bool Home::closeOverlay()
{
    for (const Closer &overlay : m_overlays) {
        if (overlay.page && overlay.page->shown()) {
            overlay.close();
            return true;
        }
    }
    return false;
}

bool Home::closeFront()
{
    for (const Closer &page : m_pages) {
        // Without the null test, a destroyed page would match an empty front.
        if (page.page && page.page == m_front) {
            page.close();
            return true;
        }
    }
    return false;
}

} // namespace home
