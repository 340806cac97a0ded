// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The common look of a popup page: a dimmed backdrop and a paper card with the page's title,
// the content given by the page file, and the page's own close control, so closing stays with
// the scene.
Item {
    id: frame
    required property ScenePopupPage page
    // Only the topmost page dims, so stacked pages do not darken the screen twice.
    property bool dimmed: true
    // The height the content would like; the card shrinks it to fit the window.
    property real contentHeight: 0
    default property alias content: body.data
    // A page that only tells something closes on a tap beside the card, through its own close
    // control, as a player expects of an explanation.
    property bool closesOnOutsideTap: false
    // A dialog of the page's own lies over the card: the card takes no keys then, and a screen
    // reader does not find it under the dialog.
    property bool covered: false

    readonly property string title: frame.page?.title?.text ?? ""
    // In a short window (a phone held sideways) the close control stands in the heading, so the
    // content keeps the height of the row it would take below.
    readonly property bool closeInHeading: frame.height < Breakpoints.tabletHeight && frame.width > frame.height

    visible: frame.page?.shown ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        visible: frame.dimmed
    }
    // Taps and scrolls beside the card must not reach the screens below.
    MouseArea {
        objectName: "popupBackdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        onClicked: if (frame.closesOnOutsideTap) frame.page?.closeButton?.tap()
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 480)
        // A short window (a phone held sideways) gives the card all but a thin margin.
        height: Math.min(parent.height - (parent.height < Breakpoints.tabletHeight ? 2 : 6) * Theme.margin,
                         layout.implicitHeight)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        Accessible.role: Accessible.Dialog
        Accessible.name: frame.title
        enabled: !frame.covered
        visible: !(frame.covered && AssistiveTech.active)

        // A tap on the card itself is not a tap beside it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            id: layout
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.barHeight
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: frame.closeInHeading ? Theme.spacing : Theme.margin
                spacing: Theme.spacing + Theme.spacingSmall

                // A small vermilion seal beside the title.
                Rectangle {
                    Layout.preferredWidth: 6
                    Layout.preferredHeight: 22
                    radius: 2
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: frame.title
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    elide: Text.ElideRight
                }
                CommandButton {
                    visible: frame.closeInHeading
                    button: frame.page?.closeButton ?? null
                    highlighted: true
                    Material.accent: Theme.accent
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.line
            }
            Item {
                id: body
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: frame.contentHeight
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.margin
                Layout.bottomMargin: Theme.spacing
                clip: true
            }
            CommandButton {
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                visible: !frame.closeInHeading
                button: frame.page?.closeButton ?? null
                highlighted: true
                Material.accent: Theme.accent
            }
        }
    }
}
