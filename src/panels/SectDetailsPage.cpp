// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SectDetailsPage.h"

#include "common/NpcButton.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "home/Home.h"
#include "panels/records/SectRecord.h"

namespace {

void addButton(ui::Container *group, ui::Template *buttonTemplate, const QString &label,
               const QString &cmd)
{
    // The template must build a node that carries an NpcButton, as both templates set in
    // SectDetailsScene do.
    auto *button = group->create(buttonTemplate)->component<common::NpcButton>();
    button->command = cmd;
    button->text->setText(label);
}

} // namespace

SectDetailsPage::SectDetailsPage(ui::Node *page)
    : ui::Component(page)
{}

void SectDetailsPage::showSect(const ServerMessage &jsonData)
{
    // Emptied before the home check, so the last sect's buttons go even when there is no home
    // interface and the method stops there.
    actions->destroyChildren();
    people->destroyChildren();
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->bringToFront(h->sectDetailsPanel);
    h->homePage->hide();

    const panels::SectRecord sect =
        panels::SectRecord::fromJson(jsonData.string(QStringLiteral("data")));
    title->setText(sect.name);
    // A missing list is a fault, but an empty one passes and simply gives no buttons. The page is
    // already in front with its new title when this throws.
    if (!sect.buttons)
        throw core::MalformedMessage(QStringLiteral("sect without \"buttons\""));
    for (const panels::SectActionRecord &item : *sect.buttons)
        addButton(actions, actionButtonTemplate, item.name, item.command);
    // Checked only after the actions are filled, so a message without people still shows its name
    // and buttons, while info keeps its earlier text.
    if (!sect.npcs)
        throw core::MalformedMessage(QStringLiteral("sect without \"npcs\""));
    for (const panels::SectNpcRecord &item : *sect.npcs)
        addButton(people, npcButtonTemplate, item.name, item.command);
    info->setText(sect.info);
}

void SectDetailsPage::close()
{
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    // Back to the page the details were opened over: the room view stays in front when it is shown.
    h->returnFrom(h->sectDetailsPanel);
}
