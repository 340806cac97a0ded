// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Jianghu

// A thin vertical scroll bar drawn whenever the content is longer than its view, at rest too and
// without fading in, so the player always sees there is more (and how much); it can be dragged.
// Views keep its width clear, so it covers nothing.
T.ScrollBar {
    id: bar

    padding: 2
    implicitWidth: bar.contentItem.implicitWidth + bar.leftPadding + bar.rightPadding
    implicitHeight: bar.contentItem.implicitHeight + bar.topPadding + bar.bottomPadding
    minimumSize: bar.height > 0 ? bar.width / bar.height : 0
    visible: bar.size < 1.0
    policy: T.ScrollBar.AlwaysOn

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: width / 2
        color: bar.pressed ? Theme.inkMuted : Theme.inkFaint
        opacity: 0.7
    }
}
