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
    property SceneScrollBar bar
    property SceneButton marker
    property string emptyText

    signal lineMenuRequested(SceneNode entry, Item item, point position)

    // Moved by the player's hand (a drag, a flick, the scroll handle): the scene waits.
    readonly property bool handled: list.moving || handle.pressed

    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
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
    // At the newest end the view stays there as rows come and grow; elsewhere it stays put.
    function keepAtEnd() {
        if (list.bar && list.bar.value <= 0)
            list.follow();
    }
    function remember() {
        if (!list.bar)
            return;
        const range = list.contentHeight - list.height;
        const fromEnd = list.originY + range - list.contentY;
        // A couple of pixels short of the end still counts as the end.
        list.bar.value = range <= 0 || fromEnd <= 2 ? 0 : Math.min(1, fromEnd / range);
    }

    // Held on the list rather than on every line: no handler per delegate, and none left behind
    // when a delegate scrolls away under the finger.
    function requestMenu(position: point) {
        const index = list.indexAt(position.x + list.contentX, position.y + list.contentY);
        const line = index < 0 ? null : list.itemAtIndex(index);
        if (line && line.entry)
            list.lineMenuRequested(line.entry, list, position);
    }
    TapHandler {
        onLongPressed: list.requestMenu(point.position)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: list.requestMenu(point.position)
    }

    Connections {
        target: list.bar
        function onValueChanged() {
            Qt.callLater(list.follow);
        }
    }
    onMovementEnded: list.remember()
    onCountChanged: Qt.callLater(list.keepAtEnd)
    onContentHeightChanged: Qt.callLater(list.keepAtEnd)
    onHeightChanged: Qt.callLater(list.keepAtEnd)
    onVisibleChanged: Qt.callLater(list.keepAtEnd)
    Component.onCompleted: Qt.callLater(list.keepAtEnd)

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
