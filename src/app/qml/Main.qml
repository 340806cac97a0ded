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
    minimumWidth: 320
    minimumHeight: 480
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
        sourceComponent: LoginView {
            client: window.client
            node: window.client.entiy.LOGIN_INTERFACE
        }
    }
    Loader {
        anchors.fill: parent
        active: window.client.entiy?.CREATE_CHARACTER_UI?.shown ?? false
        sourceComponent: CreationView {
            client: window.client
            node: window.client.entiy.CREATE_CHARACTER_UI
        }
    }
    Loader {
        anchors.fill: parent
        active: window.client.entiy?.HOME_PAGE_UI?.shown ?? false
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
}
