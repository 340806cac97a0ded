#include "world/NpcData.h"

#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "core/Logging.h"

namespace MainPage {

NpcData::NpcData(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, [this] {
        withSize = FullBarWidth;
        emit withSizeChanged();
    });
}

void NpcData::AddPersonButton(const ServerMessage &message)
{
    const QJsonArray occupants = message.dataArray();
    for (const QJsonValue &value : occupants) {
        const QJsonObject occupant = core::json::asObject(value);
        const QString name = core::json::string(occupant, QStringLiteral("name"));
        const QString id = core::json::string(occupant, QStringLiteral("id"));
        auto *button = qobject_cast<ui::Button *>(container->create(apportioningUi));
        auto *npc = button->component<NpcButtonUI>();
        npc->cmd = QStringLiteral("look ") + id;
        npc->text->setText(name);
        if (!hashMap.contains(id))
            hashMap.insert(id, button);
    }
}

void NpcData::DeleteMapItem(const ServerMessage &message)
{
    const QString id = message.text(QStringLiteral("data"));
    const auto it = hashMap.constFind(id);
    if (it == hashMap.constEnd())
        return;
    if (ui::Button *button = it.value())
        button->destroy();
    hashMap.remove(id);
}

void NpcData::ClearTheMapNpcArea()
{
    hashMap.clear();
    container->destroyChildren();
}

void NpcData::ParseTheBattle(const ServerMessage &message)
{
    const QJsonArray fighters = message.dataArray();
    for (const QJsonValue &value : fighters) {
        const QJsonObject fighter = core::json::asObject(value);
        // Only the enemy side is drawn here; the player's own values are in the status bars.
        if (core::json::integer(fighter, QStringLiteral("status")) != 1)
            continue;
        const QString id = core::json::string(fighter, QStringLiteral("id"));
        qCDebug(lcFight) << "enemy" << id;
        const int current = core::json::integer(fighter, QStringLiteral("infoHp"));
        const int maximum = core::json::integer(fighter, QStringLiteral("maxHp"));
        ui::Button *button = hashMap.value(id);
        if (!button) {
            // Every enemy should stand in the room; one that does not has no button to draw on.
            qCDebug(lcFight) << "enemy" << id << "has no occupant button";
            continue;
        }
        ui::Image *bar = button->component<NpcButtonUI>()->_Image;
        bar->show();
        // Not clamped: more than the maximum draws past the full width, a negative value below 0.
        const float fill = current != 0 && maximum != 0 ? float(current) / float(maximum) : 0.0f;
        bar->setWidth(fill * withSize);
    }
}

} // namespace MainPage
