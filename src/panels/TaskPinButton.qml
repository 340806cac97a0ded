// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A task row's "置顶显示" / "取消置顶"; hidden where the row has none (the sect list).
Button {
    id: pin
    required property SceneButton button
    required property string taskName

    visible: pin.button !== null
    text: pin.button?.label?.text ?? ""
    // Named with its task, so each row's pin is found on its own.
    Accessible.name: pin.text + " " + pin.taskName
    flat: true
    topInset: 0
    bottomInset: 0
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    font.pixelSize: Theme.fontSmall
    onClicked: pin.button?.tap()

    contentItem: Text {
        text: pin.text
        textFormat: Text.PlainText
        font: pin.font
        color: Theme.accent
        verticalAlignment: Text.AlignVCenter
    }
}
