// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One setting of the settings page: its name and a drop-down of its choices, named alike for
// assistive technology.
RowLayout {
    id: choice
    property string text
    property alias model: box.model
    property int currentIndex: 0

    // The player picked the choice at index.
    signal picked(int index)

    spacing: Theme.spacing

    Label {
        // The drop-down carries the name; read once, not twice.
        Accessible.ignored: true
        text: choice.text
        textFormat: Text.PlainText
        color: Theme.ink
        font.pixelSize: Theme.fontBody
        Layout.minimumWidth: Theme.touchTarget
    }
    ComboBox {
        id: box
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchTarget
        currentIndex: choice.currentIndex
        font.pixelSize: Theme.fontBody
        Accessible.name: choice.text
        Accessible.description: box.displayText
        onActivated: index => choice.picked(index)

        // Flat: the elevated default does not draw on the software scene graph.
        popup.background: MenuCard {}

        delegate: ItemDelegate {
            id: option
            required property string modelData
            required property int index

            // The option now in force stands out from the one under the finger.
            readonly property bool current: option.index === box.currentIndex

            width: ListView.view.width
            height: Theme.touchTarget
            text: option.modelData
            font.pixelSize: Theme.fontBody
            font.bold: option.current
            highlighted: box.highlightedIndex === option.index
            Accessible.name: option.modelData
            Accessible.selected: option.current

            CurrentMark {
                visible: option.current
            }
        }
    }
}
