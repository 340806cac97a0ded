#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The server's alert dialog on the home interface's pop-up layer: a text, optionally a row of
// choices and an input, each carrying a command the server wrote.
class AlertUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *_text MEMBER _text CONSTANT)
    Q_PROPERTY(ui::Node *inputGroup MEMBER inputGroup CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup MEMBER buttonGroup CONSTANT)
    Q_PROPERTY(ui::InputField *_input MEMBER _input CONSTANT)
    Q_PROPERTY(ui::Button *confirmButton MEMBER _confirm CONSTANT)
    Q_PROPERTY(ui::Button *closeButton MEMBER _close CONSTANT)

public:
    explicit AlertUI(ui::Node *page);

    ui::Label *_text = nullptr;
    ui::Node *inputGroup = nullptr;
    ui::Container *buttonGroup = nullptr;
    ui::Template *_button = nullptr;
    ui::InputField *_input = nullptr;
    // The input's command, from the last alert that had an input part.
    QString cmds;

    // The confirm control of inputGroup and the layer's own close control.
    ui::Button *_confirm = nullptr;
    ui::Button *_close = nullptr;

    void UpdateMess(const ServerMessage &message);
    // Sends the input command with the typed text, then closes.
    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void Close();

private:
    void addChoices(const QJsonObject &alert);
    bool bagTabShown() const;
};

} // namespace MainPage
