/*
 * Fills the sect list from a server message, one row per array element, and leaves the page again
 * on close.
 */
#include "panels/MartialArtsListUi.h"

#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskItemUI.h"

MartialArtsListUi::MartialArtsListUi(ui::Node *page)
    : ui::Component(page)
{}

void MartialArtsListUi::AddButton(const ServerMessage &jsonData)
{
    using namespace core::json;
    // A message replaces the whole list; without this its rows would be added to the earlier ones.
    cont->destroyChildren();
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    h->bringToFront(h->FACTION_LIST_PAGE);
    h->HomePage->hide();

    const QJsonArray sects = jsonData.dataArray();
    for (const QJsonValue &element : sects) {
        const QJsonObject sect = asObject(element);
        // All three texts are read before the row is made, so a faulty sect leaves no half-filled
        // row.
        const QString name = string(sect, QStringLiteral("name"));
        const QString info = string(sect, QStringLiteral("info"));
        const QString cmd = string(sect, QStringLiteral("cmd"));
        // The template must make rows that carry a TaskItemUI, as the result is used unchecked.
        auto *row = cont->create(buttonUI)->component<Task::TaskItemUI>();
        row->cmd = cmd;
        row->taskName->setText(name);
        row->taskInfo->setText(info);
    }
}

void MartialArtsListUi::Close()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    // Back to the page the list was opened over: the room view stays in front when it is shown.
    h->returnFrom(h->FACTION_LIST_PAGE);
}
