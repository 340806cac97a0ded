// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The home page: the character's card with its three bars, and the navigation bar the server
// sends as a grid of command buttons.
Item {
    id: homePage
    required property Client client
    required property SceneNode page

    // The card's texts follow the panel only while the page shows: every "hp" changes them, and
    // a hidden page has nothing to lay out.
    readonly property HomeStatusPanel panel: homePage.client.screens.homeStatus
    readonly property NavigationBar nav: homePage.client.screens.navigation

    // The card and the whole grid scroll together when they do not fit (big text, a phone held
    // sideways); the bar then stays in sight, so the player sees there is more below.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: flick.width
        contentHeight: Math.max(flick.height, content.implicitHeight + 2 * Theme.margin)
        // (Not before the first layout, or the bar would flash up as the page is made.)
        interactive: flick.height > 0 && flick.contentHeight > flick.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.spacingLarge

            // Character card.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: card.implicitHeight + 2 * Theme.margin
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.line

                ColumnLayout {
                    id: card
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.spacing

                    Row {
                        id: nameRow
                        Layout.fillWidth: true
                        spacing: Theme.spacingSmall

                        Label {
                            id: nameLabel
                            width: Math.min(implicitWidth, nameRow.width * 0.6)
                            text: homePage.visible ? (homePage.panel?.nickName?.text ?? "") : ""
                            textFormat: Text.PlainText
                            color: Theme.ink
                            font.family: Theme.serifFamily
                            font.pixelSize: Theme.fontHeading
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            anchors.baseline: nameLabel.baseline
                            width: Math.min(implicitWidth, nameRow.width - nameLabel.width - nameRow.spacing)
                            text: homePage.visible ? (homePage.panel?.nickTitle?.text ?? "") : ""
                            textFormat: Text.PlainText
                            color: Theme.accent
                            font.family: Theme.serifFamily
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: homePage.visible ? (homePage.panel?.statusText?.text ?? "") : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacingSmall
                        columns: 2
                        columnSpacing: Theme.spacing
                        rowSpacing: Theme.spacing

                        Label {
                            text: qsTr("气血")
                            color: Theme.ink
                            font.pixelSize: Theme.fontSmall
                        }
                        StatBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.scaled(18)
                            name: qsTr("气血")
                            bar: homePage.panel?.hpLine ?? null
                            fullWidth: homePage.panel?.barWidth ?? 0
                            numbers: homePage.panel?.hpText ?? null
                            color: Theme.accent
                        }
                        Label {
                            text: qsTr("内力")
                            color: Theme.ink
                            font.pixelSize: Theme.fontSmall
                        }
                        StatBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.scaled(18)
                            name: qsTr("内力")
                            bar: homePage.panel?.neiLine ?? null
                            fullWidth: homePage.panel?.barWidth ?? 0
                            numbers: homePage.panel?.neiText ?? null
                            color: Theme.indigo
                        }
                        Label {
                            text: qsTr("精神")
                            color: Theme.ink
                            font.pixelSize: Theme.fontSmall
                        }
                        StatBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.scaled(18)
                            name: qsTr("精神")
                            bar: homePage.panel?.jingLine ?? null
                            fullWidth: homePage.panel?.barWidth ?? 0
                            numbers: homePage.panel?.jingText ?? null
                            color: Theme.gold
                        }
                    }
                }
            }

            // Navigation bar.
            // As tall as all its rows: the page scrolls, not the grid.
            GridView {
                id: navGrid
                // Three columns while a four-character label fits each, else fewer.
                readonly property int columns: Math.max(1, Math.min(3, Math.floor((navGrid.width + Theme.spacing)
                                                                                  / (4 * Theme.fontBody + 3 * Theme.spacing))))
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(1, Math.ceil(navGrid.count / navGrid.columns)) * navGrid.cellHeight
                interactive: false
                cellWidth: Math.floor(navGrid.width / navGrid.columns)
                cellHeight: Theme.touchTarget + Theme.spacing
                model: homePage.nav?.container?.entries ?? null

                delegate: Item {
                    id: navCell
                    // Every navigation entry is a button.
                    required property SceneButton entry
                    width: navGrid.cellWidth
                    height: navGrid.cellHeight

                    CommandButton {
                        anchors.fill: parent
                        anchors.rightMargin: Theme.spacing
                        anchors.bottomMargin: Theme.spacing
                        button: navCell.entry
                    }
                }

                Label {
                    anchors.centerIn: parent
                    visible: navGrid.count === 0
                    text: qsTr("等候江湖指引……")
                    color: Theme.inkFaint
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
