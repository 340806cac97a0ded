#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace skill {

// One skill row: name, level and description; a tap sends the row's command.
class SkillIteamUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *skillName READ nameLabel CONSTANT)
    Q_PROPERTY(ui::Label *skillInfo READ infoLabel CONSTANT)
    Q_PROPERTY(ui::Label *skillLev READ levLabel CONSTANT)

public:
    explicit SkillIteamUI(ui::Button *row);

    // A row with its three labels (name, level, description) whose tap runs Onclick.
    static ui::Button *create();

    QPointer<ui::Label> skillName;
    QPointer<ui::Label> skillInfo;
    QPointer<ui::Label> skillLev;
    QString cmd;

    Q_INVOKABLE void Onclick();

    ui::Label *nameLabel() const { return skillName; }
    ui::Label *infoLabel() const { return skillInfo; }
    ui::Label *levLabel() const { return skillLev; }
};

} // namespace skill
