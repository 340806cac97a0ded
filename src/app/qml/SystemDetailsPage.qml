// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A page of system text: the message page's label as plain text and, where the page has one
// (the start-up page), the "不再显示" toggle below it.
PopupFrame {
    id: detailsPage
    readonly property SceneMessagePage messagePage: detailsPage.page as SceneMessagePage
    readonly property SceneToggle hideToggle: detailsPage.messagePage?.hide ?? null
    readonly property bool hasHide: detailsPage.hideToggle !== null

    contentHeight: message.implicitHeight + (detailsPage.hasHide ? hide.height : 0)
    // An explanation closes on a tap beside it; the start-up notice, with its choice, does not.
    closesOnOutsideTap: !detailsPage.hasHide

    Flickable {
        id: flick
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: detailsPage.hasHide ? hide.top : parent.bottom
        contentWidth: width
        contentHeight: message.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ContentScrollBar {
            id: messageBar
        }

        Label {
            id: message
            width: flick.width - messageBar.width
            text: detailsPage.messagePage?.message?.text ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.3
        }
    }

    CheckBox {
        id: hide
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: detailsPage.hasHide
        leftPadding: 0
        height: Math.max(hide.implicitHeight, Theme.touchTarget)
        text: detailsPage.hideToggle?.label?.text ?? ""
        checked: detailsPage.hideToggle?.isOn ?? false
        font.pixelSize: Theme.fontBody
        Accessible.name: hide.text
        Accessible.onPressAction: hide.toggle()
        // A tap, the keyboard and the screen reader all end here.
        onCheckedChanged: {
            const toggle = detailsPage.hideToggle;
            if (toggle && toggle.isOn !== hide.checked)
                toggle.isOn = hide.checked;
        }

        // Drawn in the theme's colours like the other controls. The style's indicator is an
        // image, and the first image of a run loads every image decoder before the first frame.
        indicator: Rectangle {
            x: hide.leftPadding
            y: hide.topPadding + (hide.availableHeight - height) / 2
            implicitWidth: Theme.scaled(18)
            implicitHeight: Theme.scaled(18)
            radius: 2
            color: hide.checked ? Theme.accent : "transparent"
            border.width: 2
            border.color: hide.checked ? Theme.accent : Theme.inkMuted

            // The tick, in eighteenths of the box: a short and a long stroke meeting low.
            Rectangle {
                visible: hide.checked
                x: 4 * parent.width / 18
                y: 9 * parent.width / 18 - height / 2
                width: 5.4 * parent.width / 18
                height: 2.4 * parent.width / 18
                radius: height / 2
                rotation: 45
                transformOrigin: Item.Left
                antialiasing: true
                color: Theme.accentText
            }
            Rectangle {
                visible: hide.checked
                x: 7.5 * parent.width / 18
                y: 12.5 * parent.width / 18 - height / 2
                width: 9.2 * parent.width / 18
                height: 2.4 * parent.width / 18
                radius: height / 2
                rotation: -45
                transformOrigin: Item.Left
                antialiasing: true
                color: Theme.accentText
            }
        }
    }
}
