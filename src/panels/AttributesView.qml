// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The character panel: tabs for the attributes, the bag and the equipment, each drawn from its
// scene page.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property CharacterPanel characterPanel: view.client.screens.attributes

    objectName: "attributesView"
    color: Theme.paper

    component EmptyNote: Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("人物")
        }

        TabStrip {
            Layout.fillWidth: true
            tabs: view.characterPanel?.tabs ?? null
        }

        // Attributes, two to a line.
        GridView {
            id: properties
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacing
            visible: view.characterPanel?.attributesPanel?.shown ?? false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Two to a line where each keeps room for its text and its button (one at a large
            // text size on a phone). The scroll bar's strip is always kept: narrowing the cells only
            // while it shows would feed back into whether it shows.
            readonly property int columns: Math.max(1, Math.min(2, Math.floor(width / Theme.scaled(160))))
            cellWidth: Math.floor((width - propertiesBar.width) / properties.columns)
            cellHeight: Theme.touchTarget + Theme.spacing
            model: view.characterPanel?.attributeRows?.entries ?? null
            ScrollBar.vertical: ContentScrollBar {
                id: propertiesBar
            }
            delegate: Item {
                id: cell
                required property SceneNode entry
                required property QtObject component
                width: properties.cellWidth
                height: properties.cellHeight
                CharacterAttributeRowView {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    entry: cell.entry
                    component: cell.component
                }
            }
            EmptyNote {
                anchors.left: parent.left
                anchors.right: parent.right
                visible: properties.count === 0
                text: qsTr("尚无属性")
            }
        }

        // The bag: money, then one button per item.
        ColumnLayout {
            id: bagPage
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.characterPanel?.backpackPanel?.shown ?? false
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.bottomMargin: Theme.spacing
                spacing: Theme.spacing
                Label {
                    text: qsTr("银两")
                    color: Theme.inkMuted
                    font.pixelSize: Theme.fontBody
                }
                Label {
                    Layout.fillWidth: true
                    text: view.characterPanel?.money?.text ?? ""
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    elide: Text.ElideRight
                    Accessible.name: AssistiveTech.naming ? qsTr("银两：%1").arg(text) : text
                }
            }
            Flickable {
                id: bag
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                contentWidth: width
                contentHeight: items.implicitHeight + Theme.margin
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ContentScrollBar {
                    id: bagBar
                }
                Flow {
                    id: items
                    width: bag.width - bagBar.width
                    spacing: Theme.spacing
                    Repeater {
                        id: bagItems
                        // Buttons exist only while the bag is in front; a hidden bag that the
                        // server refills costs no controls.
                        model: bagPage.visible ? (view.characterPanel?.bagList?.entries ?? null) : null
                        delegate: CommandButton {
                            id: item
                            required property SceneNode entry
                            button: item.entry as SceneButton
                        }
                    }
                }
                EmptyNote {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: bagItems.count === 0
                    text: qsTr("行囊空空")
                }
            }
        }

        // The equipment: its summary, then one row per slot.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.characterPanel?.equipmentPanel?.shown ?? false
            spacing: 0

            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                padding: Theme.margin
                text: view.characterPanel?.equipmentSummary?.text ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
                lineHeight: 1.2
            }
            ListView {
                id: equipment
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: view.characterPanel?.equipmentList?.entries ?? null
                ScrollBar.vertical: ContentScrollBar {
                    id: equipmentBar
                }
                delegate: EquipmentRowView {
                    width: equipment.width - equipmentBar.gutter
                }
                EmptyNote {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: Theme.spacingLarge
                    visible: equipment.count === 0
                    text: qsTr("未着装备")
                }
            }
        }
    }
}
