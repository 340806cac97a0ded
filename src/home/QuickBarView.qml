// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The quick bar over the command line: the strip of a running list, the player's buttons in a
// row that scrolls sideways, their menus and the dialog that adds and edits them.
ColumnLayout {
    id: bar
    required property QuickBar quickBar
    readonly property CommandRunner runner: bar.quickBar?.runner ?? null
    readonly property bool hasButtons: bar.quickBar?.buttons?.shown ?? false

    spacing: Theme.spacingSmall
    visible: bar.hasButtons || (bar.runner?.running ?? false)

    // "运行中 3/10 · 停止" while a list runs.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchTarget
        visible: bar.runner?.running ?? false
        radius: Theme.radius
        color: Theme.cardAlt
        border.color: Theme.line

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            spacing: Theme.spacingSmall

            Label {
                id: strip
                Layout.maximumWidth: parent.width - stop.width - Theme.spacing
                text: (bar.runner?.name ?? "") + "  " + (bar.runner?.progress ?? "") + " ·"
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: Theme.ink
                font.pixelSize: Theme.fontSmall
            }
            Button {
                id: stop
                text: bar.quickBar?.stopButton?.label?.text ?? ""
                Accessible.name: stop.text
                flat: true
                topInset: 0
                bottomInset: 0
                implicitHeight: Theme.touchTarget
                leftPadding: Theme.spacing
                rightPadding: Theme.spacing
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Material.foreground: Theme.accent
                onClicked: bar.quickBar?.stopButton?.tap()
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    ListView {
        id: row
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchTarget
        visible: bar.hasButtons
        orientation: ListView.Horizontal
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.quickBar?.buttons?.entries ?? null
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("快捷栏")

        delegate: Button {
            id: quick
            // Every entry of the bar is a button.
            required property SceneButton entry
            required property int index

            text: quick.entry?.label?.text ?? ""
            Accessible.name: quick.text
            topInset: 2
            bottomInset: 2
            implicitHeight: Theme.touchTarget
            implicitWidth: Math.min(Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding), Theme.scaled(160))
            leftPadding: Theme.spacing + 4
            rightPadding: Theme.spacing + 4
            font.pixelSize: Theme.fontSmall + 1
            onClicked: quick.entry?.tap()
            onPressAndHold: buttonMenu.openFor(quick.index, quick)
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: buttonMenu.openFor(quick.index, quick)
            }

            contentItem: Text {
                text: quick.text
                textFormat: Text.PlainText
                font: quick.font
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                radius: Theme.radius
                color: quick.down ? Theme.cardAlt : Theme.card
                border.color: Theme.accent
                border.width: 1
            }
        }
    }

    // A quick button's own menu.
    Menu {
        id: buttonMenu
        property int index: -1
        background: MenuCard {}

        function openFor(index: int, item: Item) {
            buttonMenu.index = index;
            buttonMenu.popup(item, 0, item.height);
        }

        MenuItem {
            text: qsTr("编辑")
            Accessible.name: qsTr("编辑")
            onTriggered: bar.quickBar?.edit(buttonMenu.index)
        }
        MenuItem {
            text: qsTr("删除")
            Accessible.name: qsTr("删除")
            onTriggered: bar.quickBar?.remove(buttonMenu.index)
        }
        MenuItem {
            text: qsTr("左移")
            Accessible.name: qsTr("左移")
            enabled: buttonMenu.index > 0
            onTriggered: bar.quickBar?.moveLeft(buttonMenu.index)
        }
        MenuItem {
            text: qsTr("右移")
            Accessible.name: qsTr("右移")
            enabled: buttonMenu.index < row.count - 1
            onTriggered: bar.quickBar?.moveRight(buttonMenu.index)
        }
    }

    // What a long press on any command button of this client offers.
    Menu {
        id: offerMenu
        parent: Overlay.overlay
        background: MenuCard {}

        MenuItem {
            text: qsTr("加入快捷栏")
            Accessible.name: qsTr("加入快捷栏")
            onTriggered: bar.quickBar?.addOffered()
        }
    }
    Connections {
        target: bar.quickBar
        function onOffered(position: point) {
            // The overlay spans the window, so window coordinates place the menu there.
            offerMenu.x = Math.min(position.x, offerMenu.parent.width - offerMenu.width);
            offerMenu.y = Math.min(position.y, offerMenu.parent.height - offerMenu.height);
            offerMenu.open();
        }
    }

    // The quick button dialog: shown while the scene's editor is.
    Popup {
        id: editor
        readonly property SceneNode node: bar.quickBar?.editor ?? null
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.margin : 360, 460)
        modal: true
        focus: true
        padding: Theme.spacingLarge
        closePolicy: Popup.CloseOnEscape
        // Esc, Back or a tap outside cancel, as 取消 does.
        onClosed: {
            if (editor.node?.shown ?? false)
                bar.quickBar?.cancelButton?.tap();
        }
        onOpened: nameField.forceActiveFocus()

        Connections {
            target: editor.node
            function onShownChanged() {
                if (editor.node.shown)
                    editor.open();
                else
                    editor.close();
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

            Label {
                text: bar.quickBar?.editorTitle?.text ?? ""
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            TextField {
                id: nameField
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.touchTarget
                text: bar.quickBar?.nameField?.text ?? ""
                onTextEdited: bar.quickBar.nameField.text = nameField.text
                placeholderText: qsTr("名称")
                font.pixelSize: Theme.fontBody
                Accessible.name: qsTr("名称")
                KeyNavigation.tab: commandsField
            }
            TextField {
                id: commandsField
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.touchTarget
                text: bar.quickBar?.commandsField?.text ?? ""
                onTextEdited: bar.quickBar.commandsField.text = commandsField.text
                placeholderText: qsTr("指令")
                inputMethodHints: Qt.ImhNoAutoUppercase
                font.pixelSize: Theme.fontBody
                Accessible.name: qsTr("指令")
                onAccepted: bar.quickBar?.saveButton?.tap()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("多条命令用 ; 分隔，依次发送，每条间隔 0.3 秒；“练习 ×5” 发送五次。")
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
            }
            Label {
                Layout.fillWidth: true
                visible: bar.quickBar?.editorError?.shown ?? false
                text: bar.quickBar?.editorError?.text ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacing

                Button {
                    id: cancel
                    text: bar.quickBar?.cancelButton?.label?.text ?? ""
                    Accessible.name: cancel.text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: bar.quickBar?.cancelButton?.tap()
                }
                Button {
                    id: save
                    text: bar.quickBar?.saveButton?.label?.text ?? ""
                    Accessible.name: save.text
                    implicitHeight: Theme.touchTarget
                    Material.foreground: Theme.accentText
                    background: Rectangle {
                        implicitHeight: Theme.touchTarget
                        radius: Theme.radius
                        color: save.down ? Theme.accentDown : Theme.accent
                    }
                    onClicked: bar.quickBar?.saveButton?.tap()
                }
            }
        }
    }
}
