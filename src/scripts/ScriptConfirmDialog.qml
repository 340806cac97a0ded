// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The question before a script is deleted, shared or run off line: open while the scene asks,
// "取消" and Esc decline, the named button goes ahead.
Popup {
    id: dialog
    property Confirmation confirmation: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent?.width ?? 400) - 2 * Theme.margin, 400)
    modal: true
    // Takes the keyboard as it opens, so Esc reaches it at once.
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Theme.margin

    Connections {
        target: dialog.confirmation
        function onChanged() {
            if (dialog.confirmation.pending)
                dialog.open();
            else
                dialog.close();
        }
    }
    // Esc, or anything else that closes the dialog, declines; after a button the question is
    // gone already and this does nothing.
    onClosed: dialog.confirmation?.reject()
    // The safe choice has the keyboard.
    onOpened: cancelButton.forceActiveFocus()

    // Drawn flat like the scene's own buttons, which also shows on the software scene graph.
    component DialogButton: Button {
        id: control
        font.pixelSize: Theme.fontBody
        implicitHeight: Theme.touchTarget
        topInset: 0
        bottomInset: 0
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        Accessible.name: control.text
        Accessible.onPressAction: control.clicked()
        contentItem: Text {
            text: control.text
            font: control.font
            color: control.highlighted ? Theme.paper : Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 88
            radius: Theme.radius
            color: control.highlighted ? (control.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent)
                                       : (control.down ? Theme.cardAlt : Theme.card)
            border.color: control.highlighted ? "transparent" : Theme.line
            border.width: 1
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Label {
            id: heading
            Layout.fillWidth: true
            text: qsTr("请确认")
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacing
            text: dialog.confirmation?.question ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.3
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacing

            DialogButton {
                id: cancelButton
                text: qsTr("取消")
                onClicked: dialog.confirmation?.reject()
            }
            DialogButton {
                text: dialog.confirmation?.acceptCaption ?? ""
                highlighted: true
                onClicked: dialog.confirmation?.accept()
            }
        }
    }
}
