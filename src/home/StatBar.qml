// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One resource bar. The scene keeps the exact width (it may be negative or wider than full);
// only the drawing is clamped to the track. fullWidth is the scene's width of a full bar.
Item {
    id: statBar
    required property SceneImage bar
    property real fullWidth: 0
    // The scene's current/max label; none, or an empty one, draws no text.
    property SceneLabel numbers: null
    property color color: Theme.accent
    // What the bar measures, for the accessible name (e.g. "气血").
    property string name: ""

    // Typed from end to end, so these compile to C++: an "hp" costs no script value.
    readonly property real fraction: statBar.bar && statBar.fullWidth > 0
                                     ? Math.max(0, Math.min(1, statBar.bar.width / statBar.fullWidth))
                                     : 0
    readonly property bool hasNumbers: statBar.numbers !== null && statBar.numbers.text.length > 0

    implicitWidth: 160
    implicitHeight: Theme.scaled(16)
    Accessible.role: Accessible.ProgressBar
    // Built only for assistive technology: an "hp" otherwise costs no string.
    Accessible.name: AssistiveTech.naming && statBar.hasNumbers ? statBar.name + " " + statBar.numbers.text
                                                                : statBar.name

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.cardAlt
        border.color: Theme.line
        border.width: 1
    }
    Rectangle {
        anchors.left: track.left
        anchors.top: track.top
        anchors.bottom: track.bottom
        width: Math.round(track.width * statBar.fraction)
        visible: width > 0
        radius: track.radius
        color: statBar.color
    }
    Label {
        // Inside the track, clear of its rounded ends: numbers too long for a short bar shrink
        // to fit it rather than spill over its neighbours.
        anchors.centerIn: parent
        width: Math.max(0, statBar.width - statBar.height / 2)
        height: statBar.height
        // Laid out only while on screen: "hp" may change it many times a second.
        text: statBar.visible && statBar.hasNumbers ? statBar.numbers.text : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        color: Theme.ink
        font.pixelSize: Math.max(10, Math.round(statBar.height * 0.72))
        style: Text.Outline
        styleColor: Theme.card
    }
}
