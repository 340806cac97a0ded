#pragma once

#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QPointer>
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
    Q_PROPERTY(ui::Label *characterName READ characterNameLabel CONSTANT)
    Q_PROPERTY(ui::Image *hpBg READ hpBgImage CONSTANT)
    Q_PROPERTY(ui::Image *hp READ hpImage CONSTANT)
    Q_PROPERTY(ui::Label *hpText READ hpTextLabel CONSTANT)
    Q_PROPERTY(ui::Image *internalForceBackground READ internalForceBackgroundImage CONSTANT)
    Q_PROPERTY(ui::Image *internalForce READ internalForceImage CONSTANT)
    Q_PROPERTY(ui::Label *innerForceText READ innerForceTextLabel CONSTANT)
    Q_PROPERTY(ui::Image *spiritualBackground READ spiritualBackgroundImage CONSTANT)
    Q_PROPERTY(ui::Image *spirit READ spiritImage CONSTANT)
    Q_PROPERTY(ui::Label *spiritualText READ spiritualTextLabel CONSTANT)

public:
    explicit FightItem(ui::Node *row);

    // A row with its name label and its three bars, backgrounds and numbers.
    static ui::Node *create(const QString &kind);

    QPointer<ui::Label> characterName;
    QPointer<ui::Image> hpBg;
    QPointer<ui::Image> hp;
    QPointer<ui::Label> hpText;
    QPointer<ui::Image> internalForceBackground;
    QPointer<ui::Image> internalForce;
    QPointer<ui::Label> innerForceText;
    QPointer<ui::Image> spiritualBackground;
    QPointer<ui::Image> spirit;
    QPointer<ui::Label> spiritualText;
    QString id;

    void ModifyTheBloodText(int info, int max);
    void ModifyInternalForceText(int info, int max);
    void ModifySpiritualText(int info, int max);
    void ModifyTheBloodWidth(int info, int max);
    void ModifyTheInternalForceWidth(int info, int max);
    void ModifyMentalWidth(int info, int max);
    void ChangeRoleName(const QString &name);

    ui::Label *characterNameLabel() const { return characterName; }
    ui::Image *hpBgImage() const { return hpBg; }
    ui::Image *hpImage() const { return hp; }
    ui::Label *hpTextLabel() const { return hpText; }
    ui::Image *internalForceBackgroundImage() const { return internalForceBackground; }
    ui::Image *internalForceImage() const { return internalForce; }
    ui::Label *innerForceTextLabel() const { return innerForceText; }
    ui::Image *spiritualBackgroundImage() const { return spiritualBackground; }
    ui::Image *spiritImage() const { return spirit; }
    ui::Label *spiritualTextLabel() const { return spiritualText; }

    // The full width of every bar's background, in layout units.
    static constexpr float barWidth = 200;
};

} // namespace Fight
