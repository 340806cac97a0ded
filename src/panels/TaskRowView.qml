// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One task (or sect) row: its name and description; a tap sends the row's command.
ItemDelegate {
    id: row
    required property var entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    readonly property SceneButton button: row.entry
    readonly property TaskRow item: row.component as TaskRow

    visible: row.button?.shown ?? false
    padding: Theme.margin
    topPadding: Theme.spacing + Theme.spacingSmall
    bottomPadding: Theme.spacing + Theme.spacingSmall
    Accessible.name: row.item?.taskName?.text ?? ""
    Accessible.description: row.item?.taskInfo?.text ?? ""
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

    contentItem: RowLayout {
        spacing: Theme.spacing
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            Label {
                Layout.fillWidth: true
                text: row.item?.taskName?.text ?? ""
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontBody + 1
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.item?.taskInfo?.text ?? ""
                textFormat: Text.PlainText
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
        // The task list's pin; the sect list's rows have none.
        TaskPinButton {
            button: row.item?.pinButton ?? null
            taskName: row.item?.taskName?.text ?? ""
        }
        Label {
            text: "›"
            color: Theme.inkFaint
            font.pixelSize: Theme.fontTitle
        }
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
}
