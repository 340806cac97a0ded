// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One list tab of the script store: the search field with its control, then the rows.
ColumnLayout {
    id: tab
    property SceneNode tabPage: null
    property SceneInputField field: null
    property SceneButton searchButton: null
    property SceneContainer list: null
    property string fieldName
    property string emptyText

    visible: tab.tabPage?.shown ?? false
    spacing: Theme.spacing

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        TextField {
            id: search
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            text: tab.field?.text ?? ""
            onTextEdited: tab.field.text = search.text
            placeholderText: tab.fieldName
            font.pixelSize: Theme.fontBody
            Accessible.name: tab.fieldName
            onAccepted: tab.searchButton?.tap()
        }
        CommandButton {
            button: tab.searchButton
            highlighted: true
        }
    }

    ListView {
        id: rows
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Room for a couple of rows, or the empty note, however short the page.
        Layout.minimumHeight: 2 * Theme.touchTarget
        Layout.preferredHeight: 2 * Theme.touchTarget
        clip: true
        spacing: Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        model: tab.list?.entries ?? null
        ScrollBar.vertical: ContentScrollBar {
            id: rowsBar
        }

        delegate: ScriptRowView {
            width: rows.width - rowsBar.gutter
        }

        // In the view itself, not its content: the content of an empty list has no height.
        Label {
            parent: rows
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: rows.count === 0
            text: tab.emptyText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
