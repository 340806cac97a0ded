// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One sect: its name and description, its action buttons and its people.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property SectDetailsPage details: view.client.screens.sectDetails

    objectName: "sectDetailsView"
    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("门派")
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: body.implicitHeight + 2 * Theme.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ContentScrollBar {
                id: flickBar
            }

            ColumnLayout {
                id: body
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin - flickBar.width
                spacing: Theme.spacingLarge

                Label {
                    Layout.fillWidth: true
                    text: view.details?.title?.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: -Theme.spacing
                    visible: text.length > 0
                    text: view.details?.info?.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.3
                }
                SectButtonFlow {
                    Layout.fillWidth: true
                    caption: qsTr("门派事务")
                    container: view.details?.actions ?? null
                }
                SectButtonFlow {
                    Layout.fillWidth: true
                    caption: qsTr("门中人物")
                    container: view.details?.people ?? null
                }
            }
        }
    }
}
