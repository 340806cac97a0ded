import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The world map: a title bar with the close control and the server's grid, panned in both
// directions. The grid view sits inside the panning area and follows it, so only the rows on
// screen have delegates, however long the map.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property WorldMap map: view.page?.findComponent("Map::Map") ?? null
    readonly property int columns: view.map?.columnCount ?? 1
    readonly property int cellSize: view.map?.cellSize ?? 48
    readonly property int cellCount: view.map?._cont?.entries?.count ?? 0

    color: Theme.paper

    // The grid view takes the cells in one step after each burst of changes: fed row by row, it
    // would lay itself out again for every one of thousands of cells.
    property bool attached: false
    function attachLater() {
        view.attached = false;
        if (view.page?.shown ?? false)
            attachTimer.restart();
    }
    Timer {
        id: attachTimer
        interval: 0
        onTriggered: {
            view.attached = view.page?.shown ?? false;
            // A new model sends the grid back to its first row; it follows the panning again.
            grid.contentY = Qt.binding(() => pan.contentY);
        }
    }
    Connections {
        target: view.page
        function onShownChanged() { view.attachLater(); }
    }
    // The count is announced once a message has been handled, after the scroll bars were set:
    // the view takes its place on the grown map then.
    Connections {
        target: view.map?._cont?.entries ?? null
        function onCountChanged() {
            if (view.attached)
                view.attachLater();
            Qt.callLater(view.followScrollBars);
        }
    }

    SceneChild {
        id: titleChild
        parentNode: view.page
        row: 0
    }

    // The scene's scroll bars place the view: 0 is the left and the bottom end, 1 the right and
    // the top end.
    function followScrollBars() {
        if (!view.map)
            return;
        pan.contentX = view.map._x.value * Math.max(0, pan.contentWidth - pan.width);
        pan.contentY = (1 - view.map._y.value) * Math.max(0, pan.contentHeight - pan.height);
    }
    Connections {
        target: view.map?._x ?? null
        function onValueChanged() { view.followScrollBars(); }
    }
    Connections {
        target: view.map?._y ?? null
        function onValueChanged() { view.followScrollBars(); }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            color: Theme.card

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacing + Theme.spacingSmall

                Rectangle {
                    Layout.preferredWidth: 6
                    Layout.preferredHeight: 22
                    radius: 2
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: (titleChild.node as SceneLabel)?.text ?? ""
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    elide: Text.ElideRight
                }
                CommandButton {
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

        Flickable {
            id: pan
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: grid.width
            contentHeight: Math.ceil(view.cellCount / view.columns) * view.cellSize
            flickableDirection: Flickable.HorizontalAndVerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            pixelAligned: true
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("地图")
            ScrollBar.horizontal: ScrollBar {}
            ScrollBar.vertical: ScrollBar {}

            // The map's extent on the paper.
            Rectangle {
                width: pan.contentWidth
                height: pan.contentHeight
                color: Theme.card
                border.color: Theme.line
            }

            GridView {
                id: grid
                y: pan.contentY
                width: view.columns * view.cellSize
                height: pan.height
                contentY: pan.contentY
                interactive: false
                cellWidth: view.cellSize
                cellHeight: view.cellSize
                cacheBuffer: view.cellSize * 2
                // Without the page the view lets go of the cells too, so closing a large map does
                // not walk the view through every removal.
                model: view.attached ? (view.map?._cont?.entries ?? null) : null

                delegate: MapCell {
                    width: view.cellSize
                    height: view.cellSize
                }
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
