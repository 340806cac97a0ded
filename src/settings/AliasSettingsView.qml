// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The aliases of the command line: each word with its commands and a way to remove it, and a row
// that adds one.
ColumnLayout {
    id: aliasView
    required property AliasSettings aliasSettings

    spacing: Theme.spacingSmall

    Label {
        Layout.fillWidth: true
        text: qsTr("在指令频道输入别名，即依次发送它的指令；别名后的文字接在最后一条指令后。以“\\”开头则原样发送。")
        wrapMode: Text.Wrap
        color: Theme.inkMuted
        font.pixelSize: Theme.fontSmall
    }

    Repeater {
        model: aliasView.aliasSettings?.aliases ?? []
        delegate: RowLayout {
            id: aliasRow
            required property int index
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                text: aliasRow.modelData.word + " → " + aliasRow.modelData.commands
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.ink
                font.pixelSize: Theme.fontBody
            }
            Button {
                id: removeAlias
                text: qsTr("删除")
                Accessible.name: qsTr("删除别名 ") + aliasRow.modelData.word
                flat: true
                implicitHeight: Theme.touchTarget
                font.pixelSize: Theme.fontSmall
                Material.foreground: Theme.accent
                onClicked: aliasView.aliasSettings?.remove(aliasRow.index)
            }
        }
    }

    // The word beside its commands; one over the other where the commands' hint would not fit.
    GridLayout {
        id: aliasInputs
        Layout.fillWidth: true
        columns: aliasView.width >= Theme.scaled(80) + Theme.spacing + Theme.scaled(200) ? 2 : 1
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacing

        TextField {
            id: word
            Layout.preferredWidth: Theme.scaled(80)
            Layout.fillWidth: aliasInputs.columns === 1
            Layout.minimumHeight: Theme.touchTarget
            text: aliasView.aliasSettings?.wordField?.text ?? ""
            onTextEdited: aliasView.aliasSettings.wordField.text = word.text
            placeholderText: qsTr("别名")
            inputMethodHints: Qt.ImhNoAutoUppercase
            font.pixelSize: Theme.fontBody
            Accessible.name: qsTr("别名")
        }
        TextField {
            id: commands
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            text: aliasView.aliasSettings?.commandsField?.text ?? ""
            onTextEdited: aliasView.aliasSettings.commandsField.text = commands.text
            placeholderText: qsTr("指令，用 ; 分隔")
            inputMethodHints: Qt.ImhNoAutoUppercase
            font.pixelSize: Theme.fontBody
            Accessible.name: qsTr("别名指令")
            onAccepted: aliasView.aliasSettings?.addButton?.tap()
        }
    }
    Label {
        Layout.fillWidth: true
        visible: aliasView.aliasSettings?.error?.shown ?? false
        text: aliasView.aliasSettings?.error?.text ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.accent
        font.pixelSize: Theme.fontSmall
    }
    CommandButton {
        Layout.fillWidth: true
        button: aliasView.aliasSettings?.addButton ?? null
    }
}
