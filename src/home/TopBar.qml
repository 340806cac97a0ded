// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The top bar: back, the world controls while out in the world, and the settings opener.
Rectangle {
    id: topBar
    required property Client client
    required property SceneNode page

    readonly property BackAction backAction: topBar.client.screens.backAction

    implicitHeight: Theme.barHeight
    color: Theme.bar

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingSmall
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall

        // The back action never leaves the home page, so there it is not offered; its place
        // stays, so the title does not shift when it comes.
        Item {
            Layout.preferredWidth: Theme.touchTarget
            Layout.preferredHeight: Theme.touchTarget

            ToolButton {
                anchors.fill: parent
                visible: topBar.backAction?.canGoBack ?? false
                text: "‹"
                font.pixelSize: Theme.fontHeading + 4
                Accessible.name: qsTr("返回")
                Material.foreground: Theme.barText
                onClicked: topBar.backAction?.goBack()
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("江湖")
            color: Theme.barText
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle + 2
            font.bold: true
            elide: Text.ElideRight
        }
        Repeater {
            model: topBar.backAction?.worldButtons?.entries ?? null

            delegate: ToolButton {
                id: worldButton
                // Every world control is a button.
                required property SceneButton entry
                readonly property SceneButton button: worldButton.entry
                visible: (topBar.backAction?.worldButtons?.shown ?? false) && (worldButton.button?.shown ?? false)
                text: worldButton.button?.label?.text ?? ""
                font.pixelSize: Theme.fontBody
                Layout.preferredHeight: Theme.touchTarget
                Layout.minimumWidth: Theme.touchTarget
                Accessible.name: worldButton.text
                Material.foreground: Theme.barText
                onClicked: worldButton.button?.tap()
            }
        }
        ToolButton {
            text: qsTr("设置")
            Accessible.name: qsTr("设置")
            font.pixelSize: Theme.fontBody
            Layout.preferredHeight: Theme.touchTarget
            Layout.minimumWidth: Theme.touchTarget
            Material.foreground: Theme.barText
            onClicked: topBar.backAction?.openSettings()
        }
    }
}
