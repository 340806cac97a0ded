// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Jianghu

// The vermilion bar at the left edge of a drop-down's current option.
Rectangle {
    anchors.left: parent.left
    anchors.verticalCenter: parent.verticalCenter
    width: 4
    height: parent.height * 0.6
    radius: 2
    color: Theme.accent
}
