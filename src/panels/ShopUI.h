#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace Home {
class Home;
}

namespace Shop {

// The shop page: the goods of one shop and four tabs that ask the server for another shop.
class ShopUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *tooglesGroup MEMBER tooglesGroup CONSTANT)
    Q_PROPERTY(ui::Container *_itemCont MEMBER _itemCont CONSTANT)

public:
    explicit ShopUI(ui::Node *page);

    QList<ui::Toggle *> toggles;
    ui::Node *tooglesGroup = nullptr;
    ui::Template *_itemUI = nullptr;
    ui::Container *_itemCont = nullptr;

    void AddStore(const ServerMessage &jsonData);
    void Clear();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SetBirthAddress(bool value, int i);

private:
    void attachTabHandlers();
    void showAnsweredTab();

    // The tab whose command went out last and whose goods have not arrived yet, or -1.
    int m_askedTab = -1;
};

} // namespace Shop
