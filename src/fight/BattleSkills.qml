import QtQuick
import QtQuick.Controls
import Jianghu

// The skill buttons of the fight; each sends its own command.
Flickable {
    id: battleSkills
    property SceneContainer buttons: null

    implicitHeight: flow.implicitHeight
    contentWidth: width
    contentHeight: flow.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    visible: skills.count > 0

    Flow {
        id: flow
        width: battleSkills.width
        spacing: Theme.spacing

        Repeater {
            id: skills
            model: battleSkills.buttons?.entries ?? null
            delegate: CommandButton {
                required property SceneNode entry
                button: entry
            }
        }
    }
}
