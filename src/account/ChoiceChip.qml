// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One scene toggle drawn as a selectable chip; a tap goes to the scene, which keeps the state.
Button {
    id: chip
    required property SceneToggle toggle

    text: chip.toggle?.label?.text ?? ""
    visible: chip.toggle?.shown ?? false
    highlighted: chip.toggle?.isOn ?? false
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.RadioButton
    Accessible.name: chip.text
    Accessible.checkable: true
    Accessible.checked: chip.highlighted
    onClicked: chip.toggle?.tap()

    background: Rectangle {
        implicitHeight: Theme.touchTarget
        radius: Theme.radius
        color: chip.highlighted ? Theme.accent : (chip.down ? Theme.cardAlt : Theme.card)
        border.color: chip.highlighted ? Theme.accent : Theme.line
    }
    contentItem: Label {
        text: chip.text
        font: chip.font
        color: chip.highlighted ? Theme.accentText : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        // A label too long for a narrow chip first shrinks a little to fit whole; only then is it
        // elided (the chip's accessible name keeps it whole).
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall - 1
        elide: Text.ElideRight
    }
}
