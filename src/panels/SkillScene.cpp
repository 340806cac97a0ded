#include "panels/SkillScene.h"

#include "panels/SkillUI.h"
#include "ui/Node.h"

namespace SkillScene {

void build(ui::Node *page)
{
    new skill::SkillUI(page);
}

} // namespace SkillScene
