// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace world {

// The server's alert dialog on the home interface's pop-up layer: a text, optionally a row of
// choices and an input, each carrying a command the server wrote.
class AlertDialog : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(ui::Node *inputGroup MEMBER inputGroup CONSTANT FINAL)
    Q_PROPERTY(ui::Container *choiceGroup MEMBER choiceGroup CONSTANT FINAL)
    Q_PROPERTY(ui::InputField *input MEMBER input CONSTANT FINAL)
    Q_PROPERTY(ui::Button *confirmButton MEMBER confirmButton CONSTANT FINAL)
    Q_PROPERTY(ui::Button *closeButton MEMBER closeButton CONSTANT FINAL)
    // The input takes digits only: the alert said "input": "digits" (a count of nights, say).
    Q_PROPERTY(bool digitsOnly READ digitsOnly NOTIFY digitsOnlyChanged FINAL)

public:
    // Choices shown for one alert; an alert with more says how many are left out.
    static constexpr int MaxChoices = 50;

    explicit AlertDialog(ui::Node *page);

    ui::Label *text = nullptr;
    ui::Node *inputGroup = nullptr;
    ui::Container *choiceGroup = nullptr;
    ui::Template *choiceTemplate = nullptr;
    ui::InputField *input = nullptr;
    // The input's command, from the last alert that had an input part.
    QString inputCommand;

    // The confirm control of inputGroup and the layer's own close control.
    ui::Button *confirmButton = nullptr;
    ui::Button *closeButton = nullptr;

    void showAlert(const ServerMessage &message);
    bool digitsOnly() const { return m_digitsOnly; }
    // Sends the input command with the typed text, then closes; a digits-only input holding
    // anything but digits sends nothing and stays.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close();

signals:
    void digitsOnlyChanged();
    // An alert with an input has just been shown: the view puts the focus there.
    void inputShown();

private:
    void addChoices(const core::json::JsonElement &alert);
    void setDigitsOnly(bool digits);

    bool m_digitsOnly = false;
    bool bagTabShown() const;
};

} // namespace world
