// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The world map: a title bar with the zoom and close controls and the server's grid, panned in
// both directions and zoomed by pinch, Ctrl+wheel or the buttons. The drawn extent is the rows and
// columns the cells fill, so a small map shows whole in the middle and a large one opens centred.
// The grid is one item inside the panning area that paints only the part of the map on screen,
// however long the map.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property WorldMap map: view.client.screens.worldMap
    readonly property int columns: view.map?.columnCount ?? 1
    readonly property int cellSize: view.map?.cellSize ?? 48
    readonly property int cellCount: view.map?.cells?.entries?.count ?? 0
    // The part of the grid that the cells fill, in cells.
    readonly property int filledColumns: Math.min(view.cellCount, view.columns)
    readonly property int filledRows: Math.ceil(view.cellCount / view.columns)

    readonly property real minimumZoom: 0.5
    readonly property real maximumZoom: 2
    // Full size: places are a touch target at the player's text size.
    readonly property real fullZoom: Math.max(1, Theme.textScale)
    property real zoom: view.fullZoom

    color: Theme.paper

    // Zooms to z (clamped), keeping the map point under (px, py) of the viewport where it is.
    function zoomTo(z, px, py) {
        const next = Math.max(view.minimumZoom, Math.min(view.maximumZoom, z));
        if (Math.abs(next - view.zoom) < 0.001)
            return;
        const mapX = (pan.contentX + px) / view.zoom;
        const mapY = (pan.contentY + py) / view.zoom;
        view.zoom = next;
        pan.contentX = Math.max(-pan.leftMargin,
                                Math.min(mapX * next - px, pan.contentWidth - pan.width + pan.rightMargin));
        pan.contentY = Math.max(-pan.topMargin,
                                Math.min(mapY * next - py, pan.contentHeight - pan.height + pan.bottomMargin));
    }
    function zoomBy(factor) {
        view.zoomTo(view.zoom * factor, pan.width / 2, pan.height / 2);
    }
    // Scrolls the least that shows rect (in the grid's own units) whole, with margin around it.
    function reveal(rect, margin) {
        if (rect.width <= 0)
            return;
        const left = rect.x * view.zoom - margin, top = rect.y * view.zoom - margin;
        const right = (rect.x + rect.width) * view.zoom + margin;
        const bottom = (rect.y + rect.height) * view.zoom + margin;
        if (left < pan.contentX)
            pan.contentX = left;
        else if (right > pan.contentX + pan.width)
            pan.contentX = right - pan.width;
        if (top < pan.contentY)
            pan.contentY = top;
        else if (bottom > pan.contentY + pan.height)
            pan.contentY = bottom - pan.height;
    }

    // Made when the map first shows: the page may be up already.
    Component.onCompleted: view.followScrollBars()
    Connections {
        target: view.page
        function onShownChanged() {
            // Each opening starts at full size.
            if (view.page?.shown ?? false)
                view.zoom = view.fullZoom;
            view.followScrollBars();
            placeTimer.start();
        }
    }
    // The count is announced once a message has been handled, after the scroll bars were set:
    // the view takes its place on the grown map then, before the frame that shows it.
    Connections {
        target: view.map?.cells?.entries ?? null
        function onCountChanged() {
            view.followScrollBars();
            placeTimer.start();
        }
    }
    // The extent follows the count in bindings; the view is placed again once they have settled.
    Timer {
        id: placeTimer
        interval: 0
        onTriggered: view.followScrollBars()
    }

    // The scene's scroll bars place the view: 0 is the left and the bottom end, 1 the right and
    // the top end. A map smaller than the view stays in its middle.
    function followScrollBars() {
        if (!view.map)
            return;
        pan.contentX = -pan.leftMargin + view.map.horizontalScrollBar.value * Math.max(0, pan.contentWidth - pan.width);
        pan.contentY = -pan.topMargin + (1 - view.map.verticalScrollBar.value) * Math.max(0, pan.contentHeight - pan.height);
    }
    Connections {
        target: view.map?.horizontalScrollBar ?? null
        function onValueChanged() { view.followScrollBars(); }
    }
    Connections {
        target: view.map?.verticalScrollBar ?? null
        function onValueChanged() { view.followScrollBars(); }
    }

    // Taps and wheel turns on the map's paper (its title bar too) must not reach the room below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    component ZoomButton: ToolButton {
        Layout.preferredWidth: Theme.touchTarget
        Layout.preferredHeight: Theme.touchTarget
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            color: Theme.card

            RowLayout {
                id: titleRow
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacingSmall

                Rectangle {
                    Layout.preferredWidth: 6
                    Layout.preferredHeight: 22
                    Layout.rightMargin: Theme.spacingSmall
                    radius: 2
                    color: Theme.accent
                }
                Label {
                    id: title
                    Layout.fillWidth: true
                    text: view.map?.title?.text ?? ""
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    elide: Text.ElideRight
                }
                ZoomButton {
                    text: "−"
                    enabled: view.zoom > view.minimumZoom
                    Accessible.name: qsTr("缩小")
                    Accessible.description: zoomLabel.visible ? "" : zoomLabel.Accessible.name
                    onClicked: view.zoomBy(1 / 1.25)
                }
                // Gives its room to the title when the title would not fit whole beside it (large
                // text in a narrow window); the buttons then tell the zoom.
                Label {
                    id: zoomLabel
                    // The row's width less what the other pieces and the gaps between all six take.
                    readonly property real room: titleRow.width - 6 - Theme.spacingSmall
                                                 - 2 * Theme.touchTarget - closeControl.implicitWidth
                                                 - Theme.spacingSmall - 5 * titleRow.spacing
                    visible: zoomLabel.room >= title.implicitWidth + zoomLabel.implicitWidth
                    Layout.preferredWidth: implicitWidth
                    text: qsTr("%1%").arg(Math.round(view.zoom * 100))
                    color: Theme.inkMuted
                    font.pixelSize: Theme.fontSmall
                    Accessible.name: qsTr("缩放 %1").arg(text)
                }
                ZoomButton {
                    text: "+"
                    enabled: view.zoom < view.maximumZoom
                    Accessible.name: qsTr("放大")
                    Accessible.description: zoomLabel.visible ? "" : zoomLabel.Accessible.name
                    onClicked: view.zoomBy(1.25)
                }
                CommandButton {
                    id: closeControl
                    Layout.leftMargin: Theme.spacingSmall
                    button: view.map?.closeButton ?? null
                    highlighted: true
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.line
            }
        }

        Item {
            id: mapArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: pan
                anchors.fill: parent
                clip: true
                contentWidth: view.filledColumns * view.cellSize * view.zoom
                contentHeight: view.filledRows * view.cellSize * view.zoom
                // A map smaller than the view sits in its middle.
                leftMargin: Math.max(0, (width - contentWidth) / 2)
                rightMargin: leftMargin
                topMargin: Math.max(0, (height - contentHeight) / 2)
                bottomMargin: topMargin
                flickableDirection: Flickable.HorizontalAndVerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                pixelAligned: true
                Accessible.role: Accessible.Pane
                Accessible.name: qsTr("地图")
                ScrollBar.horizontal: ScrollBar {}
                ScrollBar.vertical: ScrollBar {}

                onWidthChanged: view.followScrollBars()
                onHeightChanged: view.followScrollBars()

                // The map's extent on the paper.
                Rectangle {
                    width: pan.contentWidth
                    height: pan.contentHeight
                    color: Theme.card
                    border.color: Theme.line
                }

                // The grid at full size, scaled as one piece; it paints only the part in view.
                WorldMapGrid {
                    id: grid
                    width: view.columns * view.cellSize
                    height: view.filledRows * view.cellSize
                    scale: view.zoom
                    transformOrigin: Item.TopLeft
                    cells: view.map?.cells ?? null
                    visibleArea: Qt.rect(pan.contentX / view.zoom, pan.contentY / view.zoom,
                                         pan.width / view.zoom, pan.height / view.zoom)
                    placeColor: Theme.accent
                    placePressedColor: Theme.accentDown
                    placeTextColor: Theme.accentText
                    pathColor: Theme.inkMuted
                    waterColor: Theme.indigo
                    woodsColor: Theme.jade
                    radius: Theme.radius
                    labelFont.pixelSize: Theme.fontSmall - 1
                    labelFont.bold: true
                    glyphFont.family: Theme.serifFamily
                    glyphFont.pixelSize: Theme.fontTitle + 2
                    // Its places are the children a screen reader reads.
                    Accessible.role: Accessible.Grouping

                    // The place the keyboard is on, ringed with paper between: the ring has the
                    // colour of the places.
                    onCurrentPlaceRectChanged: view.reveal(grid.currentPlaceRect, 2 * Theme.spacingSmall)
                    Rectangle {
                        readonly property real gap: Theme.spacingSmall
                        visible: grid.activeFocus && grid.currentPlace >= 0
                        x: grid.currentPlaceRect.x - gap
                        y: grid.currentPlaceRect.y - gap
                        width: grid.currentPlaceRect.width + 2 * gap
                        height: grid.currentPlaceRect.height + 2 * gap
                        color: "transparent"
                        radius: Theme.radius + gap
                        border.color: Theme.focus
                        border.width: 3 * Theme.spacingSmall / 4
                        Accessible.ignored: true
                    }
                }
            }

            // Two fingers zoom; the map below still pans and takes taps.
            PinchHandler {
                id: pinch
                target: null
                property real startZoom: 1
                onActiveChanged: {
                    if (pinch.active)
                        pinch.startZoom = view.zoom;
                }
                onActiveScaleChanged: {
                    if (pinch.active)
                        view.zoomTo(pinch.startZoom * pinch.activeScale, pinch.centroid.position.x,
                                    pinch.centroid.position.y);
                }
            }
        }
    }

    // Ctrl+wheel over the viewport, in its coordinates; it reaches the handler before the
    // panning area. Taps, drags and plain wheel turns go on to the map below.
    Item {
        x: mapArea.x
        y: mapArea.y
        width: mapArea.width
        height: mapArea.height

        WheelHandler {
            target: null
            acceptedModifiers: Qt.ControlModifier
            onWheel: event => {
                view.zoomTo(view.zoom * Math.pow(1.25, event.angleDelta.y / 120), point.position.x,
                            point.position.y);
                event.accepted = true;
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: view.cellCount === 0
        text: qsTr("地图上尚无一物。")
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
}
