// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The compass: nine cells with the room name in the middle, the exits around it, a vermilion
// mark on each side of the name that has a way out, and the opener of the other exits.
ColumnLayout {
    id: compass
    required property Compass map
    // Whether the other exits' opener sits under the grid (the room view may place it elsewhere).
    property bool withOtherExits: true

    // The direction of each cell, fixed by its place: drawn faintly under empty cells so the grid
    // reads as a compass, and said before an exit's name to a screen reader.
    readonly property var directions: ["西北", "北", "东北", "西", "", "东", "西南", "南", "东南"]
    // The numeric keypad has the same shape as the grid: 8 walks north, 1 south-west.
    readonly property var keypad: ["7", "8", "9", "4", "5", "6", "1", "2", "3"]
    readonly property int cellHeight: Theme.touchTarget

    spacing: Theme.spacing

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 6
        columnSpacing: 6

        Repeater {
            model: compass.map?.cells?.entries ?? null

            delegate: Item {
                id: cell
                required property int index
                required property QtObject component
                readonly property SceneButton button: (cell.component as CompassCell)?.button ?? null
                readonly property bool centre: cell.index === 4
                // Read once: the cell's place never changes.
                readonly property string direction: compass.directions[cell.index]

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: compass.cellHeight

                // An empty road.
                Rectangle {
                    anchors.fill: parent
                    visible: !cell.centre && !exit.visible
                    radius: Theme.radius
                    color: "transparent"
                    border.color: Theme.line
                    border.width: 1
                    opacity: 0.6
                    // Drawn for the eye only: a screen reader hears the exits, not the empty roads.
                    Text {
                        Accessible.ignored: true
                        anchors.centerIn: parent
                        text: cell.direction
                        color: Theme.inkFaint
                        font.pixelSize: Theme.fontSmall
                        opacity: 0.7
                    }
                }

                RoomButton {
                    id: exit
                    anchors.fill: parent
                    visible: !cell.centre && exit.button !== null && exit.button.shown
                    button: cell.button
                    // Narrow cells (a phone held sideways) keep their width for the name.
                    leftPadding: Theme.spacingSmall
                    rightPadding: Theme.spacingSmall
                    Accessible.name: AssistiveTech.naming
                                     ? cell.direction + "：" + (cell.button && cell.button.label ? cell.button.label.text : "")
                                     : (cell.button && cell.button.label ? cell.button.label.text : "")
                }

                // Not while a text field has the focus: it takes the digit as typing first.
                Shortcut {
                    sequence: "Num+" + compass.keypad[cell.index]
                    autoRepeat: false
                    enabled: cell.enabled && (cell.centre ? roomName.visible : exit.visible)
                    onActivated: cell.button?.tap()
                }

                // The room itself, as a seal in the middle of the compass.
                Button {
                    id: roomName
                    anchors.fill: parent
                    visible: cell.centre
                    text: cell.button && cell.button.label ? cell.button.label.text : ""
                    Accessible.name: cell.button && cell.button.label ? cell.button.label.text : ""
                    onClicked: cell.button?.tap()
                    topInset: 0
                    bottomInset: 0
                    padding: Theme.spacingSmall
                    contentItem: Label {
                        Accessible.ignored: true
                        text: roomName.text
                        textFormat: Text.PlainText
                        // A long name takes a second line and shrinks a little to fit whole; only then is it
                        // elided (the full name is the control's accessible name).
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        minimumPixelSize: Theme.fontSmall - 1
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.accent
                        font.family: Theme.serifFamily
                        font.pixelSize: Theme.fontBody + 1
                        font.bold: true
                    }
                    background: Rectangle {
                        radius: Theme.radius
                        color: Theme.card
                        border.color: Theme.accent
                        border.width: 2
                    }

                    // The side marks: short strokes towards each side that has an exit.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        width: 3
                        height: 6
                        color: Theme.accent
                        visible: compass.map && compass.map.northMark ? compass.map.northMark.shown : false
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        width: 3
                        height: 6
                        color: Theme.accent
                        visible: compass.map && compass.map.southMark ? compass.map.southMark.shown : false
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.left
                        width: 6
                        height: 3
                        color: Theme.accent
                        visible: compass.map && compass.map.westMark ? compass.map.westMark.shown : false
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.right
                        width: 6
                        height: 3
                        color: Theme.accent
                        visible: compass.map && compass.map.eastMark ? compass.map.eastMark.shown : false
                    }
                }
            }
        }
    }

    RoomButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(compass.width, 200)
        implicitHeight: Theme.touchTarget
        button: compass.map?.otherExitsButton ?? null
        visible: compass.withOtherExits && (compass.map?.otherExitsButton?.shown ?? false)
    }
}
