// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fight {

// One fighter row of the battle page: the name and three bars (blood, internal force, spirit),
// each with its numbers.
class FighterRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *characterName MEMBER characterName CONSTANT)
    Q_PROPERTY(ui::Image *hpBackground MEMBER hpBackground CONSTANT)
    Q_PROPERTY(ui::Image *hp MEMBER hp CONSTANT)
    Q_PROPERTY(ui::Label *hpText MEMBER hpText CONSTANT)
    Q_PROPERTY(ui::Image *internalForceBackground MEMBER internalForceBackground CONSTANT)
    Q_PROPERTY(ui::Image *internalForce MEMBER internalForce CONSTANT)
    Q_PROPERTY(ui::Label *internalForceText MEMBER internalForceText CONSTANT)
    Q_PROPERTY(ui::Image *spiritBackground MEMBER spiritBackground CONSTANT)
    Q_PROPERTY(ui::Image *spirit MEMBER spirit CONSTANT)
    Q_PROPERTY(ui::Label *spiritText MEMBER spiritText CONSTANT)

public:
    explicit FighterRow(ui::Node *row);

    // A row with its name label and its three bars, backgrounds and numbers.
    static ui::Node *create(const QString &kind);

    ui::Label *characterName = nullptr;
    ui::Image *hpBackground = nullptr;
    ui::Image *hp = nullptr;
    ui::Label *hpText = nullptr;
    ui::Image *internalForceBackground = nullptr;
    ui::Image *internalForce = nullptr;
    ui::Label *internalForceText = nullptr;
    ui::Image *spiritBackground = nullptr;
    ui::Image *spirit = nullptr;
    ui::Label *spiritText = nullptr;
    QString id;

    void showHpNumbers(int info, int max);
    void showInternalForceNumbers(int info, int max);
    void showSpiritNumbers(int info, int max);
    void sizeHpBar(int info, int max);
    void sizeInternalForceBar(int info, int max);
    void sizeSpiritBar(int info, int max);
    void showName(const QString &name);

    // The full width of every bar's background, in layout units.
    static constexpr float fullWidth = 200;
};

} // namespace fight
