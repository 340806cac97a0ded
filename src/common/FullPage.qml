// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Jianghu

// A popup page over the whole window: the page's title in a bar with its close control, and
// the page's own content below the bar. Taps and wheel turns stop here, so nothing below takes
// them.
Item {
    id: fullPage
    required property ScenePopupPage page
    // What assistive technology calls the close control.
    property string closeName: closeButton.text
    default property alias content: body.data

    visible: fullPage.page?.shown ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.barHeight
        color: Theme.bar

        Label {
            anchors.centerIn: parent
            text: fullPage.page?.title?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.barText
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        ToolButton {
            id: closeButton
            readonly property SceneButton button: fullPage.page?.closeButton ?? null
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: Theme.spacingSmall
            visible: closeButton.button?.shown ?? false
            text: closeButton.button?.label?.text ?? ""
            font.pixelSize: Theme.fontBody
            width: Math.max(closeButton.implicitWidth, Theme.touchTarget)
            height: Theme.touchTarget
            Material.foreground: Theme.barText
            Accessible.name: fullPage.closeName
            onClicked: closeButton.button?.tap()
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
