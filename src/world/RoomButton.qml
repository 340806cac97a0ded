// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A flat button drawn for one scene button of the room view (exits, other exits, combat skills):
// its label as plain text, its tap forwarded to the scene.
Button {
    id: control
    required property SceneButton button
    // The vermilion variant, for the control that closes or confirms.
    property bool accent: false

    text: control.button?.label?.text ?? ""
    visible: control.button?.shown ?? false
    Accessible.name: control.text
    onClicked: control.button?.tap()

    topInset: 0
    bottomInset: 0
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall
    implicitHeight: Theme.touchTarget
    font.pixelSize: Theme.fontBody

    // Part of the button: the button itself carries the name.
    contentItem: Label {
        Accessible.ignored: true
        text: control.text
        textFormat: Text.PlainText
        // A long name first shrinks a little to fit whole; only then is it elided (the full
        // name is the control's accessible name).
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall - 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: control.font
        color: control.accent ? Theme.accentText : Theme.ink
    }
    background: Rectangle {
        implicitWidth: Theme.touchTarget + Theme.margin
        radius: Theme.radius
        color: control.accent ? (control.down ? Theme.accentDown : Theme.accent)
                              : (control.down ? Theme.cardAlt : Theme.card)
        border.color: control.accent ? "transparent" : Theme.line
        border.width: 1
    }
}
