pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Jianghu

// The script store: three tabs (shared scripts, own scripts, a new script) drawn from the page's
// AiUI; the scene decides which tab page is shown.
PopupFrame {
    id: storePage
    required property Client client

    readonly property AiUI ai: storePage.page?.component as AiUI ?? null

    contentHeight: 720

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Repeater {
                model: storePage.ai?.tooglesGroup?.entries ?? null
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
            tabPage: storePage.ai?.allP ?? null
            field: storePage.ai?.NameInputField ?? null
            searchButton: storePage.ai?.searchButton ?? null
            list: storePage.ai?.allRobotGroups ?? null
            fieldName: qsTr("搜索共享脚本")
            emptyText: qsTr("还没有找到共享的脚本。")
        }
        ScriptListTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            tabPage: storePage.ai?.myP ?? null
            field: storePage.ai?.MyNameInputField ?? null
            searchButton: storePage.ai?.mySearchButton ?? null
            list: storePage.ai?.myRobotGroups ?? null
            fieldName: qsTr("搜索我的脚本")
            emptyText: qsTr("你还没有自己的脚本，可以在“添加脚本”里写一个，或从全部脚本中下载。")
        }
        ScriptAddForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ai: storePage.ai
        }
    }

    ScriptConfirmDialog {
        confirmation: storePage.ai?.confirmation ?? null
    }
}
