// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// One goods row: name and price on the first line, the description below.
TwoLineRow {
    id: row
    readonly property ShopRow item: row.component as ShopRow

    text: row.item?.nameText?.text ?? ""
    tagLabel: qsTr("售价")
    tagText: row.item?.moneyText?.text ?? ""
    tagColor: Theme.gold
    detail: row.item?.infoText?.text ?? ""
}
