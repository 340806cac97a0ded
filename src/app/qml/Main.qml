pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Jianghu

// The phone window: the three interfaces by their shown flags, the open popup pages above them
// (top last), and the notifications in a strip of their own at the top.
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

    // Notifications take their own strip above everything, so they hide no control.
    header: Toast {
        notifier: window.client.notifier
    }

    // An open popup page covers the interfaces: they take no keys then, and a screen reader does
    // not find them under it.
    readonly property bool covered: popupPages.count > 0

    // The back action, once per press: a held key must not repeat it (it would flood the server).
    // It closes the topmost popup page first, then whatever the home interface shows on top.
    Shortcut {
        sequences: ["Esc", "Back"]
        autoRepeat: false
        onActivated: window.client.screens.backAction.goBack()
    }

    // Each interface is made when it shows; they are destroyed on the way into the game, and a
    // destroyed one reads null.
    // An open popup page covers them: they take no keys then, and a screen reader does not find
    // them under it.
    Item {
        id: interfaces
        anchors.fill: parent
        enabled: !window.covered
        visible: !(window.covered && AssistiveTech.active)

        // The login form keeps its height in a short window (a phone held sideways) and scrolls.
        Flickable {
            id: loginFlick
            anchors.fill: parent
            visible: loginSlot.showing
            contentWidth: width
            contentHeight: Math.max(height, window.loginHeight)
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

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

    Item {
        id: popupLayer
        anchors.fill: parent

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
