// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The tab toggles under one scene node, as a strip of equal tabs (character, skill and shop
// panels). A tab is lit exactly while its scene toggle is on; a tap goes to the toggle.
Rectangle {
    id: strip
    required property SceneNode tabs

    implicitHeight: Theme.touchTarget
    color: Theme.cardAlt

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: strip.tabs?.entries ?? null

            delegate: AbstractButton {
                id: tab
                required property SceneNode entry
                readonly property SceneToggle toggle: tab.entry as SceneToggle
                readonly property bool on: tab.toggle?.isOn ?? false

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: tab.toggle?.shown ?? false
                text: tab.toggle?.label?.text ?? ""
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.text
                Accessible.checkable: true
                Accessible.checked: tab.on
                onClicked: tab.toggle?.tap()

                contentItem: Label {
                    text: tab.text
                    textFormat: Text.PlainText
                    color: tab.on ? Theme.accent : Theme.inkMuted
                    font.pixelSize: Theme.fontBody
                    font.bold: tab.on
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    color: tab.down ? Theme.line : "transparent"
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: Theme.spacing
                        anchors.rightMargin: Theme.spacing
                        height: 3
                        radius: 1.5
                        color: Theme.accent
                        visible: tab.on
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
