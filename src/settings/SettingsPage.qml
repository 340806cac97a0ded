// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The settings page: text size and theme (applied as they are picked), the combat layout button
// and the ways to the script store, the forum and the real-name page.
PopupFrame {
    id: settingsPage
    required property Client client

    // Untyped: a cast straight into a typed property does not build on Qt 6.4.
    readonly property var settings: settingsPage.page?.component ?? null
    readonly property Appearance appearance: settingsPage.client.appearance

    contentHeight: column.implicitHeight

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ContentScrollBar {
            id: scrollBar
        }

        ColumnLayout {
            id: column
            // The bar's width stays free: the rows never lie under it.
            width: flick.width - scrollBar.width - Theme.spacingSmall
            spacing: Theme.spacing

            SettingsHeading {
                Layout.fillWidth: true
                text: qsTr("显示")
            }
            SettingsChoice {
                Layout.fillWidth: true
                text: qsTr("字号")
                model: settingsPage.appearance.textSizeNames
                currentIndex: settingsPage.appearance.textSize
                onPicked: index => settingsPage.appearance.textSize = index
            }
            SettingsChoice {
                Layout.fillWidth: true
                text: qsTr("主题")
                model: settingsPage.appearance.themeNames
                currentIndex: settingsPage.appearance.theme
                onPicked: index => settingsPage.appearance.theme = index
            }

            SettingsHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                text: qsTr("战斗")
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("多页面：每场战斗在单独的战斗页面中显示；关闭时在江湖页面内战斗。")
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
            }
            CommandButton {
                Layout.fillWidth: true
                button: settingsPage.settings?.battlePagesButton ?? null
                highlighted: true
                Material.accent: Theme.accent
            }

            SettingsHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                text: qsTr("更多")
            }
            CommandButton {
                Layout.fillWidth: true
                button: settingsPage.settings?.scriptsButton ?? null
            }
            CommandButton {
                Layout.fillWidth: true
                button: settingsPage.settings?.forumButton ?? null
            }
            CommandButton {
                Layout.fillWidth: true
                button: settingsPage.settings?.cardButton ?? null
            }
            Label {
                Layout.fillWidth: true
                visible: settingsPage.settings?.cardStatus?.shown ?? false
                text: settingsPage.settings?.cardStatus?.text ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            SettingsHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                text: qsTr("命令别名")
            }
            AliasSettingsView {
                Layout.fillWidth: true
                aliasSettings: settingsPage.settings?.aliasSettings ?? null
            }

            SettingsHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                text: qsTr("提醒")
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("含角色名或下列提醒词的聊天与日志会醒目显示；窗口不在前台时，提到你的聊天、新的战斗和断线会发系统通知（同类每 10 秒至多一条）。")
                wrapMode: Text.Wrap
                color: Theme.inkMuted
                font.pixelSize: Theme.fontSmall
            }
            TextField {
                id: mentionWords
                readonly property SceneInputField field: settingsPage.settings?.mentionSettings?.wordsField ?? null
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.touchTarget
                text: mentionWords.field?.text ?? ""
                onTextEdited: mentionWords.field.text = mentionWords.text
                onEditingFinished: settingsPage.settings?.mentionSettings?.applyWords()
                placeholderText: qsTr("提醒词，用空格分隔")
                font.pixelSize: Theme.fontBody
                Accessible.name: qsTr("提醒词")
            }
            CommandButton {
                Layout.fillWidth: true
                button: settingsPage.settings?.mentionSettings?.notificationsButton ?? null
            }
        }
    }
}
