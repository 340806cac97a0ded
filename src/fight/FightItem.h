#pragma once

#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Fight {

// One fighter row of the battle page: the name and three bars (blood, internal force, spirit),
// each with its numbers.
class FightItem : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *characterName MEMBER characterName CONSTANT)
    Q_PROPERTY(ui::Image *hpBg MEMBER hpBg CONSTANT)
    Q_PROPERTY(ui::Image *hp MEMBER hp CONSTANT)
    Q_PROPERTY(ui::Label *hpText MEMBER hpText CONSTANT)
    Q_PROPERTY(ui::Image *internalForceBackground MEMBER internalForceBackground CONSTANT)
    Q_PROPERTY(ui::Image *internalForce MEMBER internalForce CONSTANT)
    Q_PROPERTY(ui::Label *innerForceText MEMBER innerForceText CONSTANT)
    Q_PROPERTY(ui::Image *spiritualBackground MEMBER spiritualBackground CONSTANT)
    Q_PROPERTY(ui::Image *spirit MEMBER spirit CONSTANT)
    Q_PROPERTY(ui::Label *spiritualText MEMBER spiritualText CONSTANT)

public:
    explicit FightItem(ui::Node *row);

    // A row with its name label and its three bars, backgrounds and numbers.
    static ui::Node *create(const QString &kind);

    ui::Label *characterName = nullptr;
    ui::Image *hpBg = nullptr;
    ui::Image *hp = nullptr;
    ui::Label *hpText = nullptr;
    ui::Image *internalForceBackground = nullptr;
    ui::Image *internalForce = nullptr;
    ui::Label *innerForceText = nullptr;
    ui::Image *spiritualBackground = nullptr;
    ui::Image *spirit = nullptr;
    ui::Label *spiritualText = nullptr;
    QString id;

    void ModifyTheBloodText(int info, int max);
    void ModifyInternalForceText(int info, int max);
    void ModifySpiritualText(int info, int max);
    void ModifyTheBloodWidth(int info, int max);
    void ModifyTheInternalForceWidth(int info, int max);
    void ModifyMentalWidth(int info, int max);
    void ChangeRoleName(const QString &name);

    // The full width of every bar's background, in layout units.
    static constexpr float barWidth = 200;
};

} // namespace Fight
