pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The task panel: one row per task the server listed.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property TaskUI tasks: view.client.screens.tasks

    objectName: "tasksView"
    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("任务")
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.tasks?.cont?.entries ?? null
            ScrollBar.vertical: ScrollBar {}
            delegate: TaskRow {
                width: list.width
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacingLarge * 2
                visible: list.count === 0
                text: qsTr("暂无任务")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
