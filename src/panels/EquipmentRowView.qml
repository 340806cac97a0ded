// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One equipment slot: its name and description; a tap sends the slot's command.
ItemDelegate {
    id: row
    required property SceneNode entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    readonly property SceneButton button: row.entry as SceneButton
    readonly property EquipmentRow weapon: row.component as EquipmentRow

    visible: row.button?.shown ?? false
    padding: Theme.spacing + Theme.spacingSmall
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    Accessible.name: row.weapon?.position?.text ?? ""
    Accessible.description: row.weapon?.info?.text ?? ""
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
        Label {
            Layout.preferredWidth: Theme.scaled(72)
            text: row.weapon?.position?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: row.weapon?.info?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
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
            height: 1
            color: Theme.line
        }
    }
}
