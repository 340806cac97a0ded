// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A grid of equal chips (names, exits, choices) that creates delegates only for the rows on
// screen: a server may send thousands of entries, and only what is seen costs anything. Up to
// maxRows rows show; more scroll. A delegate is chipWidth wide and chipHeight high; the gap after
// each chip is part of its cell, so give the grid one spacing more width than the chips may
// cover (Layout.rightMargin: -Theme.spacing) to line the last column up with the edge.
GridView {
    id: grid
    // The narrowest a chip may be; the width is shared out evenly between the columns.
    property int minimumChipWidth: Theme.scaled(104)
    property int chipHeight: Theme.touchTarget
    property real maxRows: 2.5
    // Shown after the last chip, e.g. how many entries were left out.
    property string note: ""
    readonly property int spacing: Theme.spacing
    readonly property int columns: Math.max(1, Math.floor(grid.width / (grid.minimumChipWidth + grid.spacing)))
    readonly property int rows: Math.ceil(grid.count / grid.columns)
    readonly property real chipWidth: Math.max(0, grid.cellWidth - grid.spacing)

    cellWidth: Math.floor(grid.width / grid.columns)
    cellHeight: grid.chipHeight + grid.spacing
    implicitHeight: grid.heightAtWidth(grid.width)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    reuseItems: true
    ScrollBar.vertical: ContentScrollBar {}
    // The note stays at the bottom of the grid, in a margin after the last row, so it is seen
    // however far the grid is scrolled. (A footer would be a bound component the view cannot
    // create.) The last row's gap is no content: without it the grid is exactly as high as its
    // rows, and does not scroll (or show a bar) by a gap's height.
    bottomMargin: (noteLabel.visible ? noteLabel.height : 0) - grid.spacing

    // The height the grid asks for when given that width: for a parent that sums its rows' heights
    // itself and would otherwise follow the grid's width while laying it out.
    function heightAtWidth(available: real): real {
        const columns = Math.max(1, Math.floor(available / (grid.minimumChipWidth + grid.spacing)))
        return Math.max(0, Math.min(Math.ceil(grid.count / columns), grid.maxRows) * grid.cellHeight) + grid.bottomMargin
    }

    Label {
        id: noteLabel
        parent: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight + grid.spacing
        visible: grid.note.length > 0
        z: 1
        text: grid.note
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
        background: Rectangle {
            color: Theme.paper
        }
    }
}
