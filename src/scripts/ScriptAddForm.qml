// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The form for a new script: name, description, the commands as typed, and the add control.
Flickable {
    id: form
    property ScriptStorePage store: null

    visible: form.store?.addScriptTab?.shown ?? false
    contentWidth: width
    contentHeight: fields.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ContentScrollBar {
        id: formBar
    }

    component FieldTitle: Label {
        color: Theme.inkMuted
        font.pixelSize: Theme.fontSmall
    }

    ColumnLayout {
        id: fields
        // Wrapped fields keep the bar's width free whether it shows or not.
        width: form.width - formBar.width - Theme.spacingSmall
        spacing: Theme.spacing

        FieldTitle {
            text: qsTr("名称")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            text: form.store?.addNameField?.text ?? ""
            onTextEdited: form.store.addNameField.text = nameField.text
            placeholderText: qsTr("脚本的名字")
            font.pixelSize: Theme.fontBody
            Accessible.name: "名称"
            onAccepted: infoField.forceActiveFocus()
        }
        FieldTitle {
            text: qsTr("说明")
        }
        TextField {
            id: infoField
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            text: form.store?.addInfoField?.text ?? ""
            onTextEdited: form.store.addInfoField.text = infoField.text
            placeholderText: qsTr("这个脚本做什么")
            font.pixelSize: Theme.fontBody
            Accessible.name: "说明"
            onAccepted: commandsField.forceActiveFocus()
        }
        FieldTitle {
            text: qsTr("指令")
        }
        TextArea {
            id: commandsField
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.scaled(120)
            text: form.store?.addCommandsField?.text ?? ""
            onTextChanged: {
                const field = form.store?.addCommandsField ?? null;
                if (field && field.text !== commandsField.text)
                    field.text = commandsField.text;
            }
            placeholderText: qsTr("要执行的游戏指令")
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.fontBody
            Accessible.name: "指令"
        }
        CommandButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            button: form.store?.addButton ?? null
            highlighted: true
        }
    }
}
