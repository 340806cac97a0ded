#include "panels/AttUI.h"

#include "common/NpcButtonUI.h"
#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendCommand.h"
#include "home/Home.h"
#include "panels/PropertyComponentUI.h"
#include "panels/WeaponComponentUi.h"
#include "panels/bean/BeanRoot.h"
#include "ui/ChildModel.h"

#include <QScopeGuard>

namespace Att {

AttUI::AttUI(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &AttUI::start);
}

void AttUI::start()
{
    toggles = TabStrip::wire(tooglesGroup, TabStrip::Depth::Subtree, this,
                             [this](bool value, int i) { SetBirthAddress(value, i); });
}

bool AttUI::showPanel()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return false;
    h->HomePage->hide();
    h->bringToFront(h->CHARACTER_ATTRIBUTE_PANEL);
    Open();
    return true;
}

void AttUI::OpenTheInterface(const ServerMessage &jsonData)
{
    using namespace core::json;
    if (!showPanel())
        return;
    propertyContainer->destroyChildren();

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

        ui::Node *row = propertyContainer->create(propertyComponent);
        auto *property = row->component<PropertyComponentUI>();
        property->value->setText(name + QStringLiteral("：") + valueText);
        if (explained)
            property->info = explanation;
        else
            property->button->hide();
    }
}

void AttUI::UpdateBag(const ServerMessage &jsonData)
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
    const QJsonObject bag = jsonData.dataObject();
    next.money = text(bag, QStringLiteral("money"));
    const QJsonArray items = array(bag, QStringLiteral("items"));
    next.items.reserve(items.size());
    for (const QJsonValue &element : items) {
        const QJsonObject item = asObject(element);
        QString name = string(item, QStringLiteral("name"));
        QString cmd = string(item, QStringLiteral("cmd"));
        next.items.append({std::move(name), std::move(cmd)});
    }
}

void AttUI::showBag(const PendingBag &bag)
{
    const ui::ChildModel::CountBatch batch;
    if (bag.money)
        _money->setText(*bag.money);
    // Refilled in place: the first rows take the new items, only missing rows are made and only
    // the surplus goes, so a view redraws labels instead of remaking every button.
    int filled = 0;
    for (const auto &[name, cmd] : bag.items) {
        auto *command = _contItem->entryAt(filled, itemButton)->component<MainPage::NpcButtonUI>();
        command->cmd = cmd;
        command->text->setText(name);
        ++filled;
    }
    _contItem->keepFirst(filled);
}

void AttUI::modifyWeaponInterface(const ServerMessage &jsonData)
{
    ClearWeaponButton();
    const bean::Root root = bean::Root::fromJson(jsonData.string(QStringLiteral("data")));
    weaponText->setText(root.text);
    if (!root.items)
        throw core::MalformedMessage(QStringLiteral("equipment without \"items\""));
    for (const bean::ItemsItem &item : *root.items) {
        ui::Node *row = _itemgGroup->create(_itemg);
        auto *weapon = row->component<WeaponComponentUi>();
        weapon->position->setText(item.name);
        weapon->info->setText(item.info);
        weapon->cmd = item.cmds;
    }
}

void AttUI::Open()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    if (h->JIANGHU_PAGE->shown()) {
        h->JIANGHU_PAGE->hide();
        status = 1;
    }
}

void AttUI::OpenTheBag()
{
    if (!showPanel())
        return;
    ui::Toggle *bagTab = toggles.value(BagTab);
    if (bagTab && !bagTab->isOn())
        bagTab->setIsOn(true); // its handler shows the bag and asks for it
    else
        SetBirthAddress(true, BagTab);
}

void AttUI::Close()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    if (status == 1) {
        h->JIANGHU_PAGE->show();
        h->CHARACTER_ATTRIBUTE_PANEL->hide();
        status = 0;
    } else {
        h->returnFrom(h->CHARACTER_ATTRIBUTE_PANEL);
    }
}

void AttUI::SetBirthAddress(bool value, int i)
{
    if (!value)
        return;
    propertiesPanel->setShown(i == 0);
    backpackPanel->setShown(i == 1);
    equipmentPanel->setShown(i != 0 && i != 1);
    if (i == 1)
        SendCommand(QStringLiteral("newBag"));
    else if (i != 0)
        SendCommand(QStringLiteral("newEqu"));
}

void AttUI::ClearItemGroup()
{
    if (PendingBag *waiting = m_bag.waiting())
        waiting->items.clear();
    _contItem->destroyChildren();
}

void AttUI::ClearWeaponButton()
{
    _itemgGroup->destroyChildren();
}

} // namespace Att
