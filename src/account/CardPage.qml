// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The real-name page: a full page over the login with the name and ID-card fields, the confirm
// button and the close control of the page.
FullPage {
    id: cardPage
    required property Client client

    readonly property RealNameCheck card: cardPage.page?.component as RealNameCheck ?? null
    readonly property bool busy: cardPage.card?.busy ?? false

    closeName: "关闭实名认证"

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ContentScrollBar {}

        ColumnLayout {
            id: form
            x: Math.round((flick.width - form.width) / 2)
            y: Theme.margin * 2
            width: Breakpoints.readable(flick.width, Theme.margin)
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingLarge
                text: cardPage.card?.note?.text ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontBody
                lineHeight: 1.3
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: fields.implicitHeight + 2 * Theme.margin
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.line

                ColumnLayout {
                    id: fields
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.spacing

                    Label {
                        text: qsTr("姓名")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    TextField {
                        id: nameField
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        text: cardPage.card?.nameField?.text ?? ""
                        onTextEdited: cardPage.card.nameField.text = nameField.text
                        placeholderText: qsTr("与身份证一致的姓名")
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                        font.pixelSize: Theme.fontBody
                        Accessible.name: "姓名"
                        onAccepted: numberField.forceActiveFocus()
                    }
                    Label {
                        Layout.topMargin: Theme.spacingSmall
                        text: qsTr("身份证号")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    TextField {
                        id: numberField
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        text: cardPage.card?.idCardField?.text ?? ""
                        onTextEdited: cardPage.card.idCardField.text = numberField.text
                        placeholderText: qsTr("18 位身份证号码")
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                          | Qt.ImhPreferUppercase
                        font.pixelSize: Theme.fontBody
                        Accessible.name: "身份证号"
                        onAccepted: cardPage.card?.confirmButton?.tap()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingLarge
                implicitHeight: confirm.implicitHeight

                CommandButton {
                    id: confirm
                    anchors.left: parent.left
                    anchors.right: parent.right
                    button: cardPage.card?.confirmButton ?? null
                    highlighted: true
                    Material.accent: Theme.accent
                    font.pixelSize: Theme.fontTitle
                }
                BusyIndicator {
                    anchors.right: confirm.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: confirm.verticalCenter
                    width: 32
                    height: 32
                    running: cardPage.busy
                    visible: cardPage.busy
                    Material.accent: Theme.accentText
                    Accessible.name: qsTr("正在认证")
                }
            }
        }
    }
}
