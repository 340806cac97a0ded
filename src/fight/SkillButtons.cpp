// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/SkillButtons.h"

#include "common/NavButton.h"
#include "core/JsonRead.h"
#include "ui/Container.h"

namespace fight {

void fillSkillButtons(ui::Container *group, ui::Template *buttonTemplate,
                      const ServerMessage &message)
{
    using namespace core::json;
    group->destroyChildren();
    const QJsonArray skills = message.dataArray();
    for (const QJsonValue &value : skills) {
        const QJsonObject skill = asObject(value);
        // Only the presence of the key counts: a skill whose name is an empty string still gets a
        // button, with no text on it.
        if (!skill.contains(QLatin1String("name")))
            continue;
        const QString name = string(skill, QStringLiteral("name"));
        const QString cmd = string(skill, QStringLiteral("cmd"));
        // The template has to build a node that carries a NavButton, because the component is used
        // at once to set the text and the command.
        auto *nav = group->create(buttonTemplate)->component<common::NavButton>();
        nav->text->setText(name);
        nav->setCommand(cmd);
        // A double tap on a move must not play it twice.
        nav->ignoreQuickRepeats();
    }
}

} // namespace fight
