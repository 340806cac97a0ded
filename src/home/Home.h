#pragma once

#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Home {

// The home interface's component: a reference to every page and panel of the main screen.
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

    // The Home component of the root's home interface; null before the root has started.
    static Home *current();
    // The same, for message handlers: a missing home interface ends the message.
    static Home &currentOrFail();

    bool battlePageOpen() const { return !MultiPageBattlePage.isNull(); }

    // Home page -> room view; then asks the server for the room.
    void EnterTheArena();
    void ListOfClosedMartialArts();
    void CloseTheSectDetailsPage();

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
};

} // namespace Home
