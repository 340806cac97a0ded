// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Client.h"

#include "account/CardScene.h"
#include "account/CreationScene.h"
#include "account/LoginScene.h"
#include "account/LoginSession.h"
#include "account/StartupScene.h"
#include "app/ControlActivation.h"
#include "app/GameRoutes.h"
#include "app/HomeScene.h"
#include "app/Screens.h"
#include "common/PopupPages.h"
#include "core/ClientRoot.h"
#include "core/DeviceState.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "core/Logging.h"
#include "core/MessageDispatcher.h"
#include "fight/BattlePageScene.h"
#include "home/Home.h"
#include "scripts/ScriptStoreScene.h"
#include "settings/Appearance.h"
#include "settings/Forum.h"
#include "settings/SettingsScene.h"
#include "ui/FrameGate.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QNetworkInformation>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

// The engine's Theme singleton. It is a QML file, so the engine only knows it once the module is
// imported: a one-line component imports it and hands the instance out.
QObject *themeOf(QQmlEngine &engine)
{
    QQmlComponent probe(&engine);
    probe.setData(
        "import QtQml\nimport Jianghu\nQtObject { readonly property QtObject theme: Theme }",
        QUrl());
    const std::unique_ptr<QObject> holder(probe.create());
    return holder ? holder->property("theme").value<QObject *>() : nullptr;
}

} // namespace

Client::Client(const core::Seams &seams, QObject *parent)
    : QObject(parent)
    , m_root(new ui::Node(QStringLiteral("root")))
{
    m_clientRoot = new ClientRoot(m_root, seams);
    auto *info = new InfoMessage(m_root);
    m_connection = new GameConnection(m_root);
    GameRoutes::install(new MessageDispatcher(m_root, seams));
    new account::LoginSession(m_root, seams);

    ui::Node *login = m_root->addChild(LoginScene::build(seams));
    ui::Node *creation = m_root->addChild(CreationScene::build(seams));
    ui::Node *homeInterface = m_root->addChild(HomeScene::build(seams));
    m_home = homeInterface->component<home::Home>();
    m_screens = new Screens(login, creation, *m_home, this);
    m_appearance = new settings::Appearance(seams.preferences, this);
    connect(info, &InfoMessage::battlePageOpened, m_home,
            [home = m_home](ui::Node *page) { home->battlePage = page; });
    m_clientRoot->setInterfaces(login, creation, homeInterface);

    // Popups are drawn above every interface; the notifications above the popups.
    m_popups = m_root->addChild(new ui::PopupLayer);
    m_notifier = new ui::Notifier(m_root);

    info->systemDetails = PopupPages::systemDetails(m_root);
    info->forum = settings::Forum::make(seams, m_root);
    info->battle = BattlePageScene::make(m_root);
    info->card = CardScene::make(seams, m_root);
    info->startup = StartupScene::make(seams, m_root);
    info->SettingsPanel = SettingsScene::make(seams, m_root);
    info->ScriptStorePage = ScriptStoreScene::make(seams, m_root);
}

Client::~Client()
{
    delete m_root;
}

void Client::loadWindow(QQmlApplicationEngine &engine, const QVariantMap &properties)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    ControlActivation::install();
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // The theme is in place before the first item is created, so nothing is laid out twice.
    QQmlEngine::setObjectOwnership(m_appearance, QQmlEngine::CppOwnership);
    if (QObject *theme = themeOf(engine))
        theme->setProperty("appearance", QVariant::fromValue(m_appearance));
    else
        qCWarning(lcUi) << "the theme could not be loaded; the default look is drawn";
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("client"), QVariant::fromValue(this));
    engine.setInitialProperties(initial);
    engine.load(QUrl(QStringLiteral("qrc:/Jianghu/app/qml/Main.qml")));

    // The first connection opens once the window has drawn (or after a moment, should it draw
    // nothing): the player sees the login screen without waiting for the TLS libraries.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        showFirstFrame();
        return;
    }
    // Views hear of scene changes once a frame from now on.
    new ui::FrameGate(window, m_root);
    // frameSwapped comes from the render thread: queued, so that QML hears it on its own.
    connect(window, &QQuickWindow::frameSwapped, this, &Client::showFirstFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(FirstConnectionWaitMs, this, &Client::showFirstFrame);
    if (m_root->hasStarted())
        return;
    m_connection->holdStart();
    connect(window, &QQuickWindow::frameSwapped, m_connection, &GameConnection::releaseStart,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(FirstConnectionWaitMs, m_connection, &GameConnection::releaseStart);
}

void Client::followPlatform(QQmlApplicationEngine &engine)
{
    core::DeviceState *device = m_clientRoot->device();
    auto followState = [device](Qt::ApplicationState state) {
        device->setActive(state == Qt::ApplicationActive);
    };
    followState(QGuiApplication::applicationState());
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, device, followState);

    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QNetworkInformation *network = QNetworkInformation::instance();
        auto followReachability = [device](QNetworkInformation::Reachability reachability) {
            // Unknown counts as reachable: only a network known to be gone holds attempts back.
            device->setReachable(reachability != QNetworkInformation::Reachability::Disconnected);
        };
        followReachability(network->reachability());
        connect(network, &QNetworkInformation::reachabilityChanged, device, followReachability);
    } else {
        qCDebug(lcNet) << "no network reachability backend on this platform";
    }

    QInputMethod *input = QGuiApplication::inputMethod();
    device->setKeyboardRectangle(input->keyboardRectangle());
    connect(input, &QInputMethod::keyboardRectangleChanged, device,
            [device, input] { device->setKeyboardRectangle(input->keyboardRectangle()); });

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0))) {
        auto followSafeArea = [device, window] {
            device->setSafeArea(QMarginsF(window->safeAreaMargins()));
        };
        followSafeArea();
        connect(window, &QWindow::safeAreaMarginsChanged, device, followSafeArea);
    }
#else
    // Qt before 6.9 reports no safe area; the window then lies inside the system bars.
    Q_UNUSED(engine)
#endif
}

void Client::showFirstFrame()
{
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    emit firstFrameShownChanged();
}

void Client::start()
{
    m_root->makeSceneRoot();
}

void Client::styleApplication()
{
    QGuiApplication::setOrganizationName(QStringLiteral("jianghu"));
    QGuiApplication::setApplicationName(QStringLiteral("jianghu"));
    QGuiApplication::setApplicationVersion(version());
    // The desktop entry's name; on Wayland also the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(JIANGHU_APP_ID));
    // The installed theme icon where there is one, else the copies built in.
    QIcon fallback;
    for (const int size : {16, 32, 48, 64, 128, 256})
        fallback.addFile(QStringLiteral(":/icons/%1/jianghu.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(JIANGHU_APP_ID), fallback));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Noto Sans CJK SC"));
    QGuiApplication::setFont(font);
}

QString Client::version()
{
    return QStringLiteral(JIANGHU_VERSION);
}
