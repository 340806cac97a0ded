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

namespace fight {

// The battle page of one fight: the fighter rows of both sides, the skill buttons and the fight's
// log. It lives from the start of the fight to its end.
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
    // Fighter id to its row; empty with every new page.
    QHash<QString, QPointer<FighterRow>> fightersById;

    void updateFighters(const ServerMessage &message);
    void addFighter(const QString &enemyName, int info1, int maxHp1, int info2, int maxHp2,
                    int info3, int maxHp3, int status, const QString &id);
    void showSkills(const ServerMessage &message);
    void addGameText(const ServerMessage &message);
    void scrollLogToEnd();

    // Fighter rows kept on each side; a side with more says how many are left out.
    static constexpr int MaxFightersPerSide = 100;
    // Lines the fight's log keeps; older ones go.
    static constexpr int MaxLogLines = 500;
    // The wait before the log scrolls to its newest line, in milliseconds.
    static constexpr int scrollDelay = 200;

private:
    core::DelayQueue *m_scroll = nullptr;

    static void update(FighterRow &row, int info1, int maxHp1, int info2, int maxHp2, int info3,
                       int maxHp3);
};

} // namespace fight
