pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The form for a new script: name, description, the commands as typed, and the add control.
Flickable {
    id: form
    property AiUI ai: null

    visible: form.ai?.addP?.shown ?? false
    contentWidth: width
    contentHeight: fields.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component FieldTitle: Label {
        color: Theme.inkMuted
        font.pixelSize: Theme.fontSmall
    }

    ColumnLayout {
        id: fields
        width: form.width
        spacing: Theme.spacing

        FieldTitle {
            text: qsTr("名称")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            text: form.ai?.addNameInputField?.text ?? ""
            onTextEdited: form.ai.addNameInputField.text = nameField.text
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
            text: form.ai?.addInfoInputField?.text ?? ""
            onTextEdited: form.ai.addInfoInputField.text = infoField.text
            placeholderText: qsTr("这个脚本做什么")
            font.pixelSize: Theme.fontBody
            Accessible.name: "说明"
            onAccepted: cmdField.forceActiveFocus()
        }
        FieldTitle {
            text: qsTr("指令")
        }
        TextArea {
            id: cmdField
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.scaled(120)
            text: form.ai?.addCmdInputField?.text ?? ""
            onTextChanged: {
                const field = form.ai?.addCmdInputField ?? null;
                if (field && field.text !== cmdField.text)
                    field.text = cmdField.text;
            }
            placeholderText: qsTr("要执行的游戏指令")
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.fontBody
            Accessible.name: "指令"
        }
        CommandButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            button: form.ai?.addButton ?? null
            highlighted: true
        }
    }
}
