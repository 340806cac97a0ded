/*
 * Builds one skill row and sends its stored command on a tap. The constructor only sets the tap
 * action; create() also adds the labels, in the order name, level, description.
 */
#include "panels/SkillIteamUI.h"

#include "core/SendCommand.h"

namespace skill {

SkillIteamUI::SkillIteamUI(ui::Button *row)
    : ui::Component(row)
{
    row->setAction([this] { Onclick(); });
}

ui::Button *SkillIteamUI::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    auto *item = new SkillIteamUI(row);
    item->skillName = row->addChild(new ui::Label);
    item->skillLev = row->addChild(new ui::Label);
    item->skillInfo = row->addChild(new ui::Label);
    return row;
}

void SkillIteamUI::Onclick()
{
    SendCommand(cmd);
}

} // namespace skill
