// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace home {

// The home page's navigation bar, built once from the server's command list.
class NavigationBar : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *container MEMBER container CONSTANT)

public:
    NavigationBar(ui::Node *page, ui::Container *container, ui::Template *buttonTemplate);

    ui::Container *container = nullptr;
    ui::Template *buttonTemplate = nullptr;

    void addButtons(const ServerMessage &message);

private:
    void start();
};

} // namespace home
