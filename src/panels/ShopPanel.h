// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace home {
class Home;
}

namespace panels {

// The shop page: the goods of one shop and four tabs that ask the server for another shop.
class ShopPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(ui::Container *rows MEMBER rows CONSTANT)

public:
    explicit ShopPanel(ui::Node *page);

    QList<ui::Toggle *> toggles;
    ui::Node *tabs = nullptr;
    ui::Template *rowTemplate = nullptr;
    ui::Container *rows = nullptr;

    void showGoods(const ServerMessage &jsonData);
    void clear();
    Q_INVOKABLE void close();
    Q_INVOKABLE void onTabToggled(bool value, int i);

private:
    void attachTabHandlers();
    void showAnsweredTab();

    // The tab whose command went out last and whose goods have not arrived yet, or -1.
    int m_askedTab = -1;
};

} // namespace panels
