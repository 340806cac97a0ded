// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The log and the chat, one of them in front, with the command line under them.
Item {
    id: view
    required property Client client
    required property SceneNode page

    readonly property LogAndChat logAndChat: view.client.screens.logAndChat
    readonly property bool logInFront: view.logAndChat?.logPanel?.shown ?? true
    // Too short for its rows and a few lines (big text, a phone held sideways): the margins and
    // the rule give their height to the lines.
    readonly property bool compact: view.height < 5 * Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: view.compact ? Theme.spacingSmall : Theme.spacing
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: view.compact ? Theme.spacingSmall : Theme.spacing
            spacing: Theme.spacingSmall

            // Which panel is in front, the unread count, the room's quick commands, the log's
            // menu and the switch. All in one row when they fit; else the heading and the count
            // above, the buttons in a row of their own below (the menu beside the heading when
            // even that row is too narrow for it). The choice reserves room for the count
            // whether it shows or not, so neither a count that comes nor one that grows moves a
            // button.
            Item {
                id: header
                Layout.fillWidth: true
                Layout.preferredHeight: header.implicitHeight

                readonly property real countEnd: heading.x + heading.implicitWidth + Theme.spacingSmall
                                                 + reserve.width + 2 * Theme.spacing
                readonly property real buttonsWidth: quickCommands.implicitWidth + logMenuButton.implicitWidth
                                                     + switchButton.implicitWidth + 3 * Theme.spacingSmall
                readonly property bool oneRow: header.countEnd + Theme.spacingSmall + header.buttonsWidth <= header.width
                readonly property bool menuBesideHeading: !header.oneRow && header.buttonsWidth > header.width
                // The heading's row: as high as a button when a button shares it, else as the
                // heading or the count, whichever is higher.
                readonly property real firstRowHeight: header.oneRow || header.menuBesideHeading
                                                       ? Math.max(Theme.touchTarget, heading.implicitHeight)
                                                       : Math.max(heading.implicitHeight, unread.implicitHeight + 4)
                readonly property real buttonsY: header.oneRow ? 0 : header.firstRowHeight + Theme.spacingSmall
                implicitHeight: header.buttonsY + (header.oneRow ? header.firstRowHeight : Theme.touchTarget)

                TextMetrics {
                    id: reserve
                    font.pixelSize: Theme.fontSmall - 1
                    text: qsTr("未读聊天信息：99")
                }

                Label {
                    id: heading
                    x: Theme.spacingSmall
                    anchors.verticalCenter: parent.top
                    anchors.verticalCenterOffset: header.firstRowHeight / 2
                    text: view.logInFront ? qsTr("日志") : qsTr("聊天")
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle - 2
                    font.bold: true
                }
                Rectangle {
                    id: badge
                    visible: view.logAndChat?.unreadLabel?.shown ?? false
                    x: heading.x + heading.width + Theme.spacingSmall
                    y: (header.firstRowHeight - badge.height) / 2
                    width: unread.implicitWidth + 2 * Theme.spacing
                    height: unread.implicitHeight + 4
                    radius: height / 2
                    color: Theme.accent

                    Label {
                        id: unread
                        anchors.centerIn: parent
                        text: view.logAndChat?.unreadLabel?.text ?? ""
                        textFormat: Text.PlainText
                        color: Theme.accentText
                        font.pixelSize: Theme.fontSmall - 1
                    }
                }
                Row {
                    id: quickCommands
                    visible: view.logAndChat?.functionButtons?.shown ?? false
                    x: (header.menuBesideHeading ? switchButton.x : logMenuButton.x) - Theme.spacingSmall
                       - quickCommands.width
                    y: header.buttonsY + (Theme.touchTarget - quickCommands.height) / 2
                    spacing: Theme.spacingSmall

                    Repeater {
                        model: view.logAndChat?.functionButtons?.entries ?? null
                        delegate: CommandButton {
                            id: quick
                            required property SceneNode entry
                            button: quick.entry as SceneButton
                            topInset: 0
                            bottomInset: 0
                            implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
                            implicitHeight: Theme.touchTarget
                            leftPadding: Theme.spacing
                            rightPadding: Theme.spacing
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
                ToolButton {
                    id: logMenuButton
                    x: header.menuBesideHeading ? header.width - logMenuButton.width
                                                : switchButton.x - Theme.spacingSmall - logMenuButton.width
                    y: header.menuBesideHeading ? (header.firstRowHeight - logMenuButton.height) / 2
                                                : header.buttonsY + (Theme.touchTarget - logMenuButton.height) / 2
                    text: "⋯"
                    Accessible.name: qsTr("日志菜单")
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    font.pixelSize: Theme.fontBody
                    Material.foreground: Theme.accent
                    onClicked: logMenu.popup(logMenuButton, 0, logMenuButton.height)

                    Menu {
                        id: logMenu
                        background: MenuCard {}

                        MenuItem {
                            text: qsTr("添加快捷指令")
                            Accessible.name: qsTr("添加快捷指令")
                            onTriggered: view.client.screens.quickBar?.addNew()
                        }
                    }
                }
                Button {
                    id: switchButton
                    x: header.width - switchButton.width
                    y: header.buttonsY + (Theme.touchTarget - switchButton.height) / 2
                    text: view.logInFront ? qsTr("切换聊天") : qsTr("切换日志")
                    Accessible.name: switchButton.text
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    implicitHeight: Theme.touchTarget
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    font.pixelSize: Theme.fontSmall
                    Material.foreground: Theme.accent
                    onClicked: view.logAndChat?.toggleLogAndChat()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                visible: !view.compact
                color: Theme.line
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                LogChatList {
                    id: logList
                    anchors.fill: parent
                    visible: view.logAndChat?.logPanel?.shown ?? false
                    container: view.logAndChat?.logLines ?? null
                    bar: view.logAndChat?.logScrollBar ?? null
                    marker: view.logAndChat?.logNewLines ?? null
                    onHoldEnded: view.logAndChat?.releaseLogHold()
                    emptyText: qsTr("江湖传闻，将在此处记下。")
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("日志内容")
                    onLineMenuRequested: (entry, item, position) => lineMenu.openFor(entry, item, position)
                    delegate: LogLine {
                        width: logList.lineWidth
                    }
                }
                LogChatList {
                    id: chatList
                    anchors.fill: parent
                    visible: view.logAndChat?.chatPanel?.shown ?? false
                    container: view.logAndChat?.chatLines ?? null
                    bar: view.logAndChat?.chatScrollBar ?? null
                    marker: view.logAndChat?.chatNewLines ?? null
                    emptyText: qsTr("尚无人说话。")
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("聊天内容")
                    onLineMenuRequested: (entry, item, position) => lineMenu.openFor(entry, item, position)
                    delegate: ChatLine {
                        width: chatList.lineWidth
                        onMenuRequested: (entry, item, position) => lineMenu.openFor(entry, item, position)
                    }
                }
            }

            QuickBarView {
                Layout.fillWidth: true
                quickBar: view.client.screens.quickBar
            }

            // The command line: channel, text, send.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall

                ComboBox {
                    id: channel
                    // Capped, so that the command field keeps room at the largest text sizes.
                    Layout.preferredWidth: Math.min(Theme.scaled(86), 96)
                    Layout.preferredHeight: Theme.touchTarget
                    model: view.logAndChat?.channelDropdown?.options ?? []
                    currentIndex: view.logAndChat?.channelDropdown?.currentIndex ?? 0
                    onActivated: index => {
                        view.logAndChat.channelDropdown.currentIndex = index;
                        // A choice on screen replaces the binding; the scene's index stays the source.
                        channel.currentIndex = Qt.binding(() => view.logAndChat?.channelDropdown?.currentIndex ?? 0);
                    }
                    font.pixelSize: Theme.fontSmall + 1
                    Accessible.name: qsTr("频道")

                    popup.background: MenuCard {}
                    // Named, so each option can be found and picked like any control.
                    delegate: MenuItem {
                        id: option
                        required property int index
                        required property string modelData
                        width: ListView.view ? ListView.view.width : implicitWidth
                        text: option.modelData
                        Accessible.name: option.modelData
                        highlighted: channel.highlightedIndex === option.index
                        font.pixelSize: Theme.fontBody
                        // The channel now in force stands out.
                        readonly property bool current: option.index === channel.currentIndex
                        font.bold: option.current
                        Accessible.selected: option.current
                        CurrentMark {
                            visible: option.current
                        }
                    }
                }
                TextField {
                    id: command
                    Layout.fillWidth: true
                    // It takes what the other controls leave, however long its hint: at the
                    // largest text sizes the send button stays on screen.
                    Layout.preferredWidth: Theme.touchTarget
                    Layout.minimumWidth: 48
                    Layout.minimumHeight: Theme.touchTarget
                    text: view.logAndChat?.commandField?.text ?? ""
                    onTextEdited: view.logAndChat.commandField.text = command.text
                    placeholderText: view.logAndChat?.placeholder ?? ""
                    // The hint is cut short in a narrow field; its whole text stays here.
                    Accessible.description: command.placeholderText
                    inputMethodHints: Qt.ImhNoAutoUppercase
                    font.pixelSize: Theme.fontBody
                    Accessible.name: qsTr("命令")
                    onAccepted: view.logAndChat?.sendCommand()
                    Keys.onUpPressed: view.logAndChat?.recallOlder()
                    Keys.onDownPressed: view.logAndChat?.recallNewer()
                }
                ToolButton {
                    id: historyButton
                    text: qsTr("历史")
                    Accessible.name: qsTr("历史命令")
                    enabled: (view.logAndChat?.history.length ?? 0) > 0
                    focusPolicy: Qt.NoFocus
                    implicitWidth: Theme.touchTarget
                    Layout.preferredHeight: Theme.touchTarget
                    font.pixelSize: Theme.fontSmall
                    Material.foreground: Theme.accent
                    onClicked: historyMenu.open()

                    // The sent inputs, newest first; a choice goes into the field to edit or send.
                    Menu {
                        id: historyMenu
                        x: historyButton.width - historyMenu.width
                        y: -historyMenu.height
                        width: Math.min(Theme.scaled(260), view.width - 2 * Theme.margin)
                        background: MenuCard {}

                        Instantiator {
                            // Oldest first, each put on top of the menu: the newest ends first.
                            model: view.logAndChat?.history ?? []
                            delegate: MenuItem {
                                id: recalled
                                required property int index
                                required property string modelData
                                text: recalled.modelData
                                Accessible.name: recalled.modelData
                                onTriggered: {
                                    view.logAndChat?.recallAt(recalled.index);
                                    command.forceActiveFocus();
                                }
                                contentItem: Text {
                                    text: recalled.text
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.ink
                                    font.pixelSize: Theme.fontBody
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                            onObjectAdded: (index, object) => historyMenu.insertItem(0, object)
                            onObjectRemoved: (index, object) => historyMenu.removeItem(object)
                        }
                    }
                }
                Button {
                    id: send
                    text: qsTr("发送")
                    Accessible.name: send.text
                    // The field keeps the focus (and the phone its keyboard) after a send.
                    focusPolicy: Qt.NoFocus
                    // A touch target wide; the extra width only while the text is small.
                    Layout.preferredWidth: Theme.touchTarget + (Theme.textScale > 1.2 ? 0 : Theme.spacingLarge)
                    Layout.preferredHeight: Theme.touchTarget
                    font.pixelSize: Theme.fontBody
                    onClicked: view.logAndChat?.sendCommand()

                    // Flat, like the command buttons: the elevated default does not draw on the
                    // software scene graph.
                    background: Rectangle {
                        implicitHeight: Theme.touchTarget
                        radius: Theme.radius
                        color: send.down ? Theme.accentDown : Theme.accent
                    }
                    Material.foreground: Theme.accentText
                }
            }
        }
    }

    // The copy menu of one log or chat line, and a page where its text can be selected in part.
    Menu {
        id: lineMenu
        property string lineText
        background: MenuCard {}

        function openFor(entry: SceneNode, item: Item, position: point) {
            lineMenu.lineText = view.logAndChat?.lineText(entry) ?? "";
            if (lineMenu.lineText.length > 0)
                lineMenu.popup(item, position.x, position.y);
        }

        MenuItem {
            text: qsTr("复制")
            Accessible.name: qsTr("复制")
            onTriggered: view.logAndChat?.copyText(lineMenu.lineText)
        }
        MenuItem {
            text: qsTr("选择文字")
            Accessible.name: qsTr("选择文字")
            onTriggered: selection.show(lineMenu.lineText)
        }
    }

    Popup {
        id: selection
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.margin : 360, 480)
        modal: true
        focus: true
        padding: Theme.spacingLarge

        function show(text: string) {
            area.text = text;
            selection.open();
            area.selectAll();
        }

        background: Rectangle {
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line
        }

        // The popup's only child: the popup takes its size.
        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing

            Label {
                text: qsTr("选择文字")
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(area.implicitHeight, 240)

                TextArea {
                    id: area
                    readOnly: true
                    selectByMouse: true
                    selectByKeyboard: true
                    persistentSelection: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                    Accessible.name: qsTr("行文字")
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacing

                Button {
                    text: qsTr("关闭")
                    Accessible.name: qsTr("关闭")
                    flat: true
                    onClicked: selection.close()
                }
                Button {
                    id: copySelected
                    text: qsTr("复制所选")
                    Accessible.name: copySelected.text
                    Material.foreground: Theme.accentText
                    background: Rectangle {
                        implicitHeight: Theme.touchTarget
                        radius: Theme.radius
                        color: copySelected.down ? Theme.accentDown : Theme.accent
                    }
                    onClicked: {
                        view.logAndChat?.copyText(area.selectedText.length > 0 ? area.selectedText : area.text);
                        selection.close();
                    }
                }
            }
        }
    }
}
