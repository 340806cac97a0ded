import QtQuick
import QtQuick.Controls
import Jianghu

// A list over a scene container whose position follows a scene scroll bar: value 0 is the
// newest end (the bottom), 1 the oldest; where the player drags it to is written back.
ListView {
    id: list
    property SceneScrollBar bar
    property string emptyText

    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function follow() {
        if (!list.bar || list.moving)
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

    Connections {
        target: list.bar
        function onValueChanged() {
            list.follow();
        }
    }
    onMovementEnded: {
        const range = list.contentHeight - list.height;
        if (list.bar && range > 0)
            list.bar.value = 1 - (list.contentY - list.originY) / range;
    }
    onVisibleChanged: list.follow()
    onHeightChanged: list.follow()
    Component.onCompleted: list.follow()

    Label {
        anchors.centerIn: parent
        visible: list.count === 0
        text: list.emptyText
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
}
