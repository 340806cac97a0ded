// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// Before the first login on an unencrypted server: go on, or send nothing. Esc, Back or a tap
// beside it answer "取消".
Popup {
    id: dialog
    property Login login: null
    // The height the on-screen keyboard takes from the bottom of the window.
    property real keyboardInset: 0

    parent: Overlay.overlay
    x: Math.round(((parent?.width ?? 400) - width) / 2)
    y: Math.max(Theme.spacing, Math.round(((parent?.height ?? 400) - dialog.keyboardInset - height) / 2))
    width: Math.min((parent?.width ?? 400) - 2 * Theme.margin, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Theme.margin
    enter: null
    exit: null

    Connections {
        target: dialog.login
        function onAskingPlainTextChanged() {
            if (dialog.login.askingPlainText)
                dialog.open();
            else
                dialog.close();
        }
    }
    onClosed: dialog.login?.answerPlainText(false)
    onOpened: cancelButton.forceActiveFocus()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: question.text
        // A modal popup keeps the window's shortcuts away; Back declines on every platform.
        Keys.onBackPressed: event => {
            event.accepted = true;
            dialog.close();
        }

        Label {
            id: question
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacing
            text: dialog.login?.plainTextQuestion ?? ""
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.3
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacing
            FlatButton {
                id: cancelButton
                text: "取消"
                onClicked: dialog.login?.answerPlainText(false)
            }
            FlatButton {
                text: "继续"
                highlighted: true
                onClicked: dialog.login?.answerPlainText(true)
            }
        }
    }
}
