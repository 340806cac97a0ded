#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QPointer>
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
    Q_PROPERTY(ui::Node *tooglesGroup READ tabs CONSTANT)
    Q_PROPERTY(ui::Container *_itemCont READ items CONSTANT)

public:
    explicit ShopUI(ui::Node *page);

    QList<QPointer<ui::Toggle>> toggles;
    QPointer<ui::Node> tooglesGroup;
    QPointer<ui::Template> _itemUI;
    QPointer<ui::Container> _itemCont;

    void AddStore(const ServerMessage &jsonData);
    void Clear();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SetBirthAddress(bool value, int i);

    ui::Node *tabs() const { return tooglesGroup; }
    ui::Container *items() const { return _itemCont; }

private:
    void attachTabHandlers();
    void showAnsweredTab();

    // The tab whose command went out last and whose goods have not arrived yet, or -1.
    int m_askedTab = -1;
};

} // namespace Shop
