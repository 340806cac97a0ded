// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ClientRoot.h"
#include "core/Seams.h"
#include "home/Home.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlApplicationEngine;

class GameConnection;
class Screens;
namespace settings {
class Appearance;
}

// The whole headless client: the scene with its root, interfaces and popup layer. main() hands it
// to QML; tests drive it directly.
class Client : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by main()")
    Q_PROPERTY(ClientRoot *clientRoot READ clientRoot CONSTANT)
    Q_PROPERTY(ui::PopupLayer *popups READ popups CONSTANT)
    Q_PROPERTY(ui::Notifier *notifier READ notifier CONSTANT)
    Q_PROPERTY(home::Home *home READ home CONSTANT)
    Q_PROPERTY(Screens *screens READ screens CONSTANT)
    Q_PROPERTY(settings::Appearance *appearance READ appearance CONSTANT)
    // Whether the window has drawn its first frame (at once without a window): what waits for it,
    // the popup pages among them, comes in the frame after.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged FINAL)
    Q_MOC_INCLUDE("app/Screens.h")
    Q_MOC_INCLUDE("settings/Appearance.h")

public:
    explicit Client(const core::Seams &seams, QObject *parent = nullptr);
    ~Client() override;

    // Makes the scene live: the root starts, opens its first pages and the first connection.
    void start();

    // Loads the main window into engine, drawing this client; properties are further initial
    // properties of the window. The client stays owned by C++. Loaded before start(), the window
    // draws its first frame before the first connection opens.
    void loadWindow(QQmlApplicationEngine &engine, const QVariantMap &properties = {});

    // Wires the platform's news to the client's device state: the app's foreground state, the
    // network's reachability (where Qt has a backend), the on-screen keyboard and, where Qt
    // reports one, the window's safe area. Tests set the device state themselves.
    void followPlatform(QQmlApplicationEngine &engine);

    // The application's name, style and font, as the client and the tools that launch its window
    // set them before anything is loaded.
    static void styleApplication();

    // The version of the build, as --version prints it.
    static QString version();

    // How long the first connection waits for a window that draws nothing.
    static constexpr int FirstConnectionWaitMs = 500;

    ui::Node *root() const { return m_root; }
    ClientRoot *clientRoot() const { return m_clientRoot; }
    ui::PopupLayer *popups() const { return m_popups; }
    ui::Notifier *notifier() const { return m_notifier; }
    home::Home *home() const { return m_home; }
    Screens *screens() const { return m_screens; }
    settings::Appearance *appearance() const { return m_appearance; }
    bool firstFrameShown() const { return m_firstFrameShown; }

signals:
    void firstFrameShownChanged();

private:
    void showFirstFrame();

    ui::Node *m_root;
    ClientRoot *m_clientRoot;
    GameConnection *m_connection;
    ui::PopupLayer *m_popups;
    ui::Notifier *m_notifier;
    home::Home *m_home;
    Screens *m_screens;
    settings::Appearance *m_appearance;
    bool m_firstFrameShown = false;
};
