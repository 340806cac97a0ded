import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Jianghu

// The phone window: the three interfaces by their shown flags, the open popup pages above them
// (top last), and the toasts above everything.
ApplicationWindow {
    id: window
    required property Client client

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: qsTr("江湖")
    color: Theme.paper

    Material.theme: Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.bar
    Material.background: Theme.paper
    Material.foreground: Theme.ink

    // An open popup page covers the interfaces: they take no keys then, and a screen reader does
    // not find them under it.
    readonly property bool covered: popupPages.count > 0

    // The back action, once per press: a held key must not repeat it (it would flood the server).
    // It closes the topmost popup page first, then whatever the home interface shows on top.
    Shortcut {
        sequences: ["Esc", "Back"]
        autoRepeat: false
        onActivated: window.client.screens.ding.Backtrack()
    }

    // Interfaces are destroyed on the way into the game; a destroyed one reads null.
    Loader {
        anchors.fill: parent
        active: window.client.entiy?.LOGIN_INTERFACE?.shown ?? false
        enabled: !window.covered
        visible: !window.covered || !AssistiveTech.active
        sourceComponent: LoginView {
            client: window.client
            node: window.client.entiy.LOGIN_INTERFACE
        }
    }
    Loader {
        anchors.fill: parent
        active: window.client.entiy?.CREATE_CHARACTER_UI?.shown ?? false
        enabled: !window.covered
        visible: !window.covered || !AssistiveTech.active
        sourceComponent: CreationView {
            client: window.client
            node: window.client.entiy.CREATE_CHARACTER_UI
        }
    }
    Loader {
        anchors.fill: parent
        active: window.client.entiy?.HOME_PAGE_UI?.shown ?? false
        enabled: !window.covered
        visible: !window.covered || !AssistiveTech.active
        sourceComponent: HomeView {
            client: window.client
            node: window.client.entiy.HOME_PAGE_UI
        }
    }

    Item {
        id: popupLayer
        anchors.fill: parent

        Repeater {
            id: popupPages
            model: window.client.popups.entries

            delegate: Item {
                id: slot
                required property SceneNode entry
                required property string kind
                required property int index
                readonly property bool topmost: slot.index === popupPages.count - 1
                enabled: slot.topmost
                visible: slot.topmost || !AssistiveTech.active

                width: popupLayer.width
                height: popupLayer.height

                Loader {
                    anchors.fill: parent
                    sourceComponent: {
                        switch (slot.kind) {
                        case "systemDetails":
                            return systemDetails;
                        case "forum":
                            return forum;
                        case "card":
                            return card;
                        case "battle":
                            return battle;
                        case "settings":
                            return settings;
                        case "scripts":
                            return scripts;
                        default:
                            return placeholder;
                        }
                    }
                }

                Component {
                    id: systemDetails
                    SystemDetailsPage {
                        page: slot.entry as ScenePopupPage
                        dimmed: slot.topmost
                    }
                }
                Component {
                    id: forum
                    ForumPage {
                        page: slot.entry as ScenePopupPage
                        dimmed: slot.topmost
                    }
                }
                Component {
                    id: card
                    CardPage {
                        client: window.client
                        page: slot.entry as ScenePopupPage
                    }
                }
                Component {
                    id: battle
                    BattlePage {
                        client: window.client
                        page: slot.entry as ScenePopupPage
                    }
                }
                Component {
                    id: settings
                    SettingsPage {
                        client: window.client
                        page: slot.entry as ScenePopupPage
                    }
                }
                Component {
                    id: scripts
                    ScriptsPage {
                        client: window.client
                        page: slot.entry as ScenePopupPage
                    }
                }
                Component {
                    id: placeholder
                    PlaceholderPage {
                        page: slot.entry as ScenePopupPage
                        dimmed: slot.topmost
                    }
                }
            }
        }
    }

    FocusRing {
        target: window.activeFocusItem
    }

    ListView {
        id: toasts
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        // Below the home interface's top bar, so its controls stay reachable.
        anchors.topMargin: Theme.barHeight + Theme.spacing
        height: contentHeight
        interactive: false
        spacing: Theme.spacing
        model: window.client.notifier

        delegate: Toast {
            notifier: window.client.notifier
            width: toasts.width
        }

        add: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 150
            }
        }
        displaced: Transition {
            NumberAnimation {
                property: "y"
                duration: 150
            }
        }
    }
}
