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

    // Plain lookups on the scene's own properties, so these compile to C++: no script value
    // is made when a room changes its exits.
    text: control.button && control.button.label ? control.button.label.text : ""
    visible: control.button ? control.button.shown : false
    Accessible.name: control.button && control.button.label ? control.button.label.text : ""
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
        // A long name takes a second line and shrinks a little to fit whole; only then is it
        // elided (the full name is the control's accessible name).
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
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
