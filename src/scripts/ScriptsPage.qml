// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The script store: three tabs (shared scripts, own scripts, a new script) drawn from the page's
// ScriptStorePage; the scene decides which tab page is shown.
PopupFrame {
    id: storePage
    required property Client client

    readonly property ScriptStorePage store: storePage.page?.component as ScriptStorePage ?? null

    contentHeight: 720
    covered: confirmDialog.visible

    // A short card (a phone held sideways, a large text) scrolls the tabs and the list together;
    // the list keeps room for a couple of rows.
    Flickable {
        id: pageFlick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ContentScrollBar {
            id: pageBar
        }

    ColumnLayout {
        id: column
        width: pageFlick.width - pageBar.gutter
        height: pageFlick.contentHeight
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Repeater {
                model: storePage.store?.tabStrip?.entries ?? null
                delegate: ChoiceChip {
                    id: tabChip
                    required property SceneNode entry
                    toggle: tabChip.entry as SceneToggle
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        ScriptListTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            tabPage: storePage.store?.allScriptsTab ?? null
            field: storePage.store?.searchField ?? null
            searchButton: storePage.store?.searchButton ?? null
            list: storePage.store?.allScriptList ?? null
            fieldName: qsTr("搜索共享脚本")
            emptyText: qsTr("还没有找到共享的脚本。")
        }
        ScriptListTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            tabPage: storePage.store?.myScriptsTab ?? null
            field: storePage.store?.mySearchField ?? null
            searchButton: storePage.store?.mySearchButton ?? null
            list: storePage.store?.myScriptList ?? null
            fieldName: qsTr("搜索我的脚本")
            emptyText: qsTr("你还没有自己的脚本，可以在“添加脚本”里写一个，或从全部脚本中下载。")
        }
        ScriptAddForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 3 * Theme.touchTarget
            Layout.preferredHeight: 3 * Theme.touchTarget
            store: storePage.store
        }
    }
    }

    ScriptConfirmDialog {
        id: confirmDialog
        confirmation: storePage.store?.confirmation ?? null
    }
}
