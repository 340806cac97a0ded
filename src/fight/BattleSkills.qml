// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Jianghu

// The skill buttons of the fight; each sends its own command. Only the rows on screen have
// buttons, however many skills the server sends.
ChipGrid {
    id: battleSkills
    property SceneContainer buttons: null

    chipHeight: Theme.touchTarget
    maxRows: 3
    minimumChipWidth: Theme.scaled(88)
    visible: battleSkills.count > 0
    Accessible.role: Accessible.List
    Accessible.name: qsTr("招式")
    model: battleSkills.buttons?.entries ?? null
    delegate: CommandButton {
        id: chip
        required property SceneNode entry
        button: chip.entry as SceneButton
        width: battleSkills.chipWidth
        height: battleSkills.chipHeight
    }
}
