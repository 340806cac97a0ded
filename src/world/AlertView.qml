// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The server's alert over the main area: its text as plain text, the choices, the input with its
// confirm control, and a close control, each part shown as the scene says.
Item {
    id: view
    required property Client client
    required property SceneNode page

    readonly property AlertDialog alert: view.client.screens.alert
    // Plain lookups rather than optional chains, so the bindings compile to C++.
    readonly property bool choicesShown: (view.alert && view.alert.choiceGroup
                                          ? view.alert.choiceGroup.shown : false)
                                         && choices.count > 0
    readonly property bool inputShown: view.alert && view.alert.inputGroup ? view.alert.inputGroup.shown : false

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
    }
    // Taps and scrolls beside the card must not reach the page below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 480)
        height: Math.min(parent.height - 2 * Theme.margin, layout.implicitHeight)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("提示")

        ColumnLayout {
            id: layout
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.barHeight
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.spacing
                spacing: Theme.spacing + Theme.spacingSmall

                Rectangle {
                    Layout.preferredWidth: 6
                    Layout.preferredHeight: 22
                    radius: 2
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("提示")
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                CommandButton {
                    button: view.alert?.closeButton ?? null
                    flat: true
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.line
            }

            // The text scrolls inside the card when it is longer than the card allows; when even
            // a few of its lines, the input and the choices do not fit (a phone held sideways, a
            // large text), they all scroll together below the heading and its close control.
            Flickable {
                id: bodyFlick
                readonly property real textMargins: 2 * Theme.margin
                readonly property real textMinimum: Math.min(message.implicitHeight, 4 * Theme.fontBody * 1.35)
                // The input and the choices below the text, with their bottom margins. (Summed
                // here: a layout nested in the body kept its old rows after the alert hid. The
                // input row's height is taken from its controls: a layout's own implicit height is
                // brought up to date when read, which would notify this binding while it runs; the
                // choices' height is taken at the body's width, not from the grid's own width, which
                // the layout this binding sizes sets.)
                readonly property real controlsHeight: (view.inputShown ? Math.max(Theme.touchTarget, input.implicitHeight, confirm.implicitHeight) + Theme.margin : 0)
                                                       + (view.choicesShown ? choices.heightAtWidth(bodyFlick.width - 2 * Theme.margin + Theme.spacing) + Theme.margin : 0)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: message.implicitHeight + bodyFlick.textMargins + bodyFlick.controlsHeight
                contentWidth: width
                contentHeight: Math.max(height, bodyFlick.textMinimum + bodyFlick.textMargins + bodyFlick.controlsHeight)
                interactive: contentHeight > height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // In the body's right margin: it covers nothing.
                ScrollBar.vertical: ContentScrollBar {}

                ColumnLayout {
                    id: body
                    width: bodyFlick.width
                    height: bodyFlick.contentHeight
                    spacing: 0

                    Flickable {
                        id: textFlick
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: message.implicitHeight
                        Layout.minimumHeight: bodyFlick.textMinimum
                        Layout.margins: Theme.margin
                        contentWidth: width
                        contentHeight: message.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ContentScrollBar {
                            id: textBar
                        }

                        Label {
                            id: message
                            // Wrapped text keeps the bar's width free whether it shows or not.
                            width: textFlick.width - textBar.width - Theme.spacingSmall
                            text: view.alert && view.alert.text ? view.alert.text.text : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: Theme.fontBody
                            lineHeight: 1.35
                        }
                    }

                    RowLayout {
                        id: inputRow
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin
                        Layout.rightMargin: Theme.margin
                        Layout.bottomMargin: Theme.margin
                        spacing: Theme.spacing
                        visible: view.inputShown

                        TextField {
                            id: input
                            Layout.fillWidth: true
                            Layout.minimumHeight: Theme.touchTarget
                            text: view.alert && view.alert.input ? view.alert.input.text : ""
                            onTextEdited: view.alert.input.text = input.text
                            placeholderText: (view.alert?.digitsOnly ?? false) ? qsTr("请输入数字") : qsTr("请输入")
                            font.pixelSize: Theme.fontBody
                            Accessible.name: qsTr("输入")
                            onAccepted: view.alert?.confirmButton?.tap()
                            // A count takes digits only, with the digit keyboard.
                            inputMethodHints: (view.alert?.digitsOnly ?? false) ? Qt.ImhDigitsOnly : Qt.ImhNone
                            // No validator for text: it would get in the way of an input method's composing.
                            validator: (view.alert?.digitsOnly ?? false) ? digits : null
                            // The player came to type: the field takes the focus when the alert shows.
                            Component.onCompleted: if (view.inputShown) input.forceActiveFocus()
                            Connections {
                                target: view.alert
                                function onInputShown() { input.forceActiveFocus() }
                            }
                        }
                        CommandButton {
                            id: confirm
                            button: view.alert?.confirmButton ?? null
                            highlighted: true
                            Material.accent: Theme.accent
                        }
                    }

                    // The choices, in the server's order, wrapping onto more rows as needed.
                    // Only the rows on screen have buttons, however many choices the server sends.
                    ChipGrid {
                        id: choices
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        Layout.leftMargin: Theme.margin
                        Layout.rightMargin: Theme.margin - Theme.spacing
                        Layout.bottomMargin: Theme.margin
                        visible: view.choicesShown
                        chipHeight: Theme.touchTarget
                        maxRows: 2.5
                        minimumChipWidth: Theme.scaled(88)
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("选项")
                        model: view.alert && view.alert.choiceGroup ? view.alert.choiceGroup.entries : null
                        note: view.alert && view.alert.choiceGroup ? view.alert.choiceGroup.hiddenNote : ""
                        delegate: CommandButton {
                            id: choice
                            required property SceneNode entry
                            readonly property SceneButton choiceButton: choice.entry as SceneButton
                            button: choice.choiceButton
                            width: choices.chipWidth
                            height: choices.chipHeight
                        }
                    }
                }
            }
        }
    }
}
