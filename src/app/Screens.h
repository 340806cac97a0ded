// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Gives QML one object from which it reaches the components of the home pages, login and character
// creation as typed properties. The constructor looks them up on the nodes it is given and stores
// the pointers; no later step refreshes them. Components of the home interface are kept as raw
// pointers, those of login and creation as QPointers behind getters, because these two go away
// earlier. Forward declarations are enough for the pointers here, while the Q_MOC_INCLUDE lines
// bring the full types to the generated meta-object code.
class SectDetailsPage;
class SectListPage;
namespace panels {
class CharacterPanel;
} // namespace panels
namespace fight {
class BattleButtonPanel;
} // namespace fight
namespace account {
class CharacterCreation;
}
namespace account {
class Login;
}
namespace ui {
class Node;
}
namespace home {
class HomeStatusPanel;
class BackAction;
class Home;
class LogAndChat;
class NavigationBar;
class QuickBar;
class RoomStatusPanel;
} // namespace home
namespace world {
class AlertDialog;
class RoomDescription;
class Compass;
class OccupantList;
} // namespace world
namespace world {
class WorldMapPage;
} // namespace world
namespace panels {
class ShopPanel;
} // namespace panels
namespace panels {
class TaskPanel;
} // namespace panels
namespace panels {
class SkillPanel;
} // namespace panels

// The component of each page of the home interface, typed, for the views: a view binds to the
// component it draws instead of looking it up. Fixed once the scene is built.
class Screens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the client")
    Q_PROPERTY(home::BackAction *backAction MEMBER backAction CONSTANT)
    Q_PROPERTY(home::HomeStatusPanel *homeStatus MEMBER homeStatus CONSTANT)
    Q_PROPERTY(home::NavigationBar *navigation MEMBER navigation CONSTANT)
    Q_PROPERTY(home::RoomStatusPanel *roomStatus MEMBER roomStatus CONSTANT)
    Q_PROPERTY(home::LogAndChat *logAndChat MEMBER logAndChat CONSTANT)
    Q_PROPERTY(home::QuickBar *quickBar MEMBER quickBar CONSTANT)
    Q_PROPERTY(world::Compass *room MEMBER room CONSTANT)
    Q_PROPERTY(world::OccupantList *occupants MEMBER occupants CONSTANT)
    Q_PROPERTY(world::RoomDescription *roomDescription MEMBER roomDescription CONSTANT)
    Q_PROPERTY(world::AlertDialog *alert MEMBER alert CONSTANT)
    Q_PROPERTY(world::WorldMapPage *worldMap MEMBER worldMap CONSTANT)
    Q_PROPERTY(fight::BattleButtonPanel *battleButtons MEMBER battleButtons CONSTANT)
    Q_PROPERTY(panels::CharacterPanel *attributes MEMBER attributes CONSTANT)
    Q_PROPERTY(panels::SkillPanel *skills MEMBER skills CONSTANT)
    Q_PROPERTY(panels::TaskPanel *tasks MEMBER tasks CONSTANT)
    Q_PROPERTY(SectListPage *sects MEMBER sects CONSTANT)
    Q_PROPERTY(SectDetailsPage *sectDetails MEMBER sectDetails CONSTANT)
    Q_PROPERTY(panels::ShopPanel *shop MEMBER shop CONSTANT)
    // The login and creation interfaces are destroyed on the way into the game; then these read
    // null.
    Q_PROPERTY(account::Login *login READ login CONSTANT)
    Q_PROPERTY(account::CharacterCreation *creation READ creation CONSTANT)
    Q_MOC_INCLUDE("account/CharacterCreation.h")
    Q_MOC_INCLUDE("account/Login.h")
    Q_MOC_INCLUDE("fight/BattleButtonPanel.h")
    Q_MOC_INCLUDE("home/HomeStatusPanel.h")
    Q_MOC_INCLUDE("home/BackAction.h")
    Q_MOC_INCLUDE("home/RoomStatusPanel.h")
    Q_MOC_INCLUDE("home/LogAndChat.h")
    Q_MOC_INCLUDE("home/NavigationBar.h")
    Q_MOC_INCLUDE("home/QuickBar.h")
    Q_MOC_INCLUDE("panels/CharacterPanel.h")
    Q_MOC_INCLUDE("panels/SectDetailsPage.h")
    Q_MOC_INCLUDE("panels/SectListPage.h")
    Q_MOC_INCLUDE("panels/ShopPanel.h")
    Q_MOC_INCLUDE("panels/SkillPanel.h")
    Q_MOC_INCLUDE("panels/TaskPanel.h")
    Q_MOC_INCLUDE("world/AlertDialog.h")
    Q_MOC_INCLUDE("world/RoomDescription.h")
    Q_MOC_INCLUDE("world/WorldMapPage.h")
    Q_MOC_INCLUDE("world/Compass.h")
    Q_MOC_INCLUDE("world/OccupantList.h")

public:
    // Either node may be null, and the matching getter then returns null from the start. The home
    // object is only read during construction; no reference to it is kept.
    Screens(const ui::Node *login, const ui::Node *creation, const home::Home &home,
            QObject *parent);

    // A getter instead of a MEMBER property, so that the value comes from the QPointer and turns
    // null by itself.
    account::Login *login() const;
    account::CharacterCreation *creation() const;

    // From here to shop the pointers are raw and not owned: nothing resets them when a component
    // is destroyed, so the home scene has to outlive their use. The properties are CONSTANT,
    // without a change signal, so do not assign these members after construction; existing
    // bindings would keep the old value.
    home::BackAction *backAction;
    home::HomeStatusPanel *homeStatus;
    home::NavigationBar *navigation;
    home::RoomStatusPanel *roomStatus;
    home::LogAndChat *logAndChat;
    home::QuickBar *quickBar;
    // Holds the Compass component found on the room view, not the view's node.
    world::Compass *room;
    world::OccupantList *occupants;
    world::RoomDescription *roomDescription;
    world::AlertDialog *alert;
    world::WorldMapPage *worldMap;
    // Found on the room view as well, not on a page of its own.
    fight::BattleButtonPanel *battleButtons;
    panels::CharacterPanel *attributes;
    panels::SkillPanel *skills;
    panels::TaskPanel *tasks;
    ::SectListPage *sects;
    ::SectDetailsPage *sectDetails;
    panels::ShopPanel *shop;

private:
    // Guarded pointers: Qt clears them when the object is destroyed. With raw pointers the getters
    // would hand QML a dangling address after the login interface is gone.
    QPointer<account::Login> m_login;
    QPointer<account::CharacterCreation> m_creation;
};
