// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The header of a character panel: its title and an optional line of server text on the right
// (the skill panel's potential points). The top bar's back control closes the panel.
Rectangle {
    id: header
    required property string title
    property string trailing: ""

    implicitHeight: Theme.touchTarget + Theme.spacing
    color: Theme.card

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        Rectangle {
            Layout.preferredWidth: 4
            Layout.preferredHeight: 20
            radius: 2
            color: Theme.accent
        }
        Label {
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            visible: header.trailing.length > 0
            text: header.trailing
            textFormat: Text.PlainText
            color: Theme.gold
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
