// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class InfoMessage;
class GameConnection;
namespace core {
class ServerList;
class DeviceState;
} // namespace core
class MessageDispatcher;
namespace ui {
class PopupLayer;
class Notifier;
} // namespace ui

// The application root: holds the three top-level interfaces and the companions that sit on the
// root's scene object.
class ClientRoot : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *loginInterface READ loginInterface NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *creationInterface READ creationInterface NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *homeInterface READ homeInterface NOTIFY interfacesChanged)
    // The connection owner, for the view of the connection state.
    Q_PROPERTY(::GameConnection *connection READ connection NOTIFY companionsChanged)
    // The servers to choose from and the chosen one.
    Q_PROPERTY(core::ServerList *servers READ servers CONSTANT)
    // What the platform says about the app and the device (foreground, network, keyboard).
    Q_PROPERTY(core::DeviceState *device READ device CONSTANT)
    Q_MOC_INCLUDE("core/GameConnection.h")
    Q_MOC_INCLUDE("core/ServerList.h")
    Q_MOC_INCLUDE("core/DeviceState.h")

public:
    ClientRoot(ui::Node *root, const core::Seams &seams);

    // The scene supplies the interfaces; once destroyed, a reference reads empty.
    void setInterfaces(ui::Node *login, ui::Node *createCharacter, ui::Node *home);

    // The root of the live scene that node belongs to; null for a node outside one (a template's
    // prototype, a page already closed).
    static ClientRoot *of(const ui::Node *node);

    // The top-level interfaces; each reads empty once destroyed.
    ui::Node *loginInterface() const { return m_loginInterface; }
    ui::Node *creationInterface() const { return m_creationInterface; }
    ui::Node *homeInterface() const { return m_homeInterface; }

    // The companions on the root's scene object, found when the root starts.
    ::InfoMessage *infoMessage() const { return m_infoMessage; }
    ::GameConnection *connection() const { return m_connection; }
    ::MessageDispatcher *dispatcher() const { return m_dispatcher; }

    // What this client was given at start: preferences, credential store, HTTP, deployment.
    const core::Seams &seams() const { return m_seams; }
    const core::DeploymentSettings &deployment() const { return *m_seams.deployment; }
    // The chosen server: its HTTP base for the login and the script store, its WebSocket base
    // for the connection. Each client has its own.
    core::ServerList *servers() const { return m_servers; }
    core::DeviceState *device() const { return m_device; }

    ui::PopupLayer *popupOpener() const { return m_popupOpener; }
    ui::Notifier *notificationLauncher() const { return m_notificationLauncher; }

    void openFirstPages();

    // The Preferences key that is 1 once the player ticked "不再显示" on the start-up page.
    static inline const QString HideStartupPageKey = QStringLiteral("hideStartupPage");

signals:
    void interfacesChanged();
    void companionsChanged();

private:
    void start();

    core::Seams m_seams;
    core::ServerList *m_servers;
    core::DeviceState *m_device;
    QPointer<ui::Node> m_loginInterface;
    QPointer<ui::Node> m_creationInterface;
    QPointer<ui::Node> m_homeInterface;
    ::InfoMessage *m_infoMessage = nullptr;
    ::GameConnection *m_connection = nullptr;
    ::MessageDispatcher *m_dispatcher = nullptr;
    ui::PopupLayer *m_popupOpener = nullptr;
    ui::Notifier *m_notificationLauncher = nullptr;
};
