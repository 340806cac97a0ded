// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The chosen game server on the login screen, and the list it opens: choose one, add one, change
// or remove those the player added. Checking addresses and keeping the list is the server list's
// work; this only shows it and hands over what was typed.
Item {
    id: picker
    required property ServerList servers
    // The height the on-screen keyboard takes from the bottom of the window.
    property real keyboardInset: 0

    implicitHeight: chooser.implicitHeight
    implicitWidth: chooser.implicitWidth

    Button {
        id: chooser
        anchors.fill: parent
        text: "服务器：" + (picker.servers?.chosenName ?? "")
        font.pixelSize: Theme.fontSmall
        implicitHeight: Theme.touchTarget
        topInset: 0
        bottomInset: 0
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing
        Accessible.name: chooser.text
        Accessible.onPressAction: chooser.clicked()
        onClicked: list.open()
        // Text rather than Label: the button alone carries the accessible name.
        contentItem: RowLayout {
            spacing: Theme.spacing
            Text {
                Layout.fillWidth: true
                text: chooser.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.inkMuted
                font: chooser.font
            }
            Text {
                text: "更换 ›"
                color: Theme.accent
                font: chooser.font
            }
        }
        background: Rectangle {
            radius: Theme.radius
            color: chooser.down ? Theme.cardAlt : "transparent"
            border.color: Theme.line
        }
    }

    // A popup of the login screen: sized to the window less the keyboard, scrolling inside.
    component Sheet: Popup {
        id: sheet
        property real wanted: 0
        parent: Overlay.overlay
        width: Math.min((parent?.width ?? 400) - 2 * Theme.margin, 480)
        readonly property real room: (parent?.height ?? 600) - picker.keyboardInset - 2 * Theme.spacing
        height: Math.min(sheet.wanted + sheet.topPadding + sheet.bottomPadding, sheet.room)
        x: Math.round(((parent?.width ?? 400) - width) / 2)
        y: Math.max(Theme.spacing, Math.round(((parent?.height ?? 600) - picker.keyboardInset - height) / 2))
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: Theme.margin
        // At once, as the scene's own pages: a tap right after is never eaten by a fading dimmer.
        enter: null
        exit: null
        background: Rectangle {
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line
        }
    }

    Sheet {
        id: list
        wanted: listLayout.implicitHeight

        ColumnLayout {
            id: listLayout
            anchors.fill: parent
            spacing: Theme.spacing
            // A modal popup keeps the window's shortcuts away; Back closes it on every platform.
            Keys.onBackPressed: event => {
                event.accepted = true;
                list.close();
            }
            Accessible.role: Accessible.Dialog
            Accessible.name: listTitle.text

            Label {
                id: listTitle
                text: "选择服务器"
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            ListView {
                id: rows
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: rows.contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: picker.servers
                spacing: Theme.spacingSmall
                ScrollBar.vertical: ContentScrollBar {
                    id: rowsBar
                }
                // The entry, and below it the controls of one the player added: long names and
                // big text keep their room.
                delegate: ColumnLayout {
                    id: row
                    required property int index
                    required property string name
                    required property string address
                    required property bool editable
                    required property bool chosen
                    width: rows.width - rowsBar.gutter
                    spacing: Theme.spacingSmall

                    ItemDelegate {
                        id: pick
                        Layout.fillWidth: true
                        implicitHeight: Math.max(Theme.touchTarget, pick.implicitContentHeight + 2 * Theme.spacing)
                        padding: Theme.spacing
                        Accessible.name: row.name
                        Accessible.description: row.address
                        Accessible.checkable: true
                        Accessible.checked: row.chosen
                        Accessible.onPressAction: pick.clicked()
                        onClicked: {
                            picker.servers.choose(row.index);
                            list.close();
                        }
                        contentItem: ColumnLayout {
                            spacing: 0
                            Text {
                                Layout.fillWidth: true
                                text: (row.chosen ? "✓ " : "") + row.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: row.chosen ? Theme.accent : Theme.ink
                                font.pixelSize: Theme.fontBody
                                font.bold: row.chosen
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.address
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: Theme.inkFaint
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                        background: Rectangle {
                            radius: Theme.radius
                            color: pick.down ? Theme.cardAlt : (row.chosen ? Theme.paper : "transparent")
                        }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        visible: row.editable
                        spacing: Theme.spacingSmall
                        FlatButton {
                            text: "编辑"
                            Accessible.name: "编辑 " + row.name
                            onClicked: editor.edit(row.index)
                        }
                        FlatButton {
                            text: "删除"
                            Accessible.name: "删除 " + row.name
                            onClicked: picker.servers.remove(row.index)
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                FlatButton {
                    Layout.fillWidth: true
                    text: "添加服务器"
                    highlighted: true
                    onClicked: editor.edit(-1)
                }
                FlatButton {
                    text: "关闭"
                    onClicked: list.close()
                }
            }
        }
    }

    Sheet {
        id: editor
        // The entry changed, or -1 for a new one.
        property int row: -1
        property string error: ""
        wanted: form.implicitHeight + Theme.spacing + Theme.touchTarget

        function edit(row: int) {
            editor.row = row;
            editor.error = "";
            const entry = row >= 0 ? picker.servers.entry(row) : null;
            nameField.text = entry?.name ?? "";
            addressField.text = entry?.address ?? "";
            advanced.checked = entry?.customWebSocket ?? false;
            webSocketField.text = advanced.checked ? (entry?.webSocket ?? "") : "";
            editor.open();
        }
        function save() {
            const webSocket = advanced.checked ? webSocketField.text : "";
            const error = editor.row < 0 ? picker.servers.add(nameField.text, addressField.text, webSocket) : picker.servers.edit(editor.row, nameField.text, addressField.text, webSocket);
            editor.error = error;
            // The message stands under the title.
            if (error === "")
                editor.close();
            else
                formScroll.contentY = 0;
        }
        onOpened: nameField.forceActiveFocus()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing
            Keys.onBackPressed: event => {
                event.accepted = true;
                editor.close();
            }

            Flickable {
                id: formScroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: form.implicitHeight
                contentWidth: width
                contentHeight: form.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                ScrollBar.vertical: ContentScrollBar {
                    id: formBar
                }
                // The keyboard came or went: the focused field stays in what is left.
                onHeightChanged: formScroll.reveal(formScroll.Window.activeFocusItem)

                // The focused field scrolls into what the keyboard leaves.
                function reveal(item: Item) {
                    let inside = item;
                    while (inside && inside !== form)
                        inside = inside.parent;
                    if (!inside)
                        return;
                    const top = item.mapToItem(formScroll.contentItem, 0, 0).y;
                    if (top < formScroll.contentY)
                        formScroll.contentY = top;
                    else if (top + item.height > formScroll.contentY + formScroll.height)
                        formScroll.contentY = Math.min(top + item.height - formScroll.height, formScroll.contentHeight - formScroll.height);
                }

                ColumnLayout {
                    id: form
                    // Wrapped text: the bar's width stays free whether it shows or not.
                    width: formScroll.width - formBar.width - Theme.spacingSmall
                    spacing: Theme.spacingSmall
                    Accessible.role: Accessible.Dialog
                    Accessible.name: formTitle.text

                    Label {
                        id: formTitle
                        Layout.bottomMargin: Theme.spacingSmall
                        text: editor.row < 0 ? "添加服务器" : "编辑服务器"
                        color: Theme.ink
                        font.family: Theme.serifFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                    }
                    Label {
                        id: errorLabel
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spacingSmall
                        visible: editor.error !== ""
                        text: editor.error
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.accent
                        font.pixelSize: Theme.fontSmall
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: errorLabel.text
                    }
                    Label {
                        text: "名称"
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                        Accessible.ignored: true
                    }
                    TextField {
                        id: nameField
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        placeholderText: "例如：江湖一区"
                        font.pixelSize: Theme.fontBody
                        Accessible.name: "名称"
                        onActiveFocusChanged: if (activeFocus)
                            formScroll.reveal(nameField)
                        onAccepted: addressField.forceActiveFocus()
                    }
                    Label {
                        Layout.topMargin: Theme.spacing
                        text: "地址"
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                        Accessible.ignored: true
                    }
                    TextField {
                        id: addressField
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        placeholderText: "https://example.com:8443"
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        font.pixelSize: Theme.fontBody
                        Accessible.name: "地址"
                        // The example may be cut short in a narrow field; a reader still has it.
                        Accessible.description: addressField.placeholderText
                        onActiveFocusChanged: if (activeFocus)
                            formScroll.reveal(addressField)
                        onAccepted: editor.save()
                    }
                    CheckBox {
                        id: advanced
                        Layout.topMargin: Theme.spacingSmall
                        text: "高级"
                        font.pixelSize: Theme.fontSmall
                        Accessible.name: "高级"
                    }
                    Label {
                        visible: advanced.checked
                        text: "WebSocket 地址（留空则由地址推出）"
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    TextField {
                        id: webSocketField
                        visible: advanced.checked
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        placeholderText: "wss://example.com:8443/wsTest"
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        font.pixelSize: Theme.fontBody
                        Accessible.name: "WebSocket 地址"
                        onActiveFocusChanged: if (activeFocus)
                            formScroll.reveal(webSocketField)
                        onAccepted: editor.save()
                    }
                }
            }
            // Always in view, however far the fields scroll.
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacing
                FlatButton {
                    text: "取消"
                    onClicked: editor.close()
                }
                FlatButton {
                    text: "保存"
                    highlighted: true
                    onClicked: editor.save()
                }
            }
        }
    }
}
