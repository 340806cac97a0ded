// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace home {

// The home interface's component: a reference to every page and panel of the main screen, and
// the order in which they were opened. The front page is the one the player sees and taps: the
// last opened panel that is still shown, else the room view or the home page, whichever was
// shown last. Panels always lie over the home page and the room view.
class Home : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeInterface)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *homePage MEMBER homePage CONSTANT)
    Q_PROPERTY(ui::Node *roomView MEMBER roomView CONSTANT)
    Q_PROPERTY(ui::Node *logPage MEMBER logPage CONSTANT)
    Q_PROPERTY(ui::Node *alertPage MEMBER alertPage CONSTANT)
    Q_PROPERTY(ui::Node *characterPanel MEMBER characterPanel CONSTANT)
    Q_PROPERTY(ui::Node *skillPanel MEMBER skillPanel CONSTANT)
    Q_PROPERTY(ui::Node *taskPanel MEMBER taskPanel CONSTANT)
    Q_PROPERTY(ui::Node *sectListPanel MEMBER sectListPanel CONSTANT)
    Q_PROPERTY(ui::Node *sectDetailsPanel MEMBER sectDetailsPanel CONSTANT)
    Q_PROPERTY(ui::Node *shopPanel MEMBER shopPanel CONSTANT)
    Q_PROPERTY(ui::Node *topBar MEMBER topBar CONSTANT)
    Q_PROPERTY(ui::Node *worldMapPage MEMBER worldMapPage CONSTANT)
    Q_PROPERTY(ui::Node *front READ front NOTIFY frontChanged)
    Q_PROPERTY(bool roomUnderFront READ roomUnderFront NOTIFY roomUnderFrontChanged)

public:
    explicit Home(ui::Node *homeInterface);

    ui::Node *homePage = nullptr;
    ui::Node *roomView = nullptr;
    ui::Node *logPage = nullptr;
    ui::Node *alertPage = nullptr;
    ui::Node *characterPanel = nullptr;
    ui::Node *skillPanel = nullptr;
    ui::Node *taskPanel = nullptr;
    ui::Node *sectListPanel = nullptr;
    ui::Node *sectDetailsPanel = nullptr;
    ui::Node *shopPanel = nullptr;
    ui::Node *topBar = nullptr;
    ui::Node *worldMapPage = nullptr;
    // The battle page while one is open; a closed page reads empty.
    QPointer<ui::Node> battlePage;
    // The last fight's page while it still shows the fight's end.
    QPointer<ui::Node> endedBattlePage;

    // The Home component of the home interface of the client that node belongs to; null outside
    // a live scene. Callers check the result.
    static Home *of(const ui::Node *node);

    bool battlePageOpen() const { return !battlePage.isNull(); }

    // Home page -> room view; then asks the server for the room.
    void enterWorld();
    void closeSectList();
    void closeSectDetails();

    // Starts following the pages' shown flags; the scene builder calls it once the fields are set.
    void trackPages();
    // Shows a panel and puts it in front, also when it was shown already under another one.
    void bringToFront(ui::Node *panel);
    // Hides a panel; the home page is shown only when no other main page is left to return to.
    void returnFrom(ui::Node *panel);
    ui::Node *front() const { return m_front; }
    // Whether the room view lies under the front panel: a panel opened from it hid it (the
    // character and skill panels do) and shows it again when it closes. A wide window keeps such
    // a room in sight beside the panel, as it does for panels that leave the room shown.
    bool roomUnderFront() const;
    bool isPanel(const ui::Node *page) const;

    // How the back action closes what the player sees: an overlay while it is shown (in the
    // order registered), else the front page. The scene builder registers each one, so the top
    // bar knows no panel.
    using CloseAction = std::function<void()>;
    void registerOverlay(ui::Node *overlay, CloseAction close);
    void registerPage(ui::Node *page, CloseAction close);
    QList<ui::Node *> overlays() const;
    // Closes the first shown overlay; false when none is shown.
    bool closeOverlay();
    // Closes the front page through its registration; false when it has none.
    bool closeFront();

signals:
    void frontChanged();
    void roomUnderFrontChanged();

private:
    QList<ui::Node *> mainPages() const;
    void pageShownChanged(ui::Node *page);
    void updateFront();
    void updateRoomUnderFront();

    // Shown main pages, the last opened last.
    QList<QPointer<ui::Node>> m_opened;
    QPointer<ui::Node> m_front;
    // The panel that hid the room view when it opened over it; empty once the room or the home
    // page shows again, or that panel closes.
    QPointer<ui::Node> m_roomHiddenBy;
    bool m_roomUnderFront = false;

    struct Closer
    {
        QPointer<ui::Node> page;
        CloseAction close;
    };
    QList<Closer> m_overlays;
    QList<Closer> m_pages;
};

} // namespace home
