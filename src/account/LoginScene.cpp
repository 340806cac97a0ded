// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/LoginScene.h"

#include "account/Login.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace LoginScene {

// Puts the Login component on a new node, then creates the fields and the button and hands them
// over; this must be finished before the node starts, because Login fills the fields from then on.
ui::Node *build(const core::Seams &seams)
{
    auto *interface = new ui::Node(QStringLiteral("login"));
    auto *login = new account::Login(interface, seams);
    login->userNameField = interface->addChild(new ui::InputField);
    login->passwordField = interface->addChild(new ui::InputField);
    login->loginButton = interface->addChild(new ui::Button(QStringLiteral("登录")));
    login->loginButton->setAction([login] { login->logIn(); });
    return interface;
}

} // namespace LoginScene
