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

namespace ui {
class Label;
}

namespace panels {

// The shop page: the goods of one shop, four tabs that ask the server for another shop, and the
// player's silver as the newest bag, score or shop answer told it.
class ShopPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(ui::Container *rows MEMBER rows CONSTANT)
    Q_PROPERTY(ui::Label *silver MEMBER silver CONSTANT)
    Q_MOC_INCLUDE("ui/Label.h")

public:
    explicit ShopPanel(ui::Node *page);

    QList<ui::Toggle *> toggles;
    ui::Node *tabs = nullptr;
    ui::Template *rowTemplate = nullptr;
    ui::Container *rows = nullptr;
    // "银两：<amount>"; hidden until an amount is known.
    ui::Label *silver = nullptr;

    void showGoods(const ServerMessage &jsonData);
    // The silver of a "newBag" or "newScore" the client has read; a message without it changes
    // nothing.
    void noteBag(const ServerMessage &jsonData);
    void noteScore(const ServerMessage &jsonData);
    void showSilver(const QString &amount);
    void clear();
    Q_INVOKABLE void close();
    Q_INVOKABLE void onTabToggled(bool value, int i);

private:
    void attachTabHandlers();
    // Lights the tab of the goods shown: the one the answer names, else the one that asked.
    void showAnsweredTab(int named);

    // The tab whose command went out last and whose goods have not arrived yet, or -1.
    int m_askedTab = -1;
    // While a tab is lit for goods already shown, lighting it sends nothing.
    bool m_lighting = false;
};

} // namespace panels
