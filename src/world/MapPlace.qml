// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A place on the world map: its label as plain text; a tap goes to the scene button, which sends
// the place's command and closes the map.
AbstractButton {
    id: control
    required property SceneNode entry
    readonly property SceneButton button: control.entry as SceneButton

    padding: 3
    text: control.button?.label?.text ?? ""
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    onClicked: control.button?.tap()

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.accentDown : Theme.accent
        border.color: Qt.darker(Theme.accent, 1.3)
    }
    contentItem: Text {
        // The button itself carries the name.
        Accessible.ignored: true
        text: control.text
        textFormat: Text.PlainText
        color: Theme.accentText
        font.pixelSize: Theme.fontSmall - 1
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
