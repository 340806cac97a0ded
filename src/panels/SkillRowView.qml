// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// One skill row: name and level on the first line, the description below.
TwoLineRow {
    id: row
    readonly property SkillRow item: row.component as SkillRow

    text: row.item?.skillName?.text ?? ""
    tagLabel: qsTr("等级")
    tagText: row.item?.skillLevel?.text ?? ""
    tagColor: Theme.accent
    detail: row.item?.skillInfo?.text ?? ""
}
