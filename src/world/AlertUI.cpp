/*
 * Shows a server alert and sends back the player's answer. UpdateMess picks the visible parts by
 * the alert's type and stores the input command; a choice button carries its own command, while
 * OnClick completes the stored one with the typed text. Both ways of answering end in Close, which
 * hides the page and removes the choice buttons.
 */
#include "world/AlertUI.h"

#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "core/SendCommand.h"
#include "home/Home.h"
#include "panels/AttUI.h"

namespace MainPage {

namespace {
QString member(const QJsonObject &object, const char *name)
{
    return core::json::text(object, QString::fromLatin1(name));
}

} // namespace

AlertUI::AlertUI(ui::Node *page)
    : ui::Component(page)
{}

void AlertUI::UpdateMess(const ServerMessage &message)
{
    node()->show();
    const QJsonObject alert = message.dataObject();
    const QString type = member(alert, "type");
    // Type 1 shows the input, 2 the choices, 3 both and 4 the text alone; with another type the
    // page is shown but its parts stay as they were.
    if (type == QLatin1String("2")) {
        inputGroup->hide();
        buttonGroup->show();
        _text->setText(member(alert, "title"));
        addChoices(alert);
    } else if (type == QLatin1String("1")) {
        buttonGroup->hide();
        inputGroup->show();
        _text->setText(member(alert, "title"));
        cmds = member(alert, "cmds");
    } else if (type == QLatin1String("4")) {
        buttonGroup->hide();
        inputGroup->hide();
        _text->setText(member(alert, "title"));
    } else if (type == QLatin1String("3")) {
        buttonGroup->show();
        inputGroup->show();
        _text->setText(member(alert, "title"));
        cmds = member(alert, "cmds");
        addChoices(alert);
    }
}

void AlertUI::addChoices(const QJsonObject &alert)
{
    const QJsonArray choices = core::json::array(alert, QStringLiteral("buttonData"));
    for (const QJsonValue &value : choices) {
        const QJsonObject choice = core::json::asObject(value);
        // Both members are read before the button exists, so a faulty choice leaves no button.
        const QString label = member(choice, "text");
        const QString command = member(choice, "cmds");
        auto *button = buttonGroup->create<ui::Button>(_button);
        auto *sender = button->component<NpcButtonUI>();
        sender->cmd = command;
        sender->text->setText(label);
        button->addAction([this] { Close(); });
    }
}

void AlertUI::OnClick()
{
    // Works on a copy so that cmds keeps its placeholder. With cmds "say $text" and "hi" typed,
    // "say hi" is sent; every occurrence is replaced, and a command without the placeholder goes
    // out unchanged.
    QString command = cmds;
    command.replace(QLatin1String("$text"), _input->text());
    SendCommand(command);
    _input->setText({});
    Close();
}

void AlertUI::Close()
{
    // Runs on each close, whether it comes from the close button, a choice or the confirm button.
    if (bagTabShown())
        SendCommand(QStringLiteral("newBag"));
    node()->hide();
    buttonGroup->destroyChildren();
}

bool AlertUI::bagTabShown() const
{
    Home::Home *h = Home::Home::current();
    // A missing home interface, panel or component counts as not shown.
    if (!h || !h->CHARACTER_ATTRIBUTE_PANEL || !h->CHARACTER_ATTRIBUTE_PANEL->shown())
        return false;
    const auto *att = h->CHARACTER_ATTRIBUTE_PANEL->component<Att::AttUI>();
    return att && att->backpackPanel && att->backpackPanel->shown();
}

} // namespace MainPage
