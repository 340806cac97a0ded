/*
 * Refills the sect page from one server message and brings it to the front. The old buttons go
 * first, then the page is shown, and only then is the message read.
 */
#include "panels/MartialArtDetailsUi.h"

#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "home/Home.h"
#include "panels/bean/MartialStationRecord.h"

namespace {

// Serves both groups. The template must make nodes that carry an NpcButtonUI, because the
// component is used without a null check.
void addButton(ui::Container *group, ui::Template *buttonTemplate, const QString &label,
               const QString &cmd)
{
    auto *button = group->create(buttonTemplate)->component<MainPage::NpcButtonUI>();
    button->cmd = cmd;
    button->text->setText(label);
}

} // namespace

MartialArtDetailsUi::MartialArtDetailsUi(ui::Node *page)
    : ui::Component(page)
{}

void MartialArtDetailsUi::UpdatePageInformation(const ServerMessage &jsonData)
{
    namespace station = bean::martialStation;
    // Cleared ahead of the home check, so old buttons go even when there is no home interface to
    // show the page.
    _buttonGroup->destroyChildren();
    _buttonNpcGroup->destroyChildren();
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    h->bringToFront(h->SECT_DETAILS_PAGE);
    h->HomePage->hide();

    const station::MartialStation sect =
        station::MartialStation::fromJson(jsonData.string(QStringLiteral("data")));
    _title->setText(sect.name);
    // An absent list is an error, while an empty one simply gives no buttons.
    if (!sect.buttons)
        throw core::MalformedMessage(QStringLiteral("sect without \"buttons\""));
    for (const station::ButtonsItem &item : *sect.buttons)
        addButton(_buttonGroup, _button, item.name, item.cmd);
    // By now the title and the action buttons are new; when this throws, the description keeps its
    // earlier text.
    if (!sect.npcs)
        throw core::MalformedMessage(QStringLiteral("sect without \"npcs\""));
    for (const station::NpcsItem &item : *sect.npcs)
        addButton(_buttonNpcGroup, _buttonNpc, item.name, item.cmd);
    _info->setText(sect.info);
}

void MartialArtDetailsUi::Close()
{
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    // Back to the page the details were opened over: the room view stays in front when it is shown.
    h->returnFrom(h->SECT_DETAILS_PAGE);
}
