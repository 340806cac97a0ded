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
    Q_PROPERTY(ui::Node *HomePage READ homePage CONSTANT)
    Q_PROPERTY(ui::Node *JIANGHU_PAGE READ jianghuPage CONSTANT)
    Q_PROPERTY(ui::Node *LogInterface READ logInterface CONSTANT)
    Q_PROPERTY(ui::Node *PopUpInterface READ popUpInterface CONSTANT)
    Q_PROPERTY(ui::Node *CHARACTER_ATTRIBUTE_PANEL READ characterAttributePanel CONSTANT)
    Q_PROPERTY(ui::Node *PLAYER_SKILL_PANEL READ playerSkillPanel CONSTANT)
    Q_PROPERTY(ui::Node *TASK_PANEL READ taskPanel CONSTANT)
    Q_PROPERTY(ui::Node *FACTION_LIST_PAGE READ factionListPage CONSTANT)
    Q_PROPERTY(ui::Node *SECT_DETAILS_PAGE READ sectDetailsPage CONSTANT)
    Q_PROPERTY(ui::Node *MALL_PAGE READ mallPage CONSTANT)
    Q_PROPERTY(ui::Node *TOP_NAVIGATION_BAR READ topNavigationBar CONSTANT)
    Q_PROPERTY(ui::Node *WORLD_MAP_PAGE READ worldMapPage CONSTANT)
    Q_PROPERTY(ui::Node *front READ front NOTIFY frontChanged)

public:
    explicit Home(ui::Node *homeInterface);

    QPointer<ui::Node> HomePage;
    QPointer<ui::Node> JIANGHU_PAGE;
    QPointer<ui::Node> LogInterface;
    QPointer<ui::Node> PopUpInterface;
    QPointer<ui::Node> CHARACTER_ATTRIBUTE_PANEL;
    QPointer<ui::Node> PLAYER_SKILL_PANEL;
    QPointer<ui::Node> TASK_PANEL;
    QPointer<ui::Node> FACTION_LIST_PAGE;
    QPointer<ui::Node> SECT_DETAILS_PAGE;
    QPointer<ui::Node> MALL_PAGE;
    QPointer<ui::Node> TOP_NAVIGATION_BAR;
    QPointer<ui::Node> WORLD_MAP_PAGE;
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

    ui::Node *homePage() const { return HomePage; }
    ui::Node *jianghuPage() const { return JIANGHU_PAGE; }
    ui::Node *logInterface() const { return LogInterface; }
    ui::Node *popUpInterface() const { return PopUpInterface; }
    ui::Node *characterAttributePanel() const { return CHARACTER_ATTRIBUTE_PANEL; }
    ui::Node *playerSkillPanel() const { return PLAYER_SKILL_PANEL; }
    ui::Node *taskPanel() const { return TASK_PANEL; }
    ui::Node *factionListPage() const { return FACTION_LIST_PAGE; }
    ui::Node *sectDetailsPage() const { return SECT_DETAILS_PAGE; }
    ui::Node *mallPage() const { return MALL_PAGE; }
    ui::Node *topNavigationBar() const { return TOP_NAVIGATION_BAR; }
    ui::Node *worldMapPage() const { return WORLD_MAP_PAGE; }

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
