#pragma once

#include "ui/Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Template;
}

// The only place that opens popup pages and launches notifications.
class InfoMessage : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    explicit InfoMessage(ui::Node *root);

    // The titles of notifications: the client's own and the game server's notices, and the
    // answers of the web services (login, real-name check, script store).
    static inline const QString noticeTitle = QStringLiteral("通知");
    static inline const QString answerTitle = QStringLiteral("通知：");

    // Page templates supplied by the scene.
    ui::Template *systemDetails = nullptr; // of ui::MessagePage
    ui::Template *AiUI = nullptr;
    ui::Template *SettingUI = nullptr;
    ui::Template *BattleUi = nullptr;
    ui::Template *BBSUI = nullptr;
    ui::Template *CARDUI = nullptr;
    // The start-up page: a system-details page that the player can ask not to see again.
    ui::Template *startup = nullptr;

    Q_INVOKABLE void PopUpSystemNotification(const QString &t, const QString &s);
    Q_INVOKABLE void OpenTheSystemDetailsPage(const QString &message);
    Q_INVOKABLE void OpenCard();
    Q_INVOKABLE void OpenTheStartupPage(const QString &message);
    Q_INVOKABLE void OpenTheAiScriptPage();
    Q_INVOKABLE void OpenTheSettingsPage();
    Q_INVOKABLE void OpenTheBattlePage();
    Q_INVOKABLE void OpenForum();

signals:
    // The battle page just opened; the home interface follows it.
    void battlePageOpened(ui::Node *page);

private:
    ui::Node *open(ui::Template *pageTemplate);
    // Writes message into the template's label (its content's first child), then opens it.
    void openWithMessage(ui::Template *pageTemplate, const QString &message);
};
