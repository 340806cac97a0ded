// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Jianghu

// The home interface: the top bar over the place (the front page: the last opened panel, else the
// room view or the home page; only it takes taps), the world map and the alert over the place,
// and the log and chat. The arrangement follows the window's size: on a phone held upright the
// log lies under the place; held sideways, beside it; on a tablet a panel opens in a column of its
// own between the room view and the log. Content keeps a readable width on big screens, centred.
// Each page is made the first time it shows.
Rectangle {
    id: homeView
    required property Client client
    required property SceneNode node

    readonly property HomeInterface home: homeView.client.home
    readonly property SceneNode front: homeView.home?.front ?? null
    // The map and the alert cover the pages of the place and panel columns: those take no keys
    // then, and a screen reader does not find them under it.
    readonly property bool alertShown: homeView.home?.alertPage?.shown ?? false
    // The map is opaque and covers them wholly: they are not drawn under it.
    readonly property bool mapShown: homeView.home?.worldMapPage?.shown ?? false
    readonly property bool pagesCovered: (homeView.home?.worldMapPage?.shown ?? false)
                                         || homeView.alertShown

    // Breakpoints on the window's size (this view fills the window), never on the platform.
    readonly property bool tablet: Breakpoints.isTablet(homeView.width, homeView.height)
    readonly property bool landscape: Breakpoints.isLandscape(homeView.width, homeView.height)
    readonly property bool portrait: !homeView.tablet && !homeView.landscape

    // The room counts as shown under a panel that hid it on opening and gives it back on closing.
    readonly property bool roomShown: (homeView.home?.roomView?.shown ?? false) || (homeView.home?.roomUnderFront ?? false)
    readonly property bool panelInFront: homeView.front !== null
                                         && homeView.front !== homeView.home.homePage
                                         && homeView.front !== homeView.home.roomView
    // On a tablet a panel opened from the room view opens beside it instead of over it.
    readonly property bool panelBeside: homeView.tablet && homeView.panelInFront && homeView.roomShown
    // The page in the place column.
    readonly property SceneNode place: homeView.panelBeside ? homeView.home.roomView : homeView.front

    // Column widths: the place, the panel beside it (tablet only) and the log.
    readonly property real placeWidth: {
        if (homeView.portrait)
            return Math.min(homeView.width, Breakpoints.readableWidth);
        if (homeView.landscape)
            return Math.round(Math.max(320, Math.min(600, homeView.width * 0.55)));
        return Math.round(Math.max(360, Math.min(homeView.panelInFront && !homeView.panelBeside ? 640 : 560,
                                                 homeView.width * 0.34)));
    }
    readonly property real panelWidth: homeView.panelBeside
                                       ? Math.round(Math.max(400, Math.min(640, (homeView.width - homeView.placeWidth) / 2)))
                                       : 0
    readonly property real logWidth: homeView.portrait
                                     ? homeView.placeWidth
                                     : Math.min(800, homeView.width - homeView.placeWidth - homeView.panelWidth)

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            client: homeView.client
            page: homeView.home.topBar
            visible: homeView.home?.topBar?.shown ?? false
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The columns side by side (or the place over the log), centred as a whole.
            Item {
                id: content
                anchors.horizontalCenter: parent.horizontalCenter
                width: homeView.portrait ? homeView.placeWidth
                                         : homeView.placeWidth + homeView.panelWidth + homeView.logWidth
                height: body.height

                Item {
                    id: placeColumn
                    width: homeView.placeWidth
                    height: homeView.portrait && logColumn.visible ? Math.max(160, content.height - logColumn.height)
                                                                : content.height
                    clip: true
                    enabled: !homeView.pagesCovered
                    visible: !homeView.mapShown && !(homeView.pagesCovered && AssistiveTech.active)

                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.place === homeView.home.homePage
                        HomePageView {
                            client: homeView.client
                            page: homeView.home.homePage
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.place === homeView.home.roomView
                        RoomView {
                            client: homeView.client
                            page: homeView.home.roomView
                        }
                    }
                }

                // The front panel: its own column on a tablet beside the room view, else the place.
                Item {
                    id: panelColumn
                    x: homeView.panelBeside ? placeColumn.width : placeColumn.x
                    width: homeView.panelBeside ? homeView.panelWidth : placeColumn.width
                    height: placeColumn.height
                    clip: true
                    enabled: !homeView.pagesCovered
                    visible: !homeView.mapShown && !(homeView.pagesCovered && AssistiveTech.active)

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1
                        visible: homeView.panelBeside
                        color: Theme.line
                    }

                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.characterPanel
                        AttributesView {
                            client: homeView.client
                            page: homeView.home.characterPanel
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.skillPanel
                        SkillsView {
                            client: homeView.client
                            page: homeView.home.skillPanel
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.taskPanel
                        TasksView {
                            client: homeView.client
                            page: homeView.home.taskPanel
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.sectListPanel
                        SectListView {
                            client: homeView.client
                            page: homeView.home.sectListPanel
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.sectDetailsPanel
                        SectDetailsView {
                            client: homeView.client
                            page: homeView.home.sectDetailsPanel
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.front === homeView.home.shopPanel
                        ShopView {
                            client: homeView.client
                            page: homeView.home.shopPanel
                        }
                    }
                }

                // The world map and the alert lie over the place and the panel beside it.
                Item {
                    id: overlayColumn
                    width: homeView.placeWidth + homeView.panelWidth
                    height: placeColumn.height
                    clip: true

                    // The alert opens over the map too.
                    Item {
                        anchors.fill: parent
                        enabled: !homeView.alertShown
                        visible: !(homeView.alertShown && AssistiveTech.active)
                        PageSlot {
                            anchors.fill: parent
                            showing: homeView.home?.worldMapPage?.shown ?? false
                            WorldMapView {
                                client: homeView.client
                                page: homeView.home.worldMapPage
                            }
                        }
                    }
                    PageSlot {
                        anchors.fill: parent
                        showing: homeView.home?.alertPage?.shown ?? false
                        AlertView {
                            client: homeView.client
                            page: homeView.home.alertPage
                        }
                    }
                }

                Item {
                    id: logColumn
                    x: homeView.portrait ? 0 : homeView.placeWidth + homeView.panelWidth
                    y: homeView.portrait ? content.height - logColumn.height : 0
                    width: homeView.logWidth
                    // Large text needs more of an upright screen for the log's controls.
                    height: homeView.portrait ? Math.round(content.height * (Theme.textScale > 1.2 ? 0.5 : 0.4))
                                              : content.height
                    visible: homeView.home?.logPage?.shown ?? false

                    LogChatView {
                        anchors.fill: parent
                        // Beside the place the log needs its own top margin.
                        anchors.topMargin: homeView.portrait ? 0 : Theme.spacingSmall
                        client: homeView.client
                        page: homeView.home.logPage
                    }
                }
            }
        }
    }
}
