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

        ListView {
            id: goods
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.shop?.rows?.entries ?? null
            ScrollBar.vertical: ScrollBar {}

            delegate: ShopRowView {
                width: ListView.view.width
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
