pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The battle page of one fight, over the whole window: the enemy rows and the rows of the
// player's side, the fight's log (its scroll bar's value 0 is the newest line) and the skill
// buttons.
Item {
    id: battlePage
    required property Client client
    required property ScenePopupPage page

    // Untyped: a cast straight into a typed property does not build on Qt 6.4.
    readonly property var fight: battlePage.page?.component ?? null

    visible: battlePage.page?.shown ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    // Taps must not reach the room view below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.barHeight
        color: Theme.bar

        Label {
            anchors.centerIn: parent
            text: battlePage.page?.title?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.barText
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        ToolButton {
            id: closeButton
            readonly property SceneButton button: battlePage.page?.closeButton ?? null
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: Theme.spacingSmall
            visible: closeButton.button?.shown ?? false
            text: closeButton.button?.label?.text ?? ""
            font.pixelSize: Theme.fontBody
            Material.foreground: Theme.barText
            Accessible.name: closeButton.text
            onClicked: closeButton.button?.tap()
        }
    }

    ColumnLayout {
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        width: Breakpoints.readable(parent.width, Theme.spacing)
        spacing: Theme.spacing

        // The two sides take what they need, up to a little under half of the page.
        Flickable {
            id: sides
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(groups.implicitHeight, battlePage.height * 0.45)
            contentWidth: width
            contentHeight: groups.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: groups
                width: sides.width
                spacing: Theme.spacing

                BattleGroup {
                    Layout.fillWidth: true
                    title: qsTr("敌方")
                    group: battlePage.fight?.killGroup ?? null
                    sealColor: Theme.accent
                }
                BattleGroup {
                    Layout.fillWidth: true
                    title: qsTr("我方")
                    group: battlePage.fight?.meGroup ?? null
                    sealColor: "#3f6784"
                }
            }
        }

        BattleLog {
            Layout.fillWidth: true
            Layout.fillHeight: true
            lines: battlePage.fight?.logInformationContainer ?? null
            scrollBar: battlePage.fight?.logScrollBar ?? null
        }

        BattleSkills {
            Layout.fillWidth: true
            Layout.rightMargin: -Theme.spacing
            Layout.preferredHeight: implicitHeight
            Layout.maximumHeight: battlePage.height * 0.25
            buttons: battlePage.fight?.buttonGroup ?? null
        }
    }
}
