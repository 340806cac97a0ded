// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// The pinned task over the room: its name and state in one line; a tap opens the task panel.
AbstractButton {
    id: line
    required property TaskTracker tracker
    readonly property SceneButton sceneButton: line.tracker?.line ?? null

    visible: line.sceneButton?.shown ?? false
    text: line.sceneButton?.label?.text ?? ""
    implicitHeight: Math.max(Theme.touchTarget - Theme.spacing, line.implicitContentHeight + Theme.spacing)
    Accessible.role: Accessible.Button
    Accessible.name: line.text
    onClicked: line.sceneButton?.tap()

    contentItem: Label {
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing
        text: line.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.gold
        font.pixelSize: Theme.fontSmall + 1
    }
    background: Rectangle {
        radius: Theme.radius
        color: line.down ? Theme.cardAlt : Theme.card
        border.color: Theme.line
    }
}
