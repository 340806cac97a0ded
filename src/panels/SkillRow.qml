pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// One skill row: name and level on the first line, the description below.
TwoLineRow {
    id: row
    readonly property SkillIteamUI item: row.component as SkillIteamUI

    text: row.item?.skillName?.text ?? ""
    tagLabel: qsTr("等级")
    tagText: row.item?.skillLev?.text ?? ""
    tagColor: Theme.accent
    detail: row.item?.skillInfo?.text ?? ""
}
