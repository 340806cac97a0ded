// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// The list of sects: one row per sect, drawn like a task row.
TaskRowList {
    id: view
    required property Client client
    required property SceneNode page

    readonly property SectListPage sects: view.client.screens.sects

    objectName: "sectListView"
    title: qsTr("门派")
    emptyText: qsTr("江湖门派，尚无音讯")
    rows: view.sects?.rows ?? null
}
