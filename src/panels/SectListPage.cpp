// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SectListPage.h"

#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskRow.h"

SectListPage::SectListPage(ui::Node *page)
    : ui::Component(page)
{}

void SectListPage::showSects(const ServerMessage &jsonData)
{
    using namespace core::json;
    rows->destroyChildren();
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->bringToFront(h->sectListPanel);
    h->homePage->hide();

    const QJsonArray sects = jsonData.dataArray();
    for (const QJsonValue &element : sects) {
        const QJsonObject sect = asObject(element);
        const QString name = string(sect, QStringLiteral("name"));
        const QString info = string(sect, QStringLiteral("info"));
        const QString cmd = string(sect, QStringLiteral("cmd"));
        auto *row = rows->create(buttonTemplate)->component<panels::TaskRow>();
        row->command = cmd;
        row->taskName->setText(name);
        row->taskInfo->setText(info);
    }
}

void SectListPage::close()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    // Back to the page the list was opened over: the room view stays in front when it is shown.
    h->returnFrom(h->sectListPanel);
}
