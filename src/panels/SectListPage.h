// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

// The list of sects: one tappable row per sect, drawn like a task row.
class SectListPage : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *rows MEMBER rows CONSTANT)

public:
    explicit SectListPage(ui::Node *page);

    ui::Container *rows = nullptr;
    ui::Template *buttonTemplate = nullptr;

    void showSects(const ServerMessage &jsonData);
    Q_INVOKABLE void close();
};
