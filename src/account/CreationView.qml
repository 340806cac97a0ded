// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The character-creation form: name, sex, temperament, mode with its presets or sliders, and the
// create button, all drawn from the creation interface.
Item {
    id: view
    required property Client client
    required property SceneNode node

    readonly property CharacterCreation create: view.client.screens.creation

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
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
            text: qsTr("创建角色")
            color: Theme.barText
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }

    component SectionTitle: Label {
        Layout.topMargin: Theme.spacingLarge
        color: Theme.ink
        font.family: Theme.serifFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    // The toggles under one scene node, as chips in a grid.
    component ToggleChips: GridLayout {
        id: grid
        property SceneNode panel
        Layout.fillWidth: true
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        Repeater {
            model: grid.panel?.entries ?? null
            delegate: ChoiceChip {
                id: chip
                required property SceneNode entry
                toggle: chip.entry as SceneToggle
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ContentScrollBar {}

        ColumnLayout {
            id: form
            x: Math.round((flick.width - form.width) / 2)
            y: Theme.margin
            width: Breakpoints.readable(flick.width, Theme.margin)
            spacing: Theme.spacing

            Label {
                text: qsTr("角色名称")
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            TextField {
                id: playerName
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.touchTarget
                text: view.create?.playerName?.text ?? ""
                onTextEdited: view.create.playerName.text = playerName.text
                placeholderText: qsTr("为你的角色取个名字")
                font.pixelSize: Theme.fontBody
                Accessible.name: "角色名称"
            }

            SectionTitle {
                text: qsTr("性别")
            }
            ToggleChips {
                columns: 2
                panel: view.create?.sexPanel ?? null
            }

            SectionTitle {
                text: qsTr("性格")
            }
            ToggleChips {
                columns: 3
                panel: view.create?.xinggePanel ?? null
            }

            SectionTitle {
                text: qsTr("天赋")
            }
            ToggleChips {
                columns: 2
                panel: view.create?.modePanel ?? null
            }

            // Newcomers pick one of the presets.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                visible: view.create?.newcomerPanel?.shown ?? false
                spacing: Theme.spacing

                ToggleChips {
                    columns: 4
                    panel: view.create?.newcomerPanel ?? null
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: attributes.implicitHeight + 2 * Theme.spacingLarge
                    radius: Theme.radius
                    color: Theme.card
                    border.color: Theme.line

                    Row {
                        id: attributes
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: [
                                { name: qsTr("膂力"), value: view.create?.bili ?? 0 },
                                { name: qsTr("悟性"), value: view.create?.wuxing ?? 0 },
                                { name: qsTr("根骨"), value: view.create?.gengu ?? 0 },
                                { name: qsTr("身法"), value: view.create?.shenfa ?? 0 }
                            ]
                            delegate: Column {
                                id: attribute
                                required property var modelData
                                width: attributes.width / 4
                                spacing: 2
                                Label {
                                    width: attribute.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: attribute.modelData.value
                                    color: Theme.accent
                                    font.pixelSize: Theme.fontHeading
                                    font.bold: true
                                }
                                Label {
                                    width: attribute.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: attribute.modelData.name
                                    color: Theme.inkMuted
                                    font.pixelSize: Theme.fontSmall
                                }
                            }
                        }
                    }
                }
            }

            // Veterans set each attribute on its slider.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                visible: view.create?.veteranPanel?.shown ?? false
                spacing: 0

                // The sliders share the points every preset spends.
                RowLayout {
                    id: points
                    readonly property int total: view.create?.pointsTotal ?? 0
                    readonly property int spent: view.create?.pointsSpent ?? 0
                    readonly property int remaining: points.total - points.spent
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spacing
                    spacing: Theme.spacing

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("已分配：%1 / %2").arg(points.spent).arg(points.total)
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontBody
                    }
                    Label {
                        text: points.remaining >= 0 ? qsTr("剩余：%1 点").arg(points.remaining)
                                               : qsTr("超出：%1 点").arg(-points.remaining)
                        color: points.remaining === 0 ? Theme.inkMuted : Theme.accent
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }

                Repeater {
                    model: view.create?.veteranPanel?.entries ?? null
                    delegate: RowLayout {
                        id: row
                        required property QtObject component
                        readonly property AttributeRow attribute: row.component as AttributeRow
                        readonly property string caption: row.attribute?.name?.text ?? ""
                        readonly property SceneSelectionSlider choice: row.attribute?.slider ?? null
                        readonly property int optionCount: row.choice?.options.length ?? 0
                        readonly property int current: row.choice?.currentIndex ?? 0
                        readonly property string currentText: row.choice?.options[row.current] ?? ""

                        function choose(index: int) {
                            if (row.choice)
                                row.choice.currentIndex = index;
                        }
                        Layout.fillWidth: true
                        spacing: Theme.spacing

                        Label {
                            text: row.caption
                            color: Theme.ink
                            font.pixelSize: Theme.fontBody
                        }
                        Slider {
                            id: slider
                            Layout.fillWidth: true
                            from: 0
                            to: Math.max(0, row.optionCount - 1)
                            stepSize: 1
                            snapMode: Slider.SnapAlways
                            value: row.current
                            onMoved: row.choose(Math.round(slider.value))
                            Material.accent: Theme.accent
                            Accessible.name: row.caption
                        }
                        Label {
                            Layout.preferredWidth: 32
                            horizontalAlignment: Text.AlignRight
                            text: row.currentText
                            textFormat: Text.PlainText
                            color: Theme.accent
                            font.pixelSize: Theme.fontTitle
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: createButton.implicitHeight + 2 * Theme.spacing + Theme.spacingSmall
        color: Theme.paper
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: Theme.line
        }
        CommandButton {
            id: createButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Breakpoints.readable(parent.width, Theme.margin)
            button: view.create?.createButton ?? null
            highlighted: true
            Material.accent: Theme.accent
            font.pixelSize: Theme.fontTitle
        }
    }
}
