/*
 * Builds the skill panel under a page: potential label, tabs, skill rows and command buttons, in
 * that child order. The nodes are stored in a SkillUI, which later fills them from server messages
 * through the two templates.
 */
#include "panels/SkillScene.h"

#include "common/NpcButtonUI.h"
#include "panels/SkillIteamUI.h"
#include "panels/SkillUI.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace SkillScene {

void build(ui::Node *page)
{
    // SkillUI wires its tabs when the page starts, so tooglesGroup must be set and filled before
    // then.
    auto *panel = new skill::SkillUI(page);
    panel->ponText = page->addChild(new ui::Label);
    panel->tooglesGroup = page->addChild(new ui::Node(QStringLiteral("tabs")));
    auto *group = new ui::ToggleGroup(panel->tooglesGroup);
    // The first tab stands for the category "空手"; none is on until the first skills message.
    const QStringList captions = {QStringLiteral("空手"), QStringLiteral("兵刃"),
                                  QStringLiteral("内功"), QStringLiteral("轻功"),
                                  QStringLiteral("招架"), QStringLiteral("知识")};
    // Six toggles match the six tab commands SkillUI keeps.
    for (const QString &caption : captions)
        panel->tooglesGroup->addChild(new ui::Toggle(caption))->setGroup(group);
    panel->skillItemGroup = page->addChild(new ui::Container(QStringLiteral("skillRows")));
    panel->skillButtonGroup = page->addChild(new ui::Container(QStringLiteral("skillButtons")));
    // showLists() looks up a SkillIteamUI on each row, so this template must produce rows that
    // carry one.
    panel->skillItem = new ui::Template([] { return skill::SkillIteamUI::create(); }, panel);
    panel->skillButton = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, panel);
}

} // namespace SkillScene
