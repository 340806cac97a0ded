/*
 * Builds the login interface and wires its button to Login::ClickToLogin. The component's field
 * pointers are set before the node is returned, because Login uses them as soon as the node
 * starts.
 */
#include "account/LoginScene.h"

#include "account/Login.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace LoginScene {

ui::Node *build(const core::Seams &seams)
{
    auto *interface = new ui::Node(QStringLiteral("login"));
    auto *login = new Scenes::Login(interface, seams);
    login->userNameInputField = interface->addChild(new ui::InputField);
    login->passWordInputField = interface->addChild(new ui::InputField);
    login->loginButton = interface->addChild(new ui::Button(QStringLiteral("登录")));
    login->loginButton->setAction([login] { login->ClickToLogin(); });
    return interface;
}

} // namespace LoginScene
