/*
 * Asks the server for the navigation commands once the page has started, and turns the reply into
 * one button per entry.
 */
#include "home/NavUI.h"

#include "common/NavButtonUI.h"
#include "core/JsonRead.h"
#include "core/SendCommand.h"
#include "ui/Button.h"

namespace Home {

NavUI::NavUI(ui::Node *page, ui::Container *container, ui::Template *apportioningUi)
    : ui::Component(page)
    , container(container)
    , apportioningUi(apportioningUi)
{
    // A page that has already started may not signal again, so it is served at once; waiting for
    // the signal alone could leave the bar empty.
    if (page->hasStarted())
        start();
    else
        connect(page, &ui::Node::started, this, &NavUI::start);
}

void NavUI::start()
{
    SendCommand(QStringLiteral("mycmds"));
}

void NavUI::AddANavigationBar(const ServerMessage &message)
{
    // Built once, never replaced.
    if (container->childCount() > 0)
        return;
    // An empty list makes no buttons, so the container stays empty and a later message can still
    // fill it.
    const QJsonArray entries = core::json::parseArray(message.text(QStringLiteral("data")));
    for (const QJsonValue &value : entries) {
        // Read the whole entry first, so a bad one leaves no half-filled button behind.
        const QJsonObject entry = core::json::asObject(value);
        const QString cmd = core::json::string(entry, QStringLiteral("cmds"));
        const QString text = core::json::string(entry, QStringLiteral("text"));
        auto *button = container->create<ui::Button>(apportioningUi);
        button->component<NavButtonUI>()->setCmd(cmd);
        button->label()->setText(text);
    }
}

} // namespace Home
