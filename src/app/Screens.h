/*
 * Gives QML one object whose properties lead to the components that the views draw. The
 * constructor fills the members from the built pages, and the properties expose them as CONSTANT,
 * so bindings read them without waiting for a change signal. Most properties read a member
 * directly. Login and creation go through getters, because their targets can vanish while this
 * object lives on. QML can name the type but not create it, so the instance has to come from C++.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough here because the class holds only pointers. The generated
// meta-object code needs the complete types, which the Q_MOC_INCLUDE lines supply, so a property
// of a new type needs an entry in both places.
class MartialArtDetailsUi;
class MartialArtsListUi;
namespace Att {
class AttUI;
} // namespace Att
namespace Fight {
class BattleButtonPanel;
} // namespace Fight
namespace CreatePlayer {
class CreateUI;
}
namespace Scenes {
class Login;
}
namespace ui {
class Node;
}
namespace Home {
class CharacterAttributePanel;
class Ding;
class Home;
class LogAndChat;
class NavUI;
} // namespace Home
namespace MainPage {
class AlertUI;
class Hp;
// Shares its name with its namespace, so outside it the type is written MainPage::MainPage.
class MainPage;
class MapData;
class NpcData;
} // namespace MainPage
namespace Map {
class Map;
} // namespace Map
namespace Shop {
class ShopUI;
} // namespace Shop
namespace Task {
class TaskUI;
} // namespace Task
namespace skill {
class SkillUI;
} // namespace skill

// The component of each page of the home interface, typed, for the views: a view binds to the
// component it draws instead of looking it up. Fixed once the scene is built.
class Screens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the client")
    Q_PROPERTY(Home::Ding *ding MEMBER ding CONSTANT)
    Q_PROPERTY(Home::CharacterAttributePanel *homeStatus MEMBER homeStatus CONSTANT)
    Q_PROPERTY(Home::NavUI *navigation MEMBER navigation CONSTANT)
    Q_PROPERTY(MainPage::Hp *roomStatus MEMBER roomStatus CONSTANT)
    Q_PROPERTY(Home::LogAndChat *logAndChat MEMBER logAndChat CONSTANT)
    Q_PROPERTY(MainPage::MapData *room MEMBER room CONSTANT)
    Q_PROPERTY(MainPage::NpcData *occupants MEMBER occupants CONSTANT)
    Q_PROPERTY(MainPage::MainPage *roomDescription MEMBER roomDescription CONSTANT)
    Q_PROPERTY(MainPage::AlertUI *alert MEMBER alert CONSTANT)
    Q_PROPERTY(Map::Map *worldMap MEMBER worldMap CONSTANT)
    Q_PROPERTY(Fight::BattleButtonPanel *battleButtons MEMBER battleButtons CONSTANT)
    Q_PROPERTY(Att::AttUI *attributes MEMBER attributes CONSTANT)
    Q_PROPERTY(skill::SkillUI *skills MEMBER skills CONSTANT)
    Q_PROPERTY(Task::TaskUI *tasks MEMBER tasks CONSTANT)
    Q_PROPERTY(MartialArtsListUi *sects MEMBER sects CONSTANT)
    Q_PROPERTY(MartialArtDetailsUi *sectDetails MEMBER sectDetails CONSTANT)
    Q_PROPERTY(Shop::ShopUI *shop MEMBER shop CONSTANT)
    // The login and creation interfaces are destroyed on the way into the game; then these read
    // null.
    Q_PROPERTY(Scenes::Login *login READ login CONSTANT)
    Q_PROPERTY(CreatePlayer::CreateUI *creation READ creation CONSTANT)
    Q_MOC_INCLUDE("account/CreateUI.h")
    Q_MOC_INCLUDE("account/Login.h")
    Q_MOC_INCLUDE("fight/BattleButtonPanel.h")
    Q_MOC_INCLUDE("home/CharacterAttributePanel.h")
    Q_MOC_INCLUDE("home/Ding.h")
    Q_MOC_INCLUDE("home/Hp.h")
    Q_MOC_INCLUDE("home/LogAndChat.h")
    Q_MOC_INCLUDE("home/NavUI.h")
    Q_MOC_INCLUDE("panels/AttUI.h")
    Q_MOC_INCLUDE("panels/MartialArtDetailsUi.h")
    Q_MOC_INCLUDE("panels/MartialArtsListUi.h")
    Q_MOC_INCLUDE("panels/ShopUI.h")
    Q_MOC_INCLUDE("panels/SkillUI.h")
    Q_MOC_INCLUDE("panels/TaskUI.h")
    Q_MOC_INCLUDE("world/AlertUI.h")
    Q_MOC_INCLUDE("world/MainPage.h")
    Q_MOC_INCLUDE("world/Map.h")
    Q_MOC_INCLUDE("world/MapData.h")
    Q_MOC_INCLUDE("world/NpcData.h")

public:
    // The nodes and home are used only during construction and are not stored. Either node may be
    // null, and its getter then returns null from the start.
    Screens(const ui::Node *login, const ui::Node *creation, const Home::Home &home,
            QObject *parent);

    // Returns the guarded pointer's present value, so call it afresh instead of keeping the result
    // across the change into the game.
    Scenes::Login *login() const;
    CreatePlayer::CreateUI *creation() const;

    // These are plain pointers that this class neither owns nor deletes. Each is null if its page
    // was null, and none turns null by itself when its component is destroyed, so the pages have
    // to outlive their use through this object.
    Home::Ding *ding;
    Home::CharacterAttributePanel *homeStatus;
    Home::NavUI *navigation;
    MainPage::Hp *roomStatus;
    Home::LogAndChat *logAndChat;
    MainPage::MapData *room;
    MainPage::NpcData *occupants;
    MainPage::MainPage *roomDescription;
    MainPage::AlertUI *alert;
    Map::Map *worldMap;
    Fight::BattleButtonPanel *battleButtons;
    Att::AttUI *attributes;
    skill::SkillUI *skills;
    Task::TaskUI *tasks;
    ::MartialArtsListUi *sects;
    ::MartialArtDetailsUi *sectDetails;
    Shop::ShopUI *shop;

private:
    // QPointer resets itself when its object is destroyed, which is what lets the getters report
    // null afterwards with no notice to this class.
    QPointer<Scenes::Login> m_login;
    QPointer<CreatePlayer::CreateUI> m_creation;
};
