// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// A row of two lines for a scene button row: its name and a tag (a label and a value) on the
// first line, a description below; a tap goes to the scene row, which sends its command.
ItemDelegate {
    id: row
    required property SceneNode entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    readonly property SceneButton button: row.entry as SceneButton
    // What the first line shows after the name, and the second line.
    property string tagLabel
    property string tagText
    property color tagColor: Theme.ink
    property string detail

    visible: row.entry?.shown ?? false
    padding: Theme.margin
    topPadding: Theme.spacing + 4
    bottomPadding: Theme.spacing + 4
    Accessible.name: row.text
    onClicked: row.button?.tap()
    // A long press or right click offers "加入快捷栏" with the row's command.
    onPressAndHold: {
        if (!QuickBarLink.offer(row.button, row.mapToItem(null, row.width / 2, row.height / 2)))
            row.button?.tap();
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => QuickBarLink.offer(row.button, row.mapToItem(null, eventPoint.position))
    }

    background: Rectangle {
        color: row.down ? Theme.cardAlt : Theme.card
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.margin
            height: 1
            color: Theme.line
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontBody + 1
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                text: row.tagLabel
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
            Label {
                text: row.tagText
                textFormat: Text.PlainText
                color: row.tagColor
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: row.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
            lineHeight: 1.25
        }
    }
}
