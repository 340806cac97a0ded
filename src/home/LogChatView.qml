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

    readonly property LogAndChat lac: view.page ? view.page.findComponent("Home::LogAndChat") as LogAndChat : null
    readonly property bool logInFront: view.lac?.logPanel?.shown ?? true

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: Theme.spacing
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.spacing
            spacing: Theme.spacingSmall

            // Which panel is in front, the unread count, the room's quick commands, the switch.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall

                Label {
                    Layout.leftMargin: Theme.spacingSmall
                    text: view.logInFront ? qsTr("日志") : qsTr("聊天")
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle - 2
                    font.bold: true
                }
                Rectangle {
                    visible: view.lac?.messageInfoNumber?.shown ?? false
                    Layout.preferredWidth: unread.implicitWidth + 2 * Theme.spacing
                    Layout.preferredHeight: unread.implicitHeight + 4
                    radius: height / 2
                    color: Theme.accent

                    Label {
                        id: unread
                        anchors.centerIn: parent
                        text: view.lac?.messageInfoNumber?.text ?? ""
                        textFormat: Text.PlainText
                        color: Theme.accentText
                        font.pixelSize: Theme.fontSmall - 1
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    visible: view.lac?.functionButtons?.shown ?? false
                    spacing: Theme.spacingSmall

                    Repeater {
                        model: view.lac?.functionButtons?.entries ?? null
                        delegate: CommandButton {
                            required property SceneNode entry
                            button: entry
                            topInset: 0
                            bottomInset: 0
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: 34
                            leftPadding: Theme.spacing
                            rightPadding: Theme.spacing
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
                Button {
                    id: switchButton
                    text: view.logInFront ? qsTr("切换聊天") : qsTr("切换日志")
                    Accessible.name: switchButton.text
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    implicitHeight: 34
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    font.pixelSize: Theme.fontSmall
                    Material.foreground: Theme.accent
                    onClicked: view.lac?.ToggleLogAndChatPanel()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.line
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                LogChatList {
                    id: logList
                    anchors.fill: parent
                    visible: view.lac?.logPanel?.shown ?? false
                    model: view.lac?.logInformationContainer?.entries ?? null
                    bar: view.lac?.logScrollBar ?? null
                    emptyText: qsTr("江湖传闻，将在此处记下。")
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("日志内容")
                    delegate: LogLine {
                        width: logList.width
                    }
                }
                LogChatList {
                    id: chatList
                    anchors.fill: parent
                    visible: view.lac?.ChatPanel?.shown ?? false
                    model: view.lac?.chatGroup?.entries ?? null
                    bar: view.lac?.chatScrollBar ?? null
                    emptyText: qsTr("尚无人说话。")
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("聊天内容")
                    delegate: ChatLine {
                        width: chatList.width
                    }
                }
            }

            // The command line: channel, text, send.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall

                ComboBox {
                    id: channel
                    Layout.preferredWidth: 86
                    model: view.lac?.ChDropdown?.options ?? []
                    currentIndex: view.lac?.ChDropdown?.currentIndex ?? 0
                    onActivated: index => view.lac.ChDropdown.currentIndex = index
                    font.pixelSize: Theme.fontSmall + 1
                    Accessible.name: qsTr("频道")
                }
                TextField {
                    id: command
                    Layout.fillWidth: true
                    text: view.lac?.CmdInputField?.text ?? ""
                    onTextEdited: view.lac.CmdInputField.text = command.text
                    placeholderText: qsTr("说点什么，或输入命令")
                    inputMethodHints: Qt.ImhNoAutoUppercase
                    font.pixelSize: Theme.fontBody
                    Accessible.name: qsTr("命令")
                    onAccepted: view.lac?.SendCmd()
                    Keys.onUpPressed: view.lac?.RecallOlder()
                    Keys.onDownPressed: view.lac?.RecallNewer()
                }
                Button {
                    id: send
                    text: qsTr("发送")
                    Accessible.name: send.text
                    // The field keeps the focus (and the phone its keyboard) after a send.
                    focusPolicy: Qt.NoFocus
                    Layout.preferredWidth: 64
                    font.pixelSize: Theme.fontBody
                    onClicked: view.lac?.SendCmd()

                    // Flat, like the command buttons: the elevated default does not draw on the
                    // software scene graph.
                    background: Rectangle {
                        implicitHeight: 40
                        radius: Theme.radius
                        color: send.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
                    }
                    Material.foreground: Theme.accentText
                }
            }
        }
    }
}
