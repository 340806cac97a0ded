#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class InfoMessage;
class MyWs;
class WsController;
namespace ui {
class PopupLayer;
class Notifier;
} // namespace ui

// The application root: holds the three top-level interfaces and the companions that sit on the
// root's scene object.
class Entiy : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *LOGIN_INTERFACE READ loginInterface NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *CREATE_CHARACTER_UI READ createCharacterUi NOTIFY interfacesChanged)
    Q_PROPERTY(ui::Node *HOME_PAGE_UI READ homePageUi NOTIFY interfacesChanged)
    // The connection owner, for the view of the connection state.
    Q_PROPERTY(::MyWs *connection READ connection NOTIFY companionsChanged)
    Q_MOC_INCLUDE("core/MyWs.h")

public:
    Entiy(ui::Node *root, const core::Seams &seams);

    // The scene supplies the interfaces; once destroyed, a reference reads empty.
    void setInterfaces(ui::Node *login, ui::Node *createCharacter, ui::Node *home);

    QPointer<ui::Node> LOGIN_INTERFACE;
    QPointer<ui::Node> CREATE_CHARACTER_UI;
    QPointer<ui::Node> HOME_PAGE_UI;
    ::InfoMessage *InfoMessage = nullptr;
    ::MyWs *MyWs = nullptr;
    ::WsController *WsController = nullptr;

    ui::PopupLayer *popupOpener() const { return m_popupOpener; }
    ui::Notifier *notificationLauncher() const { return m_notificationLauncher; }

    void EnterTheLoginProcess();

    // The Preferences key that is 1 once the player ticked "不再显示" on the start-up page.
    static inline const QString HideStartupPageKey = QStringLiteral("hideStartupPage");

    ui::Node *loginInterface() const { return LOGIN_INTERFACE; }
    ui::Node *createCharacterUi() const { return CREATE_CHARACTER_UI; }
    ui::Node *homePageUi() const { return HOME_PAGE_UI; }
    ::MyWs *connection() const { return MyWs; }

signals:
    void interfacesChanged();
    void companionsChanged();

private:
    void start();

    core::Seams m_seams;
    ui::PopupLayer *m_popupOpener = nullptr;
    ui::Notifier *m_notificationLauncher = nullptr;
};
