#include "panels/SkillUI.h"

#include "common/NpcButtonUI.h"
#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendCommand.h"
#include "home/Home.h"
#include "panels/SkillIteamUI.h"
#include "panels/SkillRecord.h"
#include "ui/Button.h"
#include "ui/ChildModel.h"

#include <QScopeGuard>

namespace skill {

namespace {
constexpr int tabCount = 6;
}

SkillUI::SkillUI(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &SkillUI::attachTabHandlers);
}

void SkillUI::UpdateSkillPanel(const ServerMessage &jsonData)
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    h->bringToFront(h->PLAYER_SKILL_PANEL);
    h->HomePage->hide();
    Open();
    // Only the last lists of a burst are ever drawn, and laying out their rows is most of the
    // cost while the panel shows; so each message is read here and its lists wait for the next
    // turn. At a fault they hold what a refill that stopped there would have left: nothing when
    // the message could not be read, the skills without buttons when it has no buttons.
    PendingLists next;
    const auto keep = qScopeGuard([&] { m_lists.set(std::move(next)); });
    const bean::skill::Skill skill = bean::skill::Skill::fromJson(jsonData.dataObject());
    next.skills = skill.requireSkills();
    next.buttons = skill.requireButtons();
    if (skill.requireType() == QStringLiteral("空手")) {
        // Runs the first tab's handler when it was off: it asks again with the command the
        // previous message left, before this message's commands are stored below.
        collectToggles();
        if (!toggles.isEmpty() && toggles.first())
            toggles.first()->setIsOn(true);
    }
    const QList<bean::skill::TypesItem> &types = skill.requireTypes();
    for (int i = 0; i < tabCount; ++i) {
        if (i >= types.size())
            throw core::MalformedMessage(QStringLiteral("fewer than six skill types"));
        *tabCommand(i) = types.at(i).cmd;
    }
}

void SkillUI::showLists(const PendingLists &lists)
{
    const ui::ChildModel::CountBatch batch;
    // Both lists are refilled in place: the first rows take the new entries, only missing rows
    // are made and only the surplus goes, so a view redraws labels instead of remaking rows.
    int rows = 0;
    for (const bean::skill::SkillsItem &item : lists.skills) {
        auto *row = skillItemGroup->entryAt(rows++, skillItem)->component<SkillIteamUI>();
        row->skillName->setText(item.name);
        row->skillInfo->setText(item.info);
        row->skillLev->setText(item.lev);
        row->cmd = item.cmd;
    }
    skillItemGroup->keepFirst(rows);
    int buttons = 0;
    for (const bean::skill::ButtonsItem &item : lists.buttons) {
        auto *button =
            skillButtonGroup->entryAt(buttons++, skillButton)->component<MainPage::NpcButtonUI>();
        button->cmd = item.cmd;
        button->text->setText(item.name);
    }
    skillButtonGroup->keepFirst(buttons);
}

void SkillUI::UpdatePotentialText(const ServerMessage &jsonData)
{
    const QJsonObject data = jsonData.dataObject();
    const int pot = core::json::integerOrZero(data, QStringLiteral("pot"));
    ponText->setText(QStringLiteral("潜能：") + QString::number(pot));
}

void SkillUI::Open()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    if (h->SECT_DETAILS_PAGE && h->SECT_DETAILS_PAGE->shown()) {
        h->SECT_DETAILS_PAGE->hide();
        status = 1;
    } else if (h->JIANGHU_PAGE && h->JIANGHU_PAGE->shown()) {
        h->JIANGHU_PAGE->hide();
        status = 2;
    }
}

void SkillUI::Close()
{
    // Called from the view, where nothing may throw.
    Home::Home *found = Home::Home::current();
    if (!found)
        return;
    Home::Home *h = found;
    if (status == 1) {
        h->SECT_DETAILS_PAGE->show();
        h->PLAYER_SKILL_PANEL->hide();
        status = 0;
    } else if (status == 2) {
        h->JIANGHU_PAGE->show();
        h->PLAYER_SKILL_PANEL->hide();
        status = 0;
    } else {
        h->returnFrom(h->PLAYER_SKILL_PANEL);
    }
}

void SkillUI::Clear()
{
    m_lists.drop();
    skillItemGroup->destroyChildren();
    skillButtonGroup->destroyChildren();
}

void SkillUI::SetBirthAddress(bool value, int i)
{
    if (!value)
        return;
    const QString *command = tabCommand(i);
    if (command && !command->isEmpty())
        SendCommand(*command);
}

void SkillUI::collectToggles()
{
    toggles = TabStrip::toggles(tooglesGroup, TabStrip::Depth::Children);
}

void SkillUI::attachTabHandlers()
{
    toggles = TabStrip::wire(tooglesGroup, TabStrip::Depth::Children, this,
                             [this](bool value, int i) { SetBirthAddress(value, i); });
}

QString *SkillUI::tabCommand(int i)
{
    QString *const commands[tabCount] = {&s1, &s2, &s3, &s4, &s5, &s6};
    return i >= 0 && i < tabCount ? commands[i] : nullptr;
}

} // namespace skill
