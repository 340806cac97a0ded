// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One fighter: the name and the blood, internal-force and spirit bars with their numbers.
Rectangle {
    id: fighterRow
    required property var entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    property color sealColor: Theme.accent

    // Untyped: a cast straight into a typed property does not build on Qt 6.4.
    readonly property var item: fighterRow.component
    readonly property string name: fighterRow.item?.characterName?.text ?? ""

    implicitHeight: bars.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    visible: fighterRow.entry?.shown ?? false
    Accessible.role: Accessible.Grouping
    Accessible.name: fighterRow.name

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        width: 4
        radius: 2
        color: fighterRow.sealColor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing + 10
        anchors.rightMargin: Theme.spacing
        anchors.topMargin: Theme.spacing
        anchors.bottomMargin: Theme.spacing
        spacing: Theme.spacing

        Label {
            Layout.preferredWidth: Theme.scaled(92)
            Layout.alignment: Qt.AlignVCenter
            text: fighterRow.name
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            id: bars
            Layout.fillWidth: true
            spacing: Theme.spacingSmall

            FighterBar {
                Layout.fillWidth: true
                caption: qsTr("气血")
                bar: fighterRow.item?.hp ?? null
                background: fighterRow.item?.hpBackground ?? null
                numbers: fighterRow.item?.hpText ?? null
                color: Theme.accent
            }
            FighterBar {
                Layout.fillWidth: true
                caption: qsTr("内力")
                bar: fighterRow.item?.internalForce ?? null
                background: fighterRow.item?.internalForceBackground ?? null
                numbers: fighterRow.item?.internalForceText ?? null
                color: Theme.indigo
            }
            FighterBar {
                Layout.fillWidth: true
                caption: qsTr("精神")
                bar: fighterRow.item?.spirit ?? null
                background: fighterRow.item?.spiritBackground ?? null
                numbers: fighterRow.item?.spiritText ?? null
                color: Theme.gold
            }
        }
    }
}
