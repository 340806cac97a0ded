#pragma once

#include "ui/Component.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Home {

// The home interface's component: a reference to every page and panel of the main screen, and
// the order in which they were opened. The front page is the one the player sees and taps: the
// last opened panel that is still shown, else the room view or the home page, whichever was
// shown last. Panels always lie over the home page and the room view.
class Home : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeInterface)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *HomePage MEMBER HomePage CONSTANT)
    Q_PROPERTY(ui::Node *JIANGHU_PAGE MEMBER JIANGHU_PAGE CONSTANT)
    Q_PROPERTY(ui::Node *LogInterface MEMBER LogInterface CONSTANT)
    Q_PROPERTY(ui::Node *PopUpInterface MEMBER PopUpInterface CONSTANT)
    Q_PROPERTY(ui::Node *CHARACTER_ATTRIBUTE_PANEL MEMBER CHARACTER_ATTRIBUTE_PANEL CONSTANT)
    Q_PROPERTY(ui::Node *PLAYER_SKILL_PANEL MEMBER PLAYER_SKILL_PANEL CONSTANT)
    Q_PROPERTY(ui::Node *TASK_PANEL MEMBER TASK_PANEL CONSTANT)
    Q_PROPERTY(ui::Node *FACTION_LIST_PAGE MEMBER FACTION_LIST_PAGE CONSTANT)
    Q_PROPERTY(ui::Node *SECT_DETAILS_PAGE MEMBER SECT_DETAILS_PAGE CONSTANT)
    Q_PROPERTY(ui::Node *MALL_PAGE MEMBER MALL_PAGE CONSTANT)
    Q_PROPERTY(ui::Node *TOP_NAVIGATION_BAR MEMBER TOP_NAVIGATION_BAR CONSTANT)
    Q_PROPERTY(ui::Node *WORLD_MAP_PAGE MEMBER WORLD_MAP_PAGE CONSTANT)
    Q_PROPERTY(ui::Node *front READ front NOTIFY frontChanged)

public:
    explicit Home(ui::Node *homeInterface);

    ui::Node *HomePage = nullptr;
    ui::Node *JIANGHU_PAGE = nullptr;
    ui::Node *LogInterface = nullptr;
    ui::Node *PopUpInterface = nullptr;
    ui::Node *CHARACTER_ATTRIBUTE_PANEL = nullptr;
    ui::Node *PLAYER_SKILL_PANEL = nullptr;
    ui::Node *TASK_PANEL = nullptr;
    ui::Node *FACTION_LIST_PAGE = nullptr;
    ui::Node *SECT_DETAILS_PAGE = nullptr;
    ui::Node *MALL_PAGE = nullptr;
    ui::Node *TOP_NAVIGATION_BAR = nullptr;
    ui::Node *WORLD_MAP_PAGE = nullptr;
    // The battle page while one is open; a closed page reads empty.
    QPointer<ui::Node> MultiPageBattlePage;

    // The Home component of the root's home interface; null before the root has started or
    // once it is gone. The one way to reach it: callers check the result.
    static Home *current();

    bool battlePageOpen() const { return !MultiPageBattlePage.isNull(); }

    // Home page -> room view; then asks the server for the room.
    void EnterTheArena();
    void ListOfClosedMartialArts();
    void CloseTheSectDetailsPage();

    // Starts following the pages' shown flags; the scene builder calls it once the fields are set.
    void trackPages();
    // Shows a panel and puts it in front, also when it was shown already under another one.
    void bringToFront(ui::Node *panel);
    // Hides a panel; the home page is shown only when no other main page is left to return to.
    void returnFrom(ui::Node *panel);
    ui::Node *front() const { return m_front; }
    bool isPanel(const ui::Node *page) const;

    // How the back action closes what the player sees: an overlay while it is shown (in the
    // order registered), else the front page. The scene builder registers each one, so the top
    // bar knows no panel.
    using Close = std::function<void()>;
    void registerOverlay(ui::Node *overlay, Close close);
    void registerPage(ui::Node *page, Close close);
    QList<ui::Node *> overlays() const;
    // Closes the first shown overlay; false when none is shown.
    bool closeOverlay();
    // Closes the front page through its registration; false when it has none.
    bool closeFront();

signals:
    void frontChanged();

private:
    QList<ui::Node *> mainPages() const;
    void pageShownChanged(ui::Node *page);
    void updateFront();

    // Shown main pages, the last opened last.
    QList<QPointer<ui::Node>> m_opened;
    QPointer<ui::Node> m_front;

    struct Closer
    {
        QPointer<ui::Node> page;
        Close close;
    };
    QList<Closer> m_overlays;
    QList<Closer> m_pages;
};

} // namespace Home
