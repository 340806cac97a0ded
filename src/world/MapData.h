#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Template.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The room's name and its exits: a three-by-three compass grid with the name in the centre cell,
// four side marks, and a panel for the exits that are no compass direction.
class MapData : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *mapGroup READ grid CONSTANT)
    Q_PROPERTY(ui::Image *SImage READ northMark CONSTANT)
    Q_PROPERTY(ui::Image *XImage READ southMark CONSTANT)
    Q_PROPERTY(ui::Image *ZImage READ westMark CONSTANT)
    Q_PROPERTY(ui::Image *YImage READ eastMark CONSTANT)
    Q_PROPERTY(ui::Button *otherExitsButton READ otherExitsOpener CONSTANT)
    Q_PROPERTY(ui::Node *otherEventPopupPages READ otherExitsPanel CONSTANT)
    Q_PROPERTY(ui::Container *outButtonGroup READ otherExitsGroup CONSTANT)
    Q_PROPERTY(ui::Button *outCloseButton READ otherExitsClose CONSTANT)

public:
    // The cell that holds the room name.
    static constexpr int CentreCell = 4;

    explicit MapData(ui::Node *page);

    // Nine cells, north-west to south-east by rows; the first child of each is its button.
    QPointer<ui::Container> mapGroup;
    QPointer<ui::Image> SImage;
    QPointer<ui::Image> XImage;
    QPointer<ui::Image> ZImage;
    QPointer<ui::Image> YImage;
    QPointer<ui::Button> otherExitsButton;
    QPointer<ui::Node> otherEventPopupPages;
    QPointer<ui::Container> outButtonGroup;
    ui::Template *outButton = nullptr;
    // The close control of otherEventPopupPages.
    QPointer<ui::Button> outCloseButton;

    void SetMapName(const ServerMessage &message);
    void UpdateMapExport(const ServerMessage &message);
    void UpdateOtherExports(const ServerMessage &message);
    void CleanUpMapButton();
    Q_INVOKABLE void OpenOtherPanel();
    Q_INVOKABLE void OutClose();

    // The button of a cell (0..8), or null.
    ui::Button *cellButton(int cell) const;

    ui::Container *grid() const { return mapGroup; }
    ui::Image *northMark() const { return SImage; }
    ui::Image *southMark() const { return XImage; }
    ui::Image *westMark() const { return ZImage; }
    ui::Image *eastMark() const { return YImage; }
    ui::Button *otherExitsOpener() const { return otherExitsButton; }
    ui::Node *otherExitsPanel() const { return otherEventPopupPages; }
    ui::Container *otherExitsGroup() const { return outButtonGroup; }
    ui::Button *otherExitsClose() const { return outCloseButton; }
};

} // namespace MainPage
