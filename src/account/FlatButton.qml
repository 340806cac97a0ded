// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A dialog's button, drawn flat like the scene's own (which also shows on the software scene
// graph); highlighted for the choice that goes ahead.
Button {
    id: control
    font.pixelSize: Theme.fontBody
    implicitHeight: Theme.touchTarget
    topInset: 0
    bottomInset: 0
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.highlighted ? Theme.accentText : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: Theme.scaled(72)
        radius: Theme.radius
        color: control.highlighted ? (control.down ? Theme.accentDown : Theme.accent) : (control.down ? Theme.cardAlt : Theme.card)
        border.color: control.highlighted ? "transparent" : Theme.line
        border.width: 1
    }
}
