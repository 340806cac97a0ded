/*
 * Builds a fighter row and writes values into it. create() makes the node, attaches the component
 * and fills its pointers, which the setters then use untested, so a row must come from create().
 * The text and the width of a bar are set by separate calls; a caller passes the same pair to
 * both, as FightUI::update does, or the numbers and the bar disagree.
 */
#include "fight/FightItem.h"

namespace Fight {

namespace {

QString numbers(int info, int max)
{
    return QString::number(info) + u'/' + QString::number(max);
}

// Not clamped: a value above its maximum draws past the background, a negative one below zero.
void sizeBar(ui::Image *bar, const ui::Image *background, int info, int max)
{
    // A zero maximum gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 50 of 200 is 0.25, so a background 200 wide gives a width of 50, where integer
    // division would give 0.
    const float fill = info != 0 && max != 0 ? float(info) / float(max) : 0.0f;
    bar->setWidth(fill * background->width());
}

} // namespace

FightItem::FightItem(ui::Node *row)
    : ui::Component(row)
{}

ui::Node *FightItem::create(const QString &kind)
{
    auto *row = new ui::Node(kind);
    auto *item = new FightItem(row);
    item->characterName = row->addChild(new ui::Label);
    item->hpBg = row->addChild(new ui::Image(barWidth));
    item->hp = row->addChild(new ui::Image(0));
    item->hpText = row->addChild(new ui::Label);
    item->internalForceBackground = row->addChild(new ui::Image(barWidth));
    item->internalForce = row->addChild(new ui::Image(0));
    item->innerForceText = row->addChild(new ui::Label);
    item->spiritualBackground = row->addChild(new ui::Image(barWidth));
    item->spirit = row->addChild(new ui::Image(0));
    item->spiritualText = row->addChild(new ui::Label);
    return row;
}

void FightItem::ModifyTheBloodText(int info, int max)
{
    hpText->setText(numbers(info, max));
}

void FightItem::ModifyInternalForceText(int info, int max)
{
    innerForceText->setText(numbers(info, max));
}

void FightItem::ModifySpiritualText(int info, int max)
{
    spiritualText->setText(numbers(info, max));
}

void FightItem::ModifyTheBloodWidth(int info, int max)
{
    sizeBar(hp, hpBg, info, max);
}

void FightItem::ModifyTheInternalForceWidth(int info, int max)
{
    sizeBar(internalForce, internalForceBackground, info, max);
}

void FightItem::ModifyMentalWidth(int info, int max)
{
    sizeBar(spirit, spiritualBackground, info, max);
}

void FightItem::ChangeRoleName(const QString &name)
{
    characterName->setText(name);
}

} // namespace Fight
