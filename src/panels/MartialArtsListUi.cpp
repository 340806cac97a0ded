#include "panels/MartialArtsListUi.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskItemUI.h"

namespace {
Home::Home &home()
{
    return *Home::Home::current();
}
} // namespace

MartialArtsListUi::MartialArtsListUi(ui::Node *page)
    : ui::Component(page)
{}

void MartialArtsListUi::AddButton(const ServerMessage &jsonData)
{
    using namespace core::json;
    cont->destroyChildren();
    Home::Home &h = home();
    h.bringToFront(h.FACTION_LIST_PAGE);
    h.HomePage->hide();

    const QJsonArray sects = parseArray(string(jsonData.object(), QStringLiteral("data")));
    for (const QJsonValue &element : sects) {
        const QJsonObject sect = asObject(element);
        const QString name = string(sect, QStringLiteral("name"));
        const QString info = string(sect, QStringLiteral("info"));
        const QString cmd = string(sect, QStringLiteral("cmd"));
        auto *row = cont->create(buttonUI)->component<Task::TaskItemUI>();
        row->cmd = cmd;
        row->taskName->setText(name);
        row->taskInfo->setText(info);
    }
}

void MartialArtsListUi::Close()
{
    Home::Home &h = home();
    // Back to the page the list was opened over: the room view stays in front when it is shown.
    h.returnFrom(h.FACTION_LIST_PAGE);
}
