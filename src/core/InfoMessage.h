// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"

#include <QList>
#include <QPointer>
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
    ui::Template *ScriptStorePage = nullptr;
    ui::Template *SettingsPanel = nullptr;
    ui::Template *battle = nullptr;
    ui::Template *forum = nullptr;
    ui::Template *card = nullptr;
    // The start-up page: a system-details page that the player can ask not to see again.
    ui::Template *startup = nullptr;

    Q_INVOKABLE void showNotification(const QString &t, const QString &s);
    Q_INVOKABLE void openSystemDetails(const QString &message);
    Q_INVOKABLE void openCard();
    Q_INVOKABLE void openStartupPage(const QString &message);
    Q_INVOKABLE void openScriptStore();
    Q_INVOKABLE void openSettings();
    // Battle pages alive at once: opening one more closes the oldest.
    static constexpr int MaxBattlePages = 3;
    Q_INVOKABLE void openBattlePage();
    Q_INVOKABLE void openForum();

signals:
    // The battle page just opened; the home interface follows it.
    void battlePageOpened(ui::Node *page);

private:
    ui::Node *open(ui::Template *pageTemplate);

    QList<QPointer<ui::Node>> m_battlePages;
    // Writes message into the template's label (its content's first child), then opens it.
    void openWithMessage(ui::Template *pageTemplate, const QString &message);
};
