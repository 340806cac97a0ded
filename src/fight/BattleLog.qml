pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// The fight's log, oldest line first. The scene's scroll bar says where to look: 0 is the newest
// line, 1 the oldest; every request is followed, also one that repeats the value.
Rectangle {
    id: battleLog
    property SceneContainer lines: null
    property SceneScrollBar scrollBar: null

    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    function follow() {
        const value = battleLog.scrollBar ? battleLog.scrollBar.value : 0;
        if (value <= 0) {
            view.positionViewAtEnd();
            return;
        }
        view.positionViewAtBeginning();
        const range = Math.max(0, view.contentHeight - view.height);
        view.contentY = view.originY + range * (1 - Math.min(1, value));
    }

    // At the newest end the view stays there as lines come, also when a request repeats the
    // value; several requests in one turn of the event loop move the view once.
    function keepAtEnd() {
        if (!battleLog.scrollBar || battleLog.scrollBar.value <= 0)
            battleLog.follow();
    }

    Connections {
        target: battleLog.scrollBar
        function onValueChanged() {
            Qt.callLater(battleLog.follow);
        }
    }

    ListView {
        id: view
        anchors.fill: parent
        anchors.margins: Theme.spacing
        clip: true
        spacing: Theme.spacingSmall
        boundsBehavior: Flickable.StopAtBounds
        model: battleLog.lines?.entries ?? null
        ScrollBar.vertical: ScrollBar {}
        onCountChanged: Qt.callLater(battleLog.keepAtEnd)
        Accessible.name: qsTr("战斗记录")

        delegate: Label {
            required property SceneNode entry
            width: view.width
            text: (entry as SceneLabel)?.text ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.2
        }
    }
    Label {
        anchors.centerIn: parent
        visible: view.count === 0
        text: qsTr("战斗记录")
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
}
