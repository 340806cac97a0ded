// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// A strip at the top of the window while the game connection is down: what happened, when the
// next attempt comes, and a button that tries at once. It takes its own room above every page,
// so it hides nothing of the page below.
Rectangle {
    id: banner
    required property Client client

    readonly property GameConnection connection: banner.client.clientRoot?.connection ?? null
    readonly property int seconds: banner.connection?.secondsToRetry ?? -1

    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    visible: banner.connection?.connectionLost ?? false
    color: Theme.accent

    Accessible.role: Accessible.AlertMessage
    Accessible.name: status.text + "，" + detail.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                id: status
                Layout.fillWidth: true
                text: qsTr("与服务器的连接已断开")
                textFormat: Text.PlainText
                color: Theme.accentText
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                id: detail
                Layout.fillWidth: true
                text: banner.connection?.reconnecting ?? false
                      ? qsTr("正在重新连接…")
                      : banner.seconds >= 0 ? qsTr("%1 秒后自动重试").arg(banner.seconds)
                                            : qsTr("点“重新连接”再试一次")
                textFormat: Text.PlainText
                color: Theme.accentText
                opacity: 0.85
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
        }
        Button {
            text: qsTr("重新连接")
            flat: true
            enabled: !(banner.connection?.reconnecting ?? false)
            Layout.preferredHeight: Theme.touchTarget
            Material.foreground: Theme.accentText
            font.pixelSize: Theme.fontBody
            Accessible.name: qsTr("重新连接")
            onClicked: banner.connection?.reconnectNow()
        }
    }
}
