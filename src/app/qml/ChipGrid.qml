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
    readonly property int spacing: Theme.spacing
    readonly property int columns: Math.max(1, Math.floor(grid.width / (grid.minimumChipWidth + grid.spacing)))
    readonly property int rows: Math.ceil(grid.count / grid.columns)
    readonly property real chipWidth: Math.max(0, grid.cellWidth - grid.spacing)

    cellWidth: Math.floor(grid.width / grid.columns)
    cellHeight: grid.chipHeight + grid.spacing
    implicitHeight: Math.max(0, Math.min(grid.rows, grid.maxRows) * grid.cellHeight - grid.spacing)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    reuseItems: true
    ScrollBar.vertical: ScrollBar {}
}
