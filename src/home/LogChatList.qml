// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A list over a scene container whose position follows a scene scroll bar: value 0 is the
// newest end (the bottom), 1 the oldest. Where the player scrolls to is written back, so the
// scene knows when older lines are being read; new lines then stay below and the "新消息"
// marker leads back to them. A long press or a right click on a line asks for its menu.
ListView {
    id: list
    // The node whose entries the list shows, and the bar that places the view.
    property SceneNode container
    property SceneScrollBar bar
    property SceneButton marker
    property string emptyText

    signal lineMenuRequested(SceneNode entry, Item item, point position)
    // The width of a line: the scroll bar keeps its own strip whether it shows or not, since a
    // wrapped line's height follows its width.
    readonly property real lineWidth: Math.max(0, list.width - handle.width)

    // Moved by the player's hand (a drag, a flick, the scroll handle): the scene waits.
    readonly property bool handled: list.moving || handle.pressed
    // The bar notifies real changes only: a request for the end it already stands at is no
    // move, and the view follows its own growth there instead.
    readonly property real barValue: list.bar?.value ?? 0
    // Held after a tap on a control in the list: it stays put even at the newest end.
    readonly property bool held: list.bar?.held ?? false
    // Asked for when the player is back at the newest end while the list is held.
    signal holdEnded()

    model: list.container?.entries ?? null
    clip: true
    spacing: 0
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    // Shown at rest while there is more than the view holds; lines keep clear of it.
    ScrollBar.vertical: PageScrollBar {
        id: handle
        onPressedChanged: {
            if (!handle.pressed)
                list.remember();
        }
    }

    function follow() {
        if (!list.bar || !list.visible || list.handled)
            return;
        if (list.bar.value <= 0) {
            list.positionViewAtEnd();
            return;
        }
        if (list.bar.value >= 1) {
            list.positionViewAtBeginning();
            return;
        }
        const range = Math.max(0, list.contentHeight - list.height);
        list.contentY = list.originY + (1 - list.bar.value) * range;
    }
    function remember() {
        if (!list.bar)
            return;
        const range = list.contentHeight - list.height;
        const fromEnd = list.originY + range - list.contentY;
        // A couple of pixels short of the end still counts as the end.
        const atEnd = range <= 0 || fromEnd <= 2;
        list.bar.value = atEnd ? 0 : Math.min(1, fromEnd / range);
        if (atEnd && list.held)
            list.holdEnded();
    }

    // The view moves once a turn of the event loop, however many lines came, and not at all
    // while hidden: a hidden list catches up when it is shown again.
    property bool barMoved: false
    function schedule(moved: bool) {
        if (moved)
            list.barMoved = true;
        if (list.visible && !settle.running)
            settle.start();
    }
    Timer {
        id: settle
        interval: 0
        onTriggered: {
            const moved = list.barMoved;
            list.barMoved = false;
            // Away from the newest end, or held, a growing list stays put under the reader.
            if (moved || (list.barValue <= 0 && !list.held))
                list.follow();
        }
    }
    onMovementEnded: list.remember()
    onBarValueChanged: list.schedule(true)
    // Let go of at the newest end, the list follows its growth again.
    onHeldChanged: list.schedule(false)
    onCountChanged: list.schedule(false)
    onContentHeightChanged: list.schedule(false)
    onHeightChanged: list.schedule(false)
    onVisibleChanged: list.schedule(false)
    Component.onCompleted: list.schedule(false)

    // Held on the list rather than on every line: no handler per delegate, and none left behind
    // when a delegate scrolls away under the finger. The handlers sit on the content item, so a
    // press arrives in content coordinates; the menu opens at the same place in the list's own.
    function requestMenu(position: point) {
        const index = list.indexAt(position.x, position.y);
        const entry = index < 0 || !list.container ? null : list.container.child(index);
        if (entry)
            list.lineMenuRequested(entry, list, list.contentItem.mapToItem(list, position));
    }
    TapHandler {
        onLongPressed: list.requestMenu(point.position)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: list.requestMenu(point.position)
    }

    Label {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0
        text: list.emptyText
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }

    Button {
        id: newLines
        parent: list
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
        visible: list.marker?.shown ?? false
        text: list.marker?.label?.text ?? ""
        Accessible.name: newLines.text
        focusPolicy: Qt.NoFocus
        topInset: 0
        bottomInset: 0
        leftPadding: Theme.spacingLarge
        rightPadding: Theme.spacingLarge
        implicitHeight: 32
        font.pixelSize: Theme.fontSmall
        onClicked: list.marker?.tap()

        contentItem: Text {
            text: newLines.text + " ↓"
            textFormat: Text.PlainText
            font: newLines.font
            color: Theme.accentText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // Flat: the elevated default does not draw on the software scene graph.
        background: Rectangle {
            radius: height / 2
            color: newLines.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
        }
    }
}
