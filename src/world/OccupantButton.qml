// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One occupant of the room: its name, and during an inline fight its health bar along the bottom.
Button {
    id: control
    required property SceneButton button
    // The scene's width of a full bar.
    property real fullWidth: 0

    // The button's own component, which holds the bar.
    property NpcButton npc: null
    readonly property SceneImage bar: control.npc?.healthBar ?? null
    readonly property real fraction: Theme.barFill(control.bar?.width ?? 0, control.fullWidth)

    text: control.button?.label?.text ?? ""
    visible: control.button?.shown ?? false
    Accessible.name: control.text
    onClicked: control.button?.tap()
    // A long press or right click offers "加入快捷栏" for a button with a command to keep; a
    // button without one takes the long press as a tap.
    onPressAndHold: {
        if (!QuickBarLink.offer(control.button, control.mapToItem(null, control.width / 2, control.height / 2)))
            control.button?.tap();
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => QuickBarLink.offer(control.button, control.mapToItem(null, eventPoint.position))
    }

    topInset: 0
    bottomInset: 0
    leftPadding: Theme.spacing + 2
    rightPadding: Theme.spacing + 2
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall + 2
    implicitHeight: Theme.touchTarget
    font.pixelSize: Theme.fontBody

    // Part of the button: the button itself carries the name.
    contentItem: Label {
        Accessible.ignored: true
        text: control.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: control.font
        color: Theme.ink
    }
    background: Rectangle {
        implicitWidth: Theme.touchTarget + Theme.spacing
        radius: Theme.radius
        color: control.down ? Theme.cardAlt : Theme.card
        border.color: control.bar?.shown ? Theme.accent : Theme.line
        border.width: 1

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3
            height: 3
            radius: 1.5
            visible: control.bar?.shown ?? false
            color: Theme.cardAlt
            Rectangle {
                width: Math.round(parent.width * control.fraction)
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }
}
