#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Shop {

// One goods row: name, price and description; a tap sends the row's command (the server does
// the buying).
class ShopItemUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *nameText READ nameLabel CONSTANT)
    Q_PROPERTY(ui::Label *moneyText READ moneyLabel CONSTANT)
    Q_PROPERTY(ui::Label *infoText READ infoLabel CONSTANT)

public:
    explicit ShopItemUI(ui::Button *row);

    // A row with its three labels (name, price, description) whose tap runs Onclick.
    static ui::Button *create();

    QPointer<ui::Label> nameText;
    QPointer<ui::Label> moneyText;
    QPointer<ui::Label> infoText;
    QString cmd;

    Q_INVOKABLE void Onclick();

    ui::Label *nameLabel() const { return nameText; }
    ui::Label *moneyLabel() const { return moneyText; }
    ui::Label *infoLabel() const { return infoText; }
};

} // namespace Shop
