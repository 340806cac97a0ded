#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Att {

// The character panel: the attribute list, the bag and the equipment, each on its own tab and
// each filled only from the server's messages.
class AttUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *propertiesPanel READ propertiesPage CONSTANT)
    Q_PROPERTY(ui::Container *propertyContainer READ propertyList CONSTANT)
    Q_PROPERTY(ui::Node *backpackPanel READ backpackPage CONSTANT)
    Q_PROPERTY(ui::Node *equipmentPanel READ equipmentPage CONSTANT)
    Q_PROPERTY(ui::Node *tooglesGroup READ tabs CONSTANT)
    Q_PROPERTY(ui::Label *weaponText READ weaponSummary CONSTANT)
    Q_PROPERTY(ui::Container *equipmentList READ equipmentList CONSTANT)
    Q_PROPERTY(ui::Container *bagList READ bagList CONSTANT)
    Q_PROPERTY(ui::Label *money READ moneyLabel CONSTANT)

public:
    explicit AttUI(ui::Node *page);

    QPointer<ui::Node> propertiesPanel;
    QPointer<ui::Container> propertyContainer;
    ui::Template *propertyComponent = nullptr;
    QPointer<ui::Node> backpackPanel;
    QPointer<ui::Node> equipmentPanel;
    QList<ui::Toggle *> toggles;
    QPointer<ui::Node> tooglesGroup;
    QPointer<ui::Label> weaponText;
    QPointer<ui::Container> _itemgGroup;
    ui::Template *_itemg = nullptr;
    QPointer<ui::Container> _contItem;
    ui::Template *itemButton = nullptr;
    QPointer<ui::Label> _money;
    // 1 while the panel covers the room view, which Close then shows again.
    int status = 0;

    void OpenTheInterface(const ServerMessage &jsonData);
    void UpdateBag(const ServerMessage &jsonData);
    void modifyWeaponInterface(const ServerMessage &jsonData);
    void Open();
    // The room's bag control: the panel in front on its bag tab, which asks the server for the
    // bag once; the back action returns to the page it was opened over.
    void OpenTheBag();
    Q_INVOKABLE void Close();
    void SetBirthAddress(bool value, int i);
    void ClearItemGroup();
    void ClearWeaponButton();

    // The bag's position among the tabs.
    static constexpr int BagTab = 1;

    ui::Node *propertiesPage() const { return propertiesPanel; }
    ui::Container *propertyList() const { return propertyContainer; }
    ui::Node *backpackPage() const { return backpackPanel; }
    ui::Node *equipmentPage() const { return equipmentPanel; }
    ui::Node *tabs() const { return tooglesGroup; }
    ui::Label *weaponSummary() const { return weaponText; }
    ui::Container *equipmentList() const { return _itemgGroup; }
    ui::Container *bagList() const { return _contItem; }
    ui::Label *moneyLabel() const { return _money; }

private:
    void start();
};

} // namespace Att
