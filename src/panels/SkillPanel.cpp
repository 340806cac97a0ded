// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SkillPanel.h"

#include "common/NpcButton.h"
#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/SkillRow.h"
#include "panels/records/SkillListRecord.h"
#include "ui/Button.h"
#include "ui/ChildModel.h"

#include <QScopeGuard>

namespace panels {

namespace {
constexpr int tabCount = 6;
}

SkillPanel::SkillPanel(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &SkillPanel::attachTabHandlers);
}

void SkillPanel::showSkills(const ServerMessage &jsonData)
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->bringToFront(h->skillPanel);
    h->homePage->hide();
    open();
    // Only the last lists of a burst are ever drawn, and laying out their rows is most of the
    // cost while the panel shows; so each message is read here and its lists wait for the next
    // turn. At a fault they hold what a refill that stopped there would have left: nothing when
    // the message could not be read, the skills without buttons when it has no buttons.
    PendingLists next;
    const auto keep = qScopeGuard([&] { m_lists.set(std::move(next)); });
    const panels::SkillListRecord skill =
        panels::SkillListRecord::fromJson(core::json::asObject(jsonData.data()));
    next.skills = skill.requireSkills();
    next.buttons = skill.requireButtons();
    if (skill.requireType() == QStringLiteral("空手")) {
        // Runs the first tab's handler when it was off: it asks again with the command the
        // previous message left, before this message's commands are stored below.
        collectToggles();
        if (!toggles.isEmpty() && toggles.first())
            toggles.first()->setIsOn(true);
    }
    const QList<panels::SkillCategoryRecord> &types = skill.requireTypes();
    for (int i = 0; i < tabCount; ++i) {
        if (i >= types.size())
            throw core::MalformedMessage(QStringLiteral("fewer than six skill types"));
        *tabCommand(i) = types.at(i).command;
    }
}

void SkillPanel::showLists(const PendingLists &lists)
{
    const ui::ChildModel::CountBatch batch;
    // Both lists are refilled in place: the first rows take the new entries, only missing rows
    // are made and only the surplus goes, so a view redraws labels instead of remaking rows.
    int rows = 0;
    for (const panels::SkillRecord &item : lists.skills) {
        auto *row = skillRows->entryAt(rows++, skillRowTemplate)->component<SkillRow>();
        row->skillName->setText(item.name);
        row->skillInfo->setText(item.info);
        row->skillLevel->setText(item.lev);
        row->command = item.command;
    }
    skillRows->keepFirst(rows);
    int buttons = 0;
    for (const panels::SkillButtonRecord &item : lists.buttons) {
        auto *button = commandButtons->entryAt(buttons++, commandButtonTemplate)
                           ->component<common::NpcButton>();
        button->command = item.command;
        button->text->setText(item.name);
    }
    commandButtons->keepFirst(buttons);
}

void SkillPanel::showPotential(const ServerMessage &jsonData)
{
    const core::json::JsonElement data = core::json::asObject(jsonData.data());
    const int pot = core::json::integerOrZero(data, "pot");
    potentialText->setText(QStringLiteral("潜能：") + QString::number(pot));
}

void SkillPanel::open()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    if (h->sectDetailsPanel && h->sectDetailsPanel->shown()) {
        h->sectDetailsPanel->hide();
        status = 1;
    } else if (h->roomView && h->roomView->shown()) {
        h->roomView->hide();
        status = 2;
    }
}

void SkillPanel::close()
{
    // Called from the view, where nothing may throw.
    home::Home *found = home::Home::of(node());
    if (!found)
        return;
    home::Home *h = found;
    if (status == 1) {
        h->sectDetailsPanel->show();
        h->skillPanel->hide();
        status = 0;
    } else if (status == 2) {
        h->roomView->show();
        h->skillPanel->hide();
        status = 0;
    } else {
        h->returnFrom(h->skillPanel);
    }
}

void SkillPanel::clear()
{
    m_lists.drop();
    skillRows->destroyChildren();
    commandButtons->destroyChildren();
}

void SkillPanel::onTabToggled(bool value, int i)
{
    if (!value)
        return;
    const QString *command = tabCommand(i);
    if (command && !command->isEmpty())
        sendToServer(node(), *command);
}

void SkillPanel::collectToggles()
{
    toggles = TabStrip::toggles(tabs, TabStrip::Depth::Children);
}

void SkillPanel::attachTabHandlers()
{
    toggles = TabStrip::wire(tabs, TabStrip::Depth::Children, this,
                             [this](bool value, int i) { onTabToggled(value, i); });
}

QString *SkillPanel::tabCommand(int i)
{
    QString *const commands[tabCount] = {&tab1Command, &tab2Command, &tab3Command,
                                         &tab4Command, &tab5Command, &tab6Command};
    return i >= 0 && i < tabCount ? commands[i] : nullptr;
}

} // namespace panels
