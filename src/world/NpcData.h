#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The people and things present in the room, one button each, recorded by occupant id so that
// "remove" and the inline fight's health bars find them again.
class NpcData : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *container MEMBER container CONSTANT)
    Q_PROPERTY(float withSize READ barWidth NOTIFY withSizeChanged)

public:
    // The full width of an occupant's bar, in layout units.
    static constexpr float FullBarWidth = 247;

    explicit NpcData(ui::Node *page);

    ui::Container *container = nullptr;
    ui::Template *apportioningUi = nullptr;
    float withSize = 0;
    // Only the first button of an id is recorded; later ones with the same id are not.
    QHash<QString, QPointer<ui::Button>> hashMap;

    void AddPersonButton(const ServerMessage &message);
    void DeleteMapItem(const ServerMessage &message);
    void ClearTheMapNpcArea();
    // The inline fight: a health bar on the occupant button of every enemy.
    void ParseTheBattle(const ServerMessage &message);
    float barWidth() const { return withSize; }

signals:
    void withSizeChanged();
};

} // namespace MainPage
