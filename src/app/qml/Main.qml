// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Jianghu

// The phone window: the three interfaces by their shown flags, the open popup pages above them
// (top last), the notifications in a strip that lies over the top of the pages, and the
// disconnected strip above them all.
ApplicationWindow {
    id: window
    required property Client client

    width: 390
    height: 844
    // Small enough for a phone held sideways.
    minimumWidth: 320
    minimumHeight: 320
    // The least height the login form is laid out in.
    readonly property int loginHeight: 600
    visible: true
    title: qsTr("江湖")
    color: Theme.paper

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.bar
    Material.background: Theme.paper
    Material.foreground: Theme.ink
    // Controls that set no size of their own follow the text size too.
    font.pixelSize: Theme.fontBody

    // While the game connection is down a strip says so at the top of the window, over every
    // page (the battle page and the other popup pages too); it takes its own room, so it hides
    // no control.
    header: ConnectionBanner {
        client: window.client
    }

    // An open popup page covers the interfaces: they take no keys then, and a screen reader does
    // not find them under it.
    readonly property bool covered: popupPages.count > 0

    // The content keeps clear of the on-screen keyboard and of the safe area's edges.
    readonly property DeviceState device: window.client.clientRoot.device
    readonly property real keyboardInset: {
        const keyboard = window.device?.keyboardRectangle ?? Qt.rect(0, 0, 0, 0);
        return keyboard.height > 0 ? Math.max(0, Math.min(window.height, window.height - keyboard.y)) : 0;
    }
    component SafeArea: Item {
        anchors.fill: parent
        anchors.topMargin: window.device?.safeTop ?? 0
        anchors.leftMargin: window.device?.safeLeft ?? 0
        anchors.rightMargin: window.device?.safeRight ?? 0
        anchors.bottomMargin: Math.max(window.keyboardInset, window.device?.safeBottom ?? 0)
    }
    // The focused field of the login form scrolls into what the keyboard leaves.
    function revealLoginField() {
        const item = window.activeFocusItem;
        let inside = item;
        while (inside && inside !== loginFlick)
            inside = inside.parent;
        if (!inside || !loginFlick.visible)
            return;
        const top = item.mapToItem(loginFlick.contentItem, 0, 0).y;
        const bottom = top + item.height + Theme.spacing;
        if (bottom > loginFlick.contentY + loginFlick.height)
            loginFlick.contentY = Math.min(bottom - loginFlick.height, loginFlick.contentHeight - loginFlick.height);
        else if (top < loginFlick.contentY)
            loginFlick.contentY = Math.max(0, top - Theme.spacing);
    }
    onActiveFocusItemChanged: window.revealLoginField()

    // The back action, once per press: a held key must not repeat it (it would flood the server).
    // It closes the topmost popup page first, then whatever the home interface shows on top.
    Shortcut {
        sequences: ["Esc", "Back"]
        autoRepeat: false
        onActivated: {
            // Nothing left to close: the platform's way out (the background on Android).
            if (!window.client.screens.backAction.goBack())
                window.device.leave();
        }
    }

    // Each interface is made when it shows; they are destroyed on the way into the game, and a
    // destroyed one reads null.
    // An open popup page covers them: they take no keys then, and a screen reader does not find
    // them under it.
    SafeArea {
        id: interfaces
        objectName: "interfaces"
        enabled: !window.covered
        visible: !(window.covered && AssistiveTech.active)

        // The login form keeps its height in a short window (a phone held sideways) and scrolls.
        Flickable {
            id: loginFlick
            anchors.fill: parent
            visible: loginSlot.showing
            contentWidth: width
            // At a large text size the form needs more than its usual height.
            contentHeight: Math.max(height, window.loginHeight, loginSlot.inlineItem?.implicitHeight ?? 0)
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ContentScrollBar {}
            // The keyboard came or went.
            onHeightChanged: window.revealLoginField()

            PageSlot {
                id: loginSlot
                width: loginFlick.width
                height: loginFlick.contentHeight
                keep: false
                showing: window.client.clientRoot?.loginInterface?.shown ?? false
                LoginView {
                    client: window.client
                    node: window.client.clientRoot.loginInterface
                }
            }
        }
        PageSlot {
            anchors.fill: parent
            keep: false
            showing: window.client.clientRoot?.creationInterface?.shown ?? false
            source: Qt.resolvedUrl("../../account/CreationView.qml")
            properties: ({
                    client: window.client,
                    node: window.client.clientRoot.creationInterface
                })
        }
        PageSlot {
            anchors.fill: parent
            keep: false
            showing: window.client.clientRoot?.homeInterface?.shown ?? false
            source: Qt.resolvedUrl("../../home/HomeView.qml")
            properties: ({
                    client: window.client,
                    node: window.client.clientRoot.homeInterface
                })
        }
    }

    SafeArea {
        id: popupLayer
        objectName: "popupLayer"

        Repeater {
            id: popupPages
            // From the frame after the first one on: the login screen comes first, the start-up
            // notice over it 16 ms later.
            model: window.client.firstFrameShown ? (window.client.popups as SceneNode)?.entries ?? null
                                                 : null

            // One view per kind of page; a kind with no view of its own shows its title.
            delegate: Item {
                id: slot
                // Every child of the popup layer is a page.
                required property ScenePopupPage entry
                required property string kind
                required property int index
                readonly property bool topmost: slot.index === popupPages.count - 1
                readonly property var known: ["systemDetails", "forum", "card", "battle", "settings", "scripts"]
                enabled: slot.topmost
                visible: slot.topmost || !AssistiveTech.active

                width: popupLayer.width
                height: popupLayer.height

                PageSlot {
                    anchors.fill: parent
                    showing: slot.kind === "systemDetails"
                    SystemDetailsPage {
                        page: slot.entry
                        dimmed: slot.topmost
                    }
                }
                // The forum and placeholder pages are loaded by file: rarely shown, they stay out
                // of the window's start-up.
                PageSlot {
                    id: forumSlot
                    anchors.fill: parent
                    showing: slot.kind === "forum"
                    source: Qt.resolvedUrl("ForumPage.qml")
                    properties: ({
                            page: slot.entry,
                            dimmed: slot.topmost
                        })
                }
                Binding {
                    target: forumSlot.item
                    property: "dimmed"
                    value: slot.topmost
                    when: forumSlot.item !== null
                }
                PageSlot {
                    anchors.fill: parent
                    showing: slot.kind === "card"
                    source: Qt.resolvedUrl("../../account/CardPage.qml")
                    properties: ({
                            client: window.client,
                            page: slot.entry
                        })
                }
                PageSlot {
                    anchors.fill: parent
                    showing: slot.kind === "battle"
                    source: Qt.resolvedUrl("../../fight/BattleView.qml")
                    properties: ({
                            client: window.client,
                            page: slot.entry
                        })
                }
                PageSlot {
                    anchors.fill: parent
                    showing: slot.kind === "settings"
                    source: Qt.resolvedUrl("../../settings/SettingsPage.qml")
                    properties: ({
                            client: window.client,
                            page: slot.entry
                        })
                }
                PageSlot {
                    anchors.fill: parent
                    showing: slot.kind === "scripts"
                    source: Qt.resolvedUrl("../../scripts/ScriptsPage.qml")
                    properties: ({
                            client: window.client,
                            page: slot.entry
                        })
                }
                PageSlot {
                    id: placeholderSlot
                    anchors.fill: parent
                    showing: !slot.known.includes(slot.kind)
                    source: Qt.resolvedUrl("PlaceholderPage.qml")
                    properties: ({
                            page: slot.entry,
                            dimmed: slot.topmost
                        })
                }
                Binding {
                    target: placeholderSlot.item
                    property: "dimmed"
                    value: slot.topmost
                    when: placeholderSlot.item !== null
                }
            }
        }
    }

    // Notifications lie over the top of the window and move nothing: a control stays where the
    // finger expects it while a notice comes and goes. A tap on the strip dismisses it.
    Toast {
        objectName: "notices"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        notifier: window.client.notifier
    }

    // The focus ring is loaded by file once the first frame is out: nobody has used the keyboard
    // before that.
    Loader {
        id: focusRing
        active: window.client.firstFrameShown
        source: Qt.resolvedUrl("FocusRing.qml")
    }
    Binding {
        target: focusRing.item
        property: "target"
        value: window.activeFocusItem
        when: focusRing.item !== null
    }
}
