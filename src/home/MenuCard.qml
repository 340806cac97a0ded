// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// The card behind the log's menus: flat, because the elevated default does not draw on the
// software scene graph.
Rectangle {
    implicitWidth: 200
    implicitHeight: 40
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
}
