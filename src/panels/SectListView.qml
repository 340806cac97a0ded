pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The list of sects: one row per sect, drawn like a task row.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property MartialArtsListUi sects: view.client.screens.sects

    objectName: "sectListView"
    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("门派")
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.sects?.cont?.entries ?? null
            ScrollBar.vertical: ScrollBar {}
            delegate: TaskRow {
                width: list.width
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacingLarge * 2
                visible: list.count === 0
                text: qsTr("江湖门派，尚无音讯")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
