// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A control drawn for one scene button: its label, and a tap forwarded to the scene.
Button {
    id: control
    required property SceneButton button

    text: control.button?.label?.text ?? ""
    visible: control.button?.shown ?? false
    font.pixelSize: Theme.fontBody
    // The tap area is a full touch target; the drawn button sits inside it.
    topInset: Theme.spacingSmall
    bottomInset: Theme.spacingSmall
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

    // Server labels are shown exactly as sent: no rich text, no "&" mnemonics.
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.highlighted ? Theme.accentText : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // Drawn flat, like a brush stroke on paper; this also renders on the software scene graph,
    // where the elevation shadow of the default background does not.
    background: Rectangle {
        implicitWidth: Theme.scaled(88)
        implicitHeight: Theme.touchTarget - control.topInset - control.bottomInset
        radius: Theme.radius
        color: control.highlighted ? (control.down ? Theme.accentDown : Theme.accent)
                                   : (control.down ? Theme.cardAlt : Theme.card)
        border.color: control.highlighted ? "transparent" : Theme.line
        border.width: 1
    }
}
