// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/FighterRow.h"

namespace fight {

namespace {

QString numbers(int info, int max)
{
    // Plain integers around a slash, so 30 of 100 reads "30/100"; values are not clamped here
    // either.
    return QString::number(info) + u'/' + QString::number(max);
}

// Not clamped: a value above its maximum draws past the background, a negative one below zero.
void sizeBar(ui::Image *bar, const ui::Image *background, int info, int max)
{
    // The test on max prevents a division by zero, and the casts keep the fraction: 50 of 200
    // gives 0.25, which is 50 units on a background 200 wide.
    const float fill = info != 0 && max != 0 ? float(info) / float(max) : 0.0f;
    bar->setWidth(fill * background->width());
}

} // namespace

FighterRow::FighterRow(ui::Node *row)
    : ui::Component(row)
{}

ui::Node *FighterRow::create(const QString &kind)
{
    // The caller receives the node, not the component. Children go in as the name first, then
    // background, fill and numbers for each bar, so a change of order here shifts their positions
    // in the row.
    auto *row = new ui::Node(kind);
    auto *item = new FighterRow(row);
    item->characterName = row->addChild(new ui::Label);
    item->hpBackground = row->addChild(new ui::Image(fullWidth));
    // Fills start at width 0, so a new row shows empty bars until the size methods run.
    item->hp = row->addChild(new ui::Image(0));
    item->hpText = row->addChild(new ui::Label);
    item->internalForceBackground = row->addChild(new ui::Image(fullWidth));
    item->internalForce = row->addChild(new ui::Image(0));
    item->internalForceText = row->addChild(new ui::Label);
    item->spiritBackground = row->addChild(new ui::Image(fullWidth));
    item->spirit = row->addChild(new ui::Image(0));
    item->spiritText = row->addChild(new ui::Label);
    return row;
}

void FighterRow::showHpNumbers(int info, int max)
{
    hpText->setText(numbers(info, max));
}

void FighterRow::showInternalForceNumbers(int info, int max)
{
    internalForceText->setText(numbers(info, max));
}

void FighterRow::showSpiritNumbers(int info, int max)
{
    spiritText->setText(numbers(info, max));
}

// Changes the bar alone; the text beside it needs its own call to showHpNumbers with the same
// values.
void FighterRow::sizeHpBar(int info, int max)
{
    sizeBar(hp, hpBackground, info, max);
}

void FighterRow::sizeInternalForceBar(int info, int max)
{
    sizeBar(internalForce, internalForceBackground, info, max);
}

void FighterRow::sizeSpiritBar(int info, int max)
{
    sizeBar(spirit, spiritBackground, info, max);
}

void FighterRow::showName(const QString &name)
{
    characterName->setText(name);
}

} // namespace fight
