// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The login screen: user name, masked password and the login button of the login interface.
Item {
    id: view
    required property Client client
    required property SceneNode node

    readonly property Login login: view.client.screens.login
    readonly property bool busy: view.login?.busy ?? false
    readonly property DeviceState device: view.client.clientRoot.device
    // How far the on-screen keyboard reaches up into the window.
    readonly property real keyboardInset: {
        const keyboard = view.device?.keyboardRectangle ?? Qt.rect(0, 0, 0, 0);
        const height = view.Window.height;
        return keyboard.height > 0 ? Math.max(0, Math.min(height, height - keyboard.y)) : 0;
    }

    // The height the form needs with its margins; a shorter window scrolls it.
    implicitHeight: column.implicitHeight + 4 * Theme.margin

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Breakpoints.readable(parent.width, Theme.margin * 2)
        anchors.verticalCenter: parent.verticalCenter
        // A little above the middle, where there is room for it.
        anchors.verticalCenterOffset: -Math.max(0, Math.min(parent.height * 0.06,
                                                            (parent.height - column.implicitHeight) / 2 - 2 * Theme.margin))
        spacing: Theme.spacingLarge

        // A vermilion seal with the game's name.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.scaled(88)
            Layout.preferredHeight: Theme.scaled(88)
            radius: Theme.radius
            color: Theme.accent
            Label {
                anchors.centerIn: parent
                text: qsTr("江湖")
                color: Theme.accentText
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontDisplay
                font.bold: true
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("一剑一江湖")
            color: Theme.inkMuted
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            implicitHeight: form.implicitHeight + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.spacing

                ServerPicker {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spacingSmall
                    servers: view.client.clientRoot.servers
                    keyboardInset: view.keyboardInset
                }
                Label {
                    text: qsTr("用户名")
                    color: Theme.inkMuted
                    font.pixelSize: Theme.fontSmall
                }
                TextField {
                    id: userName
                    Layout.fillWidth: true
                    Layout.minimumHeight: Theme.touchTarget
                    text: view.login?.userNameField?.text ?? ""
                    onTextEdited: view.login.userNameField.text = userName.text
                    placeholderText: qsTr("输入账号")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    font.pixelSize: Theme.fontBody
                    Accessible.name: "用户名"
                    onAccepted: passWord.forceActiveFocus()
                }
                Label {
                    Layout.topMargin: Theme.spacingSmall
                    text: qsTr("密码")
                    color: Theme.inkMuted
                    font.pixelSize: Theme.fontSmall
                }
                TextField {
                    id: passWord
                    // Read by the masked field's accessible interface: Qt hands out no
                    // Accessible.name while a field masks its text.
                    readonly property string accessibleName: "密码"
                    Layout.fillWidth: true
                    Layout.minimumHeight: Theme.touchTarget
                    text: view.login?.passwordField?.text ?? ""
                    onTextEdited: view.login.passwordField.text = passWord.text
                    placeholderText: qsTr("输入密码")
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                      | Qt.ImhNoAutoUppercase | Qt.ImhHiddenText
                    font.pixelSize: Theme.fontBody
                    Accessible.name: passWord.accessibleName
                    onAccepted: view.login?.loginButton?.tap()
                }

                Item {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing
                    implicitHeight: loginButton.implicitHeight

                    CommandButton {
                        id: loginButton
                        anchors.left: parent.left
                        anchors.right: parent.right
                        button: view.login?.loginButton ?? null
                        highlighted: true
                        Material.accent: Theme.accent
                        font.pixelSize: Theme.fontTitle
                    }
                    BusyIndicator {
                        anchors.right: loginButton.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: loginButton.verticalCenter
                        width: 32
                        height: 32
                        running: view.busy
                        visible: view.busy
                        Material.accent: Theme.accentText
                        Accessible.name: qsTr("正在登录")
                    }
                }
            }
        }

        PlainTextQuestion {
            login: view.login
            keyboardInset: view.keyboardInset
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("未注册的账号会在首次登录时自动创建")
            color: Theme.inkFaint
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
