// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The shop page: header, the four shop tabs and the goods of the shop the server sent.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property ShopPanel shop: view.client.screens.shop

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("商店")
        }
        TabStrip {
            Layout.fillWidth: true
            tabs: view.shop?.tabs ?? null
        }
        // What the player has to spend, as the server last told it.
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing
            Layout.rightMargin: Theme.spacing
            Layout.topMargin: Theme.spacingSmall
            visible: view.shop?.silver?.shown ?? false
            text: view.shop?.silver?.text ?? ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ListView {
            id: goods
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.shop?.rows?.entries ?? null
            ScrollBar.vertical: ContentScrollBar {
                id: goodsBar
            }

            delegate: ShopRowView {
                width: ListView.view.width - goodsBar.gutter
            }

            Label {
                anchors.centerIn: parent
                visible: goods.count === 0
                text: qsTr("店中暂无货物。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
