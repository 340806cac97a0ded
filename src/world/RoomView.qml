pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The room view: the status strip, the compass (or the combat skills during a fight), the
// room's description and the people and things present; the other exits open over it.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property MapData map: view.client.screens.room
    readonly property NpcData npc: view.client.screens.occupants
    readonly property RoomDescription room: view.client.screens.roomDescription

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing + 4
        spacing: Theme.spacing
        // Under the open other-exits panel the room takes no keys, and a screen reader does not
        // find it.
        enabled: !(view.map?.otherEventPopupPages?.shown ?? false)
        visible: !(view.map?.otherEventPopupPages?.shown ?? false) || !AssistiveTech.active

        RoomStatusView {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            client: view.client
            page: view.page
        }

        BattleButtonsView {
            Layout.fillWidth: true
            client: view.client
            page: view.page

            CompassGrid {
                width: parent ? parent.width : 0
                map: view.map
            }
        }

        // The description, scrolled when long.
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 48
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line

            Flickable {
                id: descriptionFlick
                anchors.fill: parent
                anchors.margins: Theme.spacing
                contentWidth: width
                contentHeight: description.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                // A new room's description starts at its top.
                Connections {
                    target: view.room?.mapDescription ?? null
                    function onTextChanged() {
                        descriptionFlick.cancelFlick();
                        descriptionFlick.contentY = 0;
                    }
                }

                Label {
                    id: description
                    width: descriptionFlick.width
                    text: view.room?.mapDescription?.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.3
                }
            }
            Label {
                anchors.centerIn: parent
                visible: description.text.length === 0
                text: qsTr("四下寂静，尚无描述。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }

        // Who and what is here: only the rows on screen have buttons, however many there are.
        ChipGrid {
            id: occupants
            Layout.fillWidth: true
            Layout.rightMargin: -Theme.spacing
            Layout.preferredHeight: implicitHeight
            visible: count > 0
            Accessible.role: Accessible.List
            Accessible.name: qsTr("在场")
            model: view.npc?.container?.entries ?? null
            delegate: OccupantButton {
                id: occupant
                required property SceneNode entry
                required property QtObject component
                readonly property SceneButton occupantButton: occupant.entry as SceneButton
                button: occupant.occupantButton
                npc: component as NpcButtonUI
                fullWidth: view.npc?.withSize ?? 0
                width: occupants.chipWidth
                height: occupants.chipHeight
            }
        }
    }

    OtherExitsPanel {
        anchors.fill: parent
        map: view.map
    }
}
