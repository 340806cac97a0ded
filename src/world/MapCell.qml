// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// A picture cell of the world map, drawn by its kind: 2 a west-east path, 3 north-south,
// 4 north-west to south-east, 5 north-east to south-west, 6 a crossing; 7 water, 8 mountains,
// 9 woods. Kept light, since a map is panned with a few hundred cells alive at once: one text
// and two strokes, of which only what the kind needs is drawn.
Text {
    id: cell
    required property string kind

    readonly property bool across: cell.kind === "cell2" || cell.kind === "cell6"
    readonly property bool upDown: cell.kind === "cell3" || cell.kind === "cell6"
    readonly property bool diagonal: cell.kind === "cell4" || cell.kind === "cell5"

    text: cell.kind === "cell7" ? "水" : cell.kind === "cell8" ? "山" : cell.kind === "cell9" ? "林" : ""
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: cell.kind === "cell7" ? Theme.indigo : cell.kind === "cell9" ? Theme.jade : Theme.inkMuted
    font.family: Theme.serifFamily
    font.pixelSize: Theme.fontTitle + 2
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        visible: cell.across || cell.diagonal
        width: cell.diagonal ? cell.width * Math.SQRT2 : cell.width
        height: 3
        rotation: cell.kind === "cell4" ? 45 : cell.kind === "cell5" ? -45 : 0
        color: Theme.inkMuted
    }
    Rectangle {
        anchors.centerIn: parent
        visible: cell.upDown
        width: 3
        height: cell.height
        color: Theme.inkMuted
    }
}
