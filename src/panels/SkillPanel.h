// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NextTurn.h"
#include "core/ServerMessage.h"
#include "panels/records/SkillListRecord.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace home {
class Home;
}

namespace panels {

// The skill panel: the skills of one category, the server's command buttons, six category tabs
// and the potential points. It hides the page it opens over and shows it again on Close.
class SkillPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *commandButtons MEMBER commandButtons CONSTANT)
    Q_PROPERTY(ui::Container *skillRows MEMBER skillRows CONSTANT)
    Q_PROPERTY(ui::Node *tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(ui::Label *potentialText MEMBER potentialText CONSTANT)

public:
    explicit SkillPanel(ui::Node *page);

    ui::Template *commandButtonTemplate = nullptr;
    ui::Container *commandButtons = nullptr;
    ui::Template *skillRowTemplate = nullptr;
    ui::Container *skillRows = nullptr;
    QList<ui::Toggle *> toggles;
    ui::Node *tabs = nullptr;
    QString tab1Command;
    QString tab2Command;
    QString tab3Command;
    QString tab4Command;
    QString tab5Command;
    QString tab6Command;
    ui::Label *potentialText = nullptr;
    // The page to return to: 1 sect details, 2 room view, 0 neither.
    qint32 status = 0;

    void showSkills(const ServerMessage &jsonData);
    void showPotential(const ServerMessage &jsonData);
    void open();
    Q_INVOKABLE void close();
    void clear();
    Q_INVOKABLE void onTabToggled(bool value, int i);

private:
    // The lists of the newest message, for the next turn of the event loop.
    struct PendingLists
    {
        QList<panels::SkillRecord> skills;
        QList<panels::SkillButtonRecord> buttons;
    };
    void showLists(const PendingLists &lists);

    core::NextTurn<PendingLists> m_lists{[this](const PendingLists &lists) { showLists(lists); }};

    void collectToggles();
    void attachTabHandlers();
    QString *tabCommand(int i);
};

} // namespace panels
