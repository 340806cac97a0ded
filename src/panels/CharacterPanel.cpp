// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/CharacterPanel.h"

#include "common/NpcButton.h"
#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/CharacterAttributeRow.h"
#include "panels/EquipmentRow.h"
#include "panels/records/EquipmentRecord.h"
#include "ui/ChildModel.h"

#include <QScopeGuard>

namespace panels {

CharacterPanel::CharacterPanel(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &CharacterPanel::start);
}

void CharacterPanel::start()
{
    toggles = TabStrip::wire(tabs, TabStrip::Depth::Subtree, this,
                             [this](bool value, int i) { onTabToggled(value, i); });
}

bool CharacterPanel::showPanel()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return false;
    h->homePage->hide();
    h->bringToFront(h->characterPanel);
    open();
    return true;
}

void CharacterPanel::showAttributes(const ServerMessage &jsonData)
{
    using namespace core::json;
    if (!showPanel())
        return;
    attributeRows->destroyChildren();

    const QJsonArray items = array(jsonData.dataObject(), QStringLiteral("items"));
    for (const QJsonValue &element : items) {
        // Read the whole element first, so a faulty one leaves no half-filled row behind.
        const QJsonObject item = asObject(element);
        const QJsonValue rawValue = member(item, QStringLiteral("value"));
        QString valueText = QStringLiteral("0");
        if (!rawValue.isNull() && !textOf(rawValue).isEmpty())
            valueText = textOf(rawValue);
        const QString name = text(item, QStringLiteral("name"));
        const bool explained = item.contains(QStringLiteral("explain"));
        QString explanation;
        if (explained) {
            const QJsonValue explain = item.value(QStringLiteral("explain"));
            if (explain.isNull())
                throw core::MalformedMessage(QStringLiteral("\"explain\" is null"));
            explanation = textOf(explain);
        }

        ui::Node *row = attributeRows->create(attributeRowTemplate);
        auto *property = row->component<CharacterAttributeRow>();
        property->value->setText(name + QStringLiteral("：") + valueText);
        if (explained)
            property->info = explanation;
        else
            property->button->hide();
    }
}

void CharacterPanel::updateBag(const ServerMessage &jsonData)
{
    using namespace core::json;
    // Only the last bag of a burst is ever drawn, and laying out the captions of every one is
    // most of the cost while the bag shows; so each message is read here and the newest waits
    // for the next turn. At a fault the bag keeps the rows completed before it, as a rebuild that
    // stopped there would; a message that stopped before its money leaves the money as it was.
    PendingBag next;
    const auto keep = qScopeGuard([&] {
        if (PendingBag *waiting = m_bag.waiting(); waiting && !next.money)
            next.money = std::move(waiting->money);
        m_bag.set(std::move(next));
    });
    const JsonElement bag = asObject(jsonData.data());
    next.money = text(bag, "money");
    const JsonElement items = array(bag, "items");
    next.items.reserve(items.size());
    for (const JsonElement element : items.items()) {
        const JsonElement item = asObject(element);
        QString name = string(item, "name");
        QString cmd = string(item, "cmd");
        next.items.append({std::move(name), std::move(cmd)});
    }
}

void CharacterPanel::showBag(const PendingBag &bag)
{
    const ui::ChildModel::CountBatch batch;
    if (bag.money)
        money->setText(*bag.money);
    // Refilled in place: the first rows take the new items, only missing rows are made and only
    // the surplus goes, so a view redraws labels instead of remaking every button.
    int filled = 0;
    for (const auto &[name, cmd] : bag.items) {
        auto *command = bagList->entryAt(filled, bagButtonTemplate)->component<common::NpcButton>();
        command->command = cmd;
        command->text->setText(name);
        ++filled;
    }
    bagList->keepFirst(filled);
}

void CharacterPanel::showEquipment(const ServerMessage &jsonData)
{
    clearEquipment();
    const panels::EquipmentRecord root =
        panels::EquipmentRecord::fromJson(jsonData.string(QStringLiteral("data")));
    equipmentSummary->setText(root.text);
    if (!root.items)
        throw core::MalformedMessage(QStringLiteral("equipment without \"items\""));
    for (const panels::EquipmentSlotRecord &item : *root.items) {
        ui::Node *row = equipmentList->create(equipmentRowTemplate);
        auto *weapon = row->component<EquipmentRow>();
        weapon->position->setText(item.name);
        weapon->info->setText(item.info);
        weapon->command = item.cmds;
    }
}

void CharacterPanel::open()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    if (h->roomView->shown()) {
        h->roomView->hide();
        status = 1;
    }
}

void CharacterPanel::openBag()
{
    if (!showPanel())
        return;
    ui::Toggle *bagTab = toggles.value(BagTab);
    if (bagTab && !bagTab->isOn())
        bagTab->setIsOn(true); // its handler shows the bag and asks for it
    else
        onTabToggled(true, BagTab);
}

void CharacterPanel::close()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    if (status == 1) {
        h->roomView->show();
        h->characterPanel->hide();
        status = 0;
    } else {
        h->returnFrom(h->characterPanel);
    }
}

void CharacterPanel::onTabToggled(bool value, int i)
{
    if (!value)
        return;
    attributesPanel->setShown(i == 0);
    backpackPanel->setShown(i == 1);
    equipmentPanel->setShown(i != 0 && i != 1);
    if (i == 1)
        sendToServer(node(), QStringLiteral("newBag"));
    else if (i != 0)
        sendToServer(node(), QStringLiteral("newEqu"));
}

void CharacterPanel::clearBag()
{
    if (PendingBag *waiting = m_bag.waiting())
        waiting->items.clear();
    bagList->destroyChildren();
}

void CharacterPanel::clearEquipment()
{
    equipmentList->destroyChildren();
}

} // namespace panels
