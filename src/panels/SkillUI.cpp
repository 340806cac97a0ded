#include "panels/SkillUI.h"

namespace skill {

SkillUI::SkillUI(ui::Node *page)
    : ui::Component(page)
{}

void SkillUI::UpdatePotentialText(const ServerMessage &) {}

void SkillUI::UpdateSkillPanel(const ServerMessage &) {}

void SkillUI::Close() {}

} // namespace skill
