// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/CreationScene.h"

#include "account/AttributeRow.h"
#include "account/CharacterCreation.h"
#include "common/TabStrip.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/SelectionSlider.h"

namespace CreationScene {

namespace {

// A panel of toggles in one group; the first one starts on.
ui::Node *togglePanel(ui::Node *parent, const QString &kind, const QStringList &captions)
{
    auto *panel = parent->addChild(new ui::Node(kind));
    TabStrip::addTabs(panel, captions);
    return panel;
}

// One veterans' row: the attribute's name and its slider.
ui::SelectionSlider *sliderRow(ui::Node *panel, const QString &caption)
{
    QStringList options;
    // Both ends are included: 10 to 30 gives 21 options, each a plain decimal text as readSliders
    // requires.
    for (int v = SliderMin; v <= SliderMax; ++v)
        options.append(QString::number(v));
    auto *row = panel->addChild(new ui::Node(QStringLiteral("attributeRow")));
    // The last argument is an index, not a value: 20 - 10 = 10 selects the text "20". Four sliders
    // at 20 spend 80, exactly the budget.
    return (new account::AttributeRow(row, caption, options, SliderDefault - SliderMin))->slider;
}

} // namespace

ui::Node *build(const core::Seams &seams)
{
    auto *interface = new ui::Node(QStringLiteral("creation"), ui::Visibility::Hidden);
    // The constructor only keeps the seams and waits for the node to start, so the pointers below
    // can be filled afterwards, but must be set before that start.
    auto *create = new account::CharacterCreation(interface, seams);

    create->playerName = interface->addChild(new ui::InputField);
    create->sexPanel = togglePanel(interface, QStringLiteral("sexPanel"),
                                   {QStringLiteral("男"), QStringLiteral("女")});
    // The order of the captions is the order of the temperament texts and of the xingge numbers, 1
    // to 6.
    create->xinggePanel =
        togglePanel(interface, QStringLiteral("xinggePanel"),
                    {QStringLiteral("胆识"), QStringLiteral("定力"), QStringLiteral("容貌"),
                     QStringLiteral("灵性"), QStringLiteral("耐力"), QStringLiteral("随缘")});
    // The newcomer caption must stay first, because onModeToggled treats index 0 as that mode.
    create->modePanel = togglePanel(interface, QStringLiteral("modePanel"),
                                    {QStringLiteral("新手模式"), QStringLiteral("老手模式")});
    create->newcomerPanel = togglePanel(interface, QStringLiteral("newcomerPanel"),
                                        {QStringLiteral("推荐一"), QStringLiteral("推荐二"),
                                         QStringLiteral("推荐三"), QStringLiteral("推荐四")});
    // Hidden to agree with modeIndex 0; onModeToggled swaps it with the newcomer panel.
    create->veteranPanel =
        interface->addChild(new ui::Node(QStringLiteral("veteranPanel"), ui::Visibility::Hidden));
    create->biliSlider = sliderRow(create->veteranPanel, QStringLiteral("膂力"));
    create->wuxingSlider = sliderRow(create->veteranPanel, QStringLiteral("悟性"));
    create->genguSlider = sliderRow(create->veteranPanel, QStringLiteral("根骨"));
    create->shenfaSlider = sliderRow(create->veteranPanel, QStringLiteral("身法"));
    create->createButton = interface->addChild(new ui::Button(QStringLiteral("创建角色")));
    // Holds a plain pointer, so the button's action must not run after the component is gone.
    create->createButton->setAction([create] { create->createCharacter(); });
    return interface;
}

} // namespace CreationScene
