// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class InfoMessage;
class GameConnection;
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
    Q_PROPERTY(ui::Node *loginInterface READ loginInterfaceNode NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *creationInterface READ creationInterfaceNode NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *homeInterface READ homeInterfaceNode NOTIFY interfacesChanged)
    // The connection owner, for the view of the connection state.
    Q_PROPERTY(::GameConnection *connection READ connection NOTIFY companionsChanged)
    Q_MOC_INCLUDE("core/GameConnection.h")

public:
    ClientRoot(ui::Node *root, const core::Seams &seams);

    // The scene supplies the interfaces; once destroyed, a reference reads empty.
    void setInterfaces(ui::Node *login, ui::Node *createCharacter, ui::Node *home);

    QPointer<ui::Node> loginInterface;
    QPointer<ui::Node> creationInterface;
    QPointer<ui::Node> homeInterface;
    ::InfoMessage *InfoMessage = nullptr;
    ::GameConnection *GameConnection = nullptr;
    ::MessageDispatcher *MessageDispatcher = nullptr;

    ui::PopupLayer *popupOpener() const { return m_popupOpener; }
    ui::Notifier *notificationLauncher() const { return m_notificationLauncher; }

    void openFirstPages();

    // The Preferences key that is 1 once the player ticked "不再显示" on the start-up page.
    static inline const QString HideStartupPageKey = QStringLiteral("hideStartupPage");

    ui::Node *loginInterfaceNode() const { return loginInterface; }
    ui::Node *creationInterfaceNode() const { return creationInterface; }
    ui::Node *homeInterfaceNode() const { return homeInterface; }
    ::GameConnection *connection() const { return GameConnection; }

signals:
    void interfacesChanged();
    void companionsChanged();

private:
    void start();

    core::Seams m_seams;
    ui::PopupLayer *m_popupOpener = nullptr;
    ui::Notifier *m_notificationLauncher = nullptr;
};
