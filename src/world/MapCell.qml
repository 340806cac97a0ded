import QtQuick
import QtQuick.Controls
import Jianghu

// One cell of the world map: a place (a scene button) or a picture chosen by the cell's kind.
// Kept light: a full map is panned with a few hundred of these alive at once.
Item {
    id: cell
    required property SceneNode entry
    required property string kind

    Loader {
        anchors.fill: parent
        sourceComponent: cell.kind === "button" ? place : picture
    }

    Component {
        id: place
        MapPlace {
            button: cell.entry
        }
    }

    Component {
        id: picture
        Item {
            readonly property var glyphs: ({"cell7": "水", "cell8": "山", "cell9": "林"})
            readonly property var tints: ({"cell7": Theme.indigo, "cell9": Theme.jade})

            // Paths: 2 west-east, 3 north-south, 4 north-west to south-east, 5 north-east to
            // south-west, 6 a crossing.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 3
                color: Theme.inkMuted
                visible: cell.kind === "cell2" || cell.kind === "cell6"
            }
            Rectangle {
                anchors.centerIn: parent
                width: 3
                height: parent.height
                color: Theme.inkMuted
                visible: cell.kind === "cell3" || cell.kind === "cell6"
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * Math.SQRT2
                height: 3
                rotation: cell.kind === "cell4" ? 45 : -45
                color: Theme.inkMuted
                visible: cell.kind === "cell4" || cell.kind === "cell5"
            }
            // Scenery: 7 water, 8 mountains, 9 woods; 0 is open ground and left blank.
            Label {
                anchors.centerIn: parent
                visible: text.length > 0
                text: parent.glyphs[cell.kind] ?? ""
                color: parent.tints[cell.kind] ?? Theme.inkMuted
                opacity: 0.75
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontTitle + 2
            }
        }
    }
}
