// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NextTurn.h"
#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace panels {

// The character panel: the attribute list, the bag and the equipment, each on its own tab and
// each filled only from the server's messages.
class CharacterPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *attributesPanel MEMBER attributesPanel CONSTANT)
    Q_PROPERTY(ui::Container *attributeRows MEMBER attributeRows CONSTANT)
    Q_PROPERTY(ui::Node *backpackPanel MEMBER backpackPanel CONSTANT)
    Q_PROPERTY(ui::Node *equipmentPanel MEMBER equipmentPanel CONSTANT)
    Q_PROPERTY(ui::Node *tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(ui::Label *equipmentSummary MEMBER equipmentSummary CONSTANT)
    Q_PROPERTY(ui::Container *equipmentList MEMBER equipmentList CONSTANT)
    Q_PROPERTY(ui::Container *bagList MEMBER bagList CONSTANT)
    Q_PROPERTY(ui::Label *money MEMBER money CONSTANT)

public:
    explicit CharacterPanel(ui::Node *page);

    ui::Node *attributesPanel = nullptr;
    ui::Container *attributeRows = nullptr;
    ui::Template *attributeRowTemplate = nullptr;
    ui::Node *backpackPanel = nullptr;
    ui::Node *equipmentPanel = nullptr;
    QList<ui::Toggle *> toggles;
    ui::Node *tabs = nullptr;
    ui::Label *equipmentSummary = nullptr;
    ui::Container *equipmentList = nullptr;
    ui::Template *equipmentRowTemplate = nullptr;
    ui::Container *bagList = nullptr;
    ui::Template *bagButtonTemplate = nullptr;
    ui::Label *money = nullptr;
    // 1 while the panel covers the room view, which Close then shows again.
    int status = 0;

    void showAttributes(const ServerMessage &jsonData);
    // Reads and checks the whole message now (a fault throws here); the bag shows it on the
    // next turn of the event loop, so a burst of bags refills the rows once, with the last.
    void updateBag(const ServerMessage &jsonData);
    void showEquipment(const ServerMessage &jsonData);
    void open();
    // The room's bag control: the panel in front on its bag tab, which asks the server for the
    // bag once; the back action returns to the page it was opened over.
    void openBag();
    Q_INVOKABLE void close();
    void onTabToggled(bool value, int i);
    // Empties the bag now; a bag still waiting for its turn brings no rows back.
    void clearBag();
    void clearEquipment();

    // The bag's position among the tabs.
    static constexpr int BagTab = 1;

private:
    // A "newBag" read to its end or to its first fault, not yet shown.
    struct PendingBag
    {
        std::optional<QString> money;             // unset: the message stopped before its money
        QList<std::pair<QString, QString>> items; // name and command, in order
    };

    void start();
    // The panel in front, over the home page; false when there is no home interface.
    bool showPanel();
    void showBag(const PendingBag &bag);

    core::NextTurn<PendingBag> m_bag{[this](const PendingBag &bag) { showBag(bag); }};
};

} // namespace panels
