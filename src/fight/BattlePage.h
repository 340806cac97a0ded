// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "fight/FighterRow.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace core {
class DelayQueue;
}

namespace ui {
class Button;
class Label;
} // namespace ui

class QTimer;

namespace fight {

// The battle page of one fight: the fighter rows of both sides, the skill buttons and the fight's
// log. It lives from the start of the fight until a little after its end: an ended page shows
// "战斗结束" over its last lines with a 离开 button, and closes by itself after closeDelay.
class BattlePage : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *logLines MEMBER logLines CONSTANT)
    Q_PROPERTY(ui::ScrollBar *logScrollBar MEMBER logScrollBar CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup MEMBER buttonGroup CONSTANT)
    Q_PROPERTY(ui::Container *enemyRows MEMBER enemyRows CONSTANT)
    Q_PROPERTY(ui::Container *allyRows MEMBER allyRows CONSTANT)
    Q_PROPERTY(ui::Label *endTitle MEMBER endTitle CONSTANT)
    Q_PROPERTY(ui::Button *leaveButton MEMBER leaveButton CONSTANT)
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")

public:
    explicit BattlePage(ui::Node *page);

    ui::Template *logLineTemplate = nullptr;
    ui::Container *logLines = nullptr;
    ui::ScrollBar *logScrollBar = nullptr;
    ui::Container *buttonGroup = nullptr;
    ui::Template *buttonTemplate = nullptr;
    ui::Container *enemyRows = nullptr;
    ui::Container *allyRows = nullptr;
    ui::Template *enemyRowTemplate = nullptr;
    ui::Template *allyRowTemplate = nullptr;
    // Hidden while the fight runs.
    ui::Label *endTitle = nullptr;
    ui::Button *leaveButton = nullptr;
    // Fighter id to its row; empty with every new page.
    QHash<QString, QPointer<FighterRow>> fightersById;

    void updateFighters(const ServerMessage &message);
    void addFighter(const QString &enemyName, int info1, int maxHp1, int info2, int maxHp2,
                    int info3, int maxHp3, int status, const QString &id);
    void showSkills(const ServerMessage &message);
    void addGameText(const ServerMessage &message);
    void scrollLogToEnd();
    // The fight is over: the skills go, the end title and 离开 show, and the page closes by
    // itself after closeDelay.
    void finish();
    bool finished() const;
    // Closes the page now.
    void leave();

    // Fighter rows kept on each side; a side with more says how many are left out.
    static constexpr int MaxFightersPerSide = 100;
    // Lines the fight's log keeps; older ones go.
    static constexpr int MaxLogLines = 500;
    // The wait before the log scrolls to its newest line, in milliseconds.
    static constexpr int scrollDelay = 200;
    // How long an ended page stays, in milliseconds.
    static constexpr int closeDelay = 5000;

private:
    core::DelayQueue *m_scroll = nullptr;
    QTimer *m_close = nullptr;

    static void update(FighterRow &row, int info1, int maxHp1, int info2, int maxHp2, int info3,
                       int maxHp3);
};

} // namespace fight
