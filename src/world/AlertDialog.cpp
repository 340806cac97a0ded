// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/AlertDialog.h"

#include "common/NpcButton.h"
#include "core/JsonRead.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/CharacterPanel.h"

#include <algorithm>
#include <climits>

namespace world {

namespace {
// Turns a server alert into visible dialog parts and the player's answer into a command. showAlert
// picks the parts by the alert's type and stores the input command; confirm and the choice buttons
// both lead to close, which hides the page and destroys the choices. The part pointers are used
// unchecked, so they have to be set before the first alert arrives.
QString member(const core::json::JsonElement &object, const char *name)
{
    return core::json::text(object, name);
}

} // namespace

AlertDialog::AlertDialog(ui::Node *page)
    : ui::Component(page)
{}

void AlertDialog::showAlert(const ServerMessage &message)
{
    node()->show();
    const core::json::JsonElement alert = core::json::asObject(message.data());
    const QString type = member(alert, "type");
    if (type == QLatin1String("2")) {
        inputGroup->hide();
        choiceGroup->show();
        text->setText(member(alert, "title"));
        addChoices(alert);
    } else if (type == QLatin1String("1")) {
        choiceGroup->hide();
        inputGroup->show();
        text->setText(member(alert, "title"));
        inputCommand = member(alert, "cmds");
    } else if (type == QLatin1String("4")) {
        choiceGroup->hide();
        inputGroup->hide();
        text->setText(member(alert, "title"));
    } else if (type == QLatin1String("3")) {
        choiceGroup->show();
        inputGroup->show();
        text->setText(member(alert, "title"));
        inputCommand = member(alert, "cmds");
        addChoices(alert);
    }
    // Runs after the branches because it depends on whether the input part ended up shown. An
    // alert without an input thereby lifts a restriction left by an earlier one.
    setDigitsOnly(inputGroup->shown() &&
                  alert.value("input").toJsonValue() == QJsonValue(QLatin1String("digits")));
    if (inputGroup->shown())
        emit inputShown();
}

void AlertDialog::setDigitsOnly(bool digits)
{
    // Handlers hear of real changes only, and find the new value already in place.
    if (digits == m_digitsOnly)
        return;
    m_digitsOnly = digits;
    emit digitsOnlyChanged();
}

void AlertDialog::addChoices(const core::json::JsonElement &alert)
{
    const core::json::JsonElement choices = core::json::array(alert, "buttonData");
    choiceGroup->setCapacity(MaxChoices);
    const qsizetype count = choices.size();
    qsizetype i = 0;
    for (const core::json::JsonElement value : choices.items()) {
        // With 53 choices and an empty group, the loop stops with i at 50 and reports 53 - 50 = 3
        // left out. The bound keeps the cast to int in range.
        if (choiceGroup->full()) {
            choiceGroup->leaveOut(int(qMin<qsizetype>(count - i, INT_MAX)));
            break;
        }
        ++i;
        const core::json::JsonElement choice = core::json::asObject(value);
        // Both members are read before the button exists, so a faulty choice leaves no button.
        const QString label = member(choice, "text");
        const QString command = member(choice, "cmds");
        auto *button = choiceGroup->create<ui::Button>(choiceTemplate);
        auto *sender = button->component<common::NpcButton>();
        sender->command = command;
        sender->text->setText(label);
        button->addAction([this] { close(); });
    }
}

void AlertDialog::confirm()
{
    if (m_digitsOnly) {
        const QString typed = input->text();
        // The empty case needs its own test, since all_of is true for an empty range. Comparing
        // with '0' to '9' also turns away digits of other scripts, which QChar::isDigit would
        // accept.
        if (typed.isEmpty() || !std::all_of(typed.cbegin(), typed.cend(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return;
    }
    // Works on a copy, so inputCommand keeps its placeholder. Every occurrence is replaced: "give
    // $text" with 5 typed becomes "give 5".
    QString command = inputCommand;
    command.replace(QLatin1String("$text"), input->text());
    sendToServer(node(), command);
    input->setText({});
    close();
}

void AlertDialog::close()
{
    if (bagTabShown())
        sendToServer(node(), QStringLiteral("newBag"));
    node()->hide();
    // Choices belong to one alert and must not turn up under the next.
    choiceGroup->destroyChildren();
}

bool AlertDialog::bagTabShown() const
{
    // Any missing or hidden link in the chain from home to backpack counts as not shown.
    home::Home *h = home::Home::of(node());
    if (!h || !h->characterPanel || !h->characterPanel->shown())
        return false;
    const auto *att = h->characterPanel->component<panels::CharacterPanel>();
    return att && att->backpackPanel && att->backpackPanel->shown();
}

} // namespace world
