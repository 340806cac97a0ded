pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The question before a script is deleted, shared or run off line: open while the scene asks,
// "取消" and Esc decline, the named button goes ahead.
Dialog {
    id: dialog
    property Confirmation confirmation: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent?.width ?? 400) - 2 * Theme.margin, 400)
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTr("请确认")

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

    contentItem: Label {
        text: dialog.confirmation?.question ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.fontBody
        lineHeight: 1.3
    }

    footer: RowLayout {
        spacing: Theme.spacing

        Item {
            Layout.fillWidth: true
        }
        Button {
            id: cancelButton
            text: qsTr("取消")
            flat: true
            font.pixelSize: Theme.fontBody
            Layout.preferredHeight: Theme.touchTarget
            Layout.bottomMargin: Theme.spacing
            Accessible.name: cancelButton.text
            Accessible.onPressAction: cancelButton.clicked()
            onClicked: dialog.confirmation?.reject()
        }
        Button {
            id: acceptButton
            text: dialog.confirmation?.acceptCaption ?? ""
            highlighted: true
            font.pixelSize: Theme.fontBody
            Material.accent: Theme.accent
            Layout.preferredHeight: Theme.touchTarget
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.spacing
            Accessible.name: acceptButton.text
            Accessible.onPressAction: acceptButton.clicked()
            onClicked: dialog.confirmation?.accept()
        }
    }
}
