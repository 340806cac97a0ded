#include "world/Map.h"

#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

namespace Map {

namespace {
// A place's label and command must be there and not null; every cell is checked, though only a
// place reads them (as text), so the thousands of other cells make no strings.
QJsonObject::const_iterator required(const QJsonObject &cell, QLatin1StringView name)
{
    const auto it = cell.constFind(name);
    if (it == cell.constEnd())
        throw core::MalformedMessage(QStringLiteral("missing member \"%1\"").arg(name));
    if (it.value().isNull())
        throw core::MalformedMessage(QStringLiteral("member \"%1\" is null").arg(name));
    return it;
}
} // namespace

Map::Map(ui::Node *page)
    : ui::Component(page)
{}

void Map::UpdateButton(const ServerMessage &message)
{
    node()->show();
    const QJsonArray cells =
        core::json::parseArray(core::json::string(message.object(), QStringLiteral("data")));
    for (const QJsonValue &value : cells) {
        const QJsonObject cell = core::json::asObject(value);
        const auto name = required(cell, QLatin1StringView("name"));
        const auto cmd = required(cell, QLatin1StringView("cmd"));
        const int kind = core::json::integer(cell, QStringLiteral("status"));
        // Unknown kinds make no cell; the cells after them move up one place.
        if (kind < 0 || kind >= KindCount)
            continue;
        ui::Node *entry = _cont->create(_status.at(std::size_t(kind)));
        if (kind != 1)
            continue;
        auto *place = qobject_cast<ui::Button *>(entry);
        auto *button = place->component<MainPage::NpcButtonUI>();
        button->cmd = core::json::textOf(cmd.value());
        button->text->setText(core::json::textOf(name.value()));
        place->addAction([this] { Close(); });
    }
    _x->setValue(0.5);
    _y->setValue(0.5);
}

void Map::Close()
{
    node()->hide();
    _cont->destroyChildren();
}

} // namespace Map
