// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One attribute: its text and, when the server explains it, the button that opens the
// explanation.
Rectangle {
    id: row
    required property SceneNode entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    readonly property CharacterAttributeRow property: row.component as CharacterAttributeRow

    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing + Theme.spacingSmall
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall

        Label {
            Layout.fillWidth: true
            text: row.property?.value?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            // A long value first shrinks a little; only then is it elided, and read whole.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall - 1
            elide: Text.ElideRight
            Accessible.name: text
        }
        CommandButton {
            Layout.preferredWidth: Theme.touchTarget
            Layout.preferredHeight: Theme.touchTarget
            button: row.property?.button ?? null
            font.pixelSize: Theme.fontSmall
            Accessible.description: row.property?.value?.text ?? ""
        }
    }
}
