// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// The task panel: one row per task the server listed.
TaskRowList {
    id: view
    required property Client client
    required property SceneNode page

    readonly property TaskPanel tasks: view.client.screens.tasks

    objectName: "tasksView"
    title: qsTr("任务")
    emptyText: qsTr("暂无任务")
    rows: view.tasks?.rows ?? null
}
