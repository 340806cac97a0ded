// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// The notification on screen, as a strip that unfolds over the top of the window: nothing below
// moves. A tap on it takes it away at once (the next one follows), so what it covers is never out
// of reach for long. The notifier shows one at a time, for its own duration, and queues the rest.
Rectangle {
    id: toast
    required property SceneNotifier notifier

    readonly property bool showing: toast.notifier?.showing ?? false
    readonly property string currentTitle: toast.notifier?.title ?? ""
    readonly property string currentText: toast.notifier?.text ?? ""
    // Kept while the strip folds away, so it does not go blank first.
    property string shownTitle
    property string shownText

    function keepCurrent() {
        if (toast.showing) {
            toast.shownTitle = toast.currentTitle;
            toast.shownText = toast.currentText;
        }
    }
    onShowingChanged: toast.keepCurrent()
    onCurrentTitleChanged: toast.keepCurrent()
    onCurrentTextChanged: toast.keepCurrent()

    implicitHeight: toast.showing ? column.implicitHeight + 2 * column.anchors.topMargin : 0
    visible: toast.height > 0
    clip: true
    color: Theme.toast

    Accessible.role: Accessible.AlertMessage
    Accessible.name: AssistiveTech.naming ? toast.shownTitle + " " + toast.shownText : toast.shownText
    Accessible.onPressAction: toast.notifier?.dismiss(0)

    // Taps on the strip stop here and dismiss it; they never reach a control below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: toast.notifier?.dismiss(0)
        onWheel: wheel => wheel.accepted = true
    }

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.gold
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: Theme.spacing + Theme.spacingSmall
        anchors.bottomMargin: Theme.spacing + Theme.spacingSmall
        spacing: Theme.spacingSmall

        Row {
            width: parent.width
            spacing: Theme.spacing
            visible: title.text.length > 0 || more.visible

            Label {
                id: title
                width: parent.width - (more.visible ? more.width + parent.spacing : 0)
                text: toast.shownTitle
                textFormat: Text.PlainText
                color: Theme.toastTitle
                font.pixelSize: Theme.fontSmall
                // Bold once there is a title: an empty bold label would load the bold face at
                // start-up, before any notification.
                font.bold: title.text.length > 0
                elide: Text.ElideRight
            }
            // More are queued behind this one.
            Label {
                id: more
                visible: (toast.notifier?.waiting ?? 0) > 0
                text: qsTr("还有 %1 条").arg(toast.notifier?.waiting ?? 0)
                color: Theme.toastText
                opacity: 0.8
                font.pixelSize: Theme.fontSmall
            }
        }
        Label {
            width: parent.width
            text: toast.shownText
            textFormat: Text.PlainText
            color: Theme.toastText
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }
    }
}
