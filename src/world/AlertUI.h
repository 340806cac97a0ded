#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The server's alert dialog on the home interface's pop-up layer: a text, optionally a row of
// choices and an input, each carrying a command the server wrote.
class AlertUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *_text READ textLabel CONSTANT)
    Q_PROPERTY(ui::Node *inputGroup READ inputPanel CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup READ buttonContainer CONSTANT)
    Q_PROPERTY(ui::InputField *_input READ inputField CONSTANT)
    Q_PROPERTY(ui::Button *confirmButton READ confirmButton CONSTANT)
    Q_PROPERTY(ui::Button *closeButton READ closeButton CONSTANT)

public:
    explicit AlertUI(ui::Node *page);

    QPointer<ui::Label> _text;
    QPointer<ui::Node> inputGroup;
    QPointer<ui::Container> buttonGroup;
    ui::Template *_button = nullptr;
    QPointer<ui::InputField> _input;
    // The input's command, from the last alert that had an input part.
    QString cmds;

    // The confirm control of inputGroup and the layer's own close control.
    QPointer<ui::Button> _confirm;
    QPointer<ui::Button> _close;

    void UpdateMess(const ServerMessage &message);
    // Sends the input command with the typed text, then closes.
    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void Close();

    ui::Label *textLabel() const { return _text; }
    ui::Node *inputPanel() const { return inputGroup; }
    ui::Container *buttonContainer() const { return buttonGroup; }
    ui::InputField *inputField() const { return _input; }
    ui::Button *confirmButton() const { return _confirm; }
    ui::Button *closeButton() const { return _close; }

private:
    void addChoices(const QJsonObject &alert);
    bool bagTabShown() const;
};

} // namespace MainPage
