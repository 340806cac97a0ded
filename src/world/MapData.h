#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The room's name and its exits: a three-by-three compass grid with the name in the centre cell,
// four side marks, and a panel for the exits that are no compass direction.
class MapData : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *mapGroup MEMBER mapGroup CONSTANT)
    Q_PROPERTY(ui::Image *SImage MEMBER SImage CONSTANT)
    Q_PROPERTY(ui::Image *XImage MEMBER XImage CONSTANT)
    Q_PROPERTY(ui::Image *ZImage MEMBER ZImage CONSTANT)
    Q_PROPERTY(ui::Image *YImage MEMBER YImage CONSTANT)
    Q_PROPERTY(ui::Button *otherExitsButton MEMBER otherExitsButton CONSTANT)
    Q_PROPERTY(ui::Node *otherEventPopupPages MEMBER otherEventPopupPages CONSTANT)
    Q_PROPERTY(ui::Label *otherExitsTitle MEMBER otherExitsTitle CONSTANT)
    Q_PROPERTY(ui::Container *outButtonGroup MEMBER outButtonGroup CONSTANT)
    Q_PROPERTY(ui::Button *outCloseButton MEMBER outCloseButton CONSTANT)

public:
    // The cell that holds the room name.
    static constexpr int CentreCell = 4;

    explicit MapData(ui::Node *page);

    // Nine cells, north-west to south-east by rows, each with its CompassCell.
    ui::Container *mapGroup = nullptr;
    ui::Image *SImage = nullptr;
    ui::Image *XImage = nullptr;
    ui::Image *ZImage = nullptr;
    ui::Image *YImage = nullptr;
    ui::Button *otherExitsButton = nullptr;
    ui::Node *otherEventPopupPages = nullptr;
    ui::Label *otherExitsTitle = nullptr;
    ui::Container *outButtonGroup = nullptr;
    ui::Template *outButton = nullptr;
    // The close control of otherEventPopupPages.
    ui::Button *outCloseButton = nullptr;

    void SetMapName(const ServerMessage &message);
    void UpdateMapExport(const ServerMessage &message);
    void UpdateOtherExports(const ServerMessage &message);
    void CleanUpMapButton();
    Q_INVOKABLE void OpenOtherPanel();
    Q_INVOKABLE void OutClose();

    // The button of a cell (0..8), or null.
    ui::Button *cellButton(int cell) const;
};

} // namespace MainPage
