pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Jianghu

// The home interface: the top bar, one main area where the front page is drawn (the last opened
// panel, else the room view or the home page; only it takes taps), the world map and the alert
// over it, and the log and chat below.
Rectangle {
    id: homeView
    required property Client client
    required property SceneNode node

    readonly property HomeInterface home: homeView.client.home
    // The map and the alert cover the main area's pages: those take no keys then, and a screen
    // reader does not find them under it.
    readonly property bool pagesCovered: (homeView.home?.WORLD_MAP_PAGE?.shown ?? false)
                                         || (homeView.home?.PopUpInterface?.shown ?? false)
    readonly property SceneNode front: homeView.pagesCovered && AssistiveTech.active
                                       ? null : (homeView.home?.front ?? null)

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            client: homeView.client
            page: homeView.home.TOP_NAVIGATION_BAR
            visible: homeView.home?.TOP_NAVIGATION_BAR?.shown ?? false
        }
        ConnectionBanner { client: homeView.client; Layout.fillWidth: true }

        Item {
            id: mainArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 160
            clip: true

            HomePageView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.HomePage
                visible: homeView.front === homeView.home.HomePage
                enabled: !homeView.pagesCovered
            }
            RoomView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.JIANGHU_PAGE
                visible: homeView.front === homeView.home.JIANGHU_PAGE
                enabled: !homeView.pagesCovered
            }
            AttributesView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.CHARACTER_ATTRIBUTE_PANEL
                visible: homeView.front === homeView.home.CHARACTER_ATTRIBUTE_PANEL
                enabled: !homeView.pagesCovered
            }
            SkillsView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.PLAYER_SKILL_PANEL
                visible: homeView.front === homeView.home.PLAYER_SKILL_PANEL
                enabled: !homeView.pagesCovered
            }
            TasksView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.TASK_PANEL
                visible: homeView.front === homeView.home.TASK_PANEL
                enabled: !homeView.pagesCovered
            }
            SectListView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.FACTION_LIST_PAGE
                visible: homeView.front === homeView.home.FACTION_LIST_PAGE
                enabled: !homeView.pagesCovered
            }
            SectDetailsView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.SECT_DETAILS_PAGE
                visible: homeView.front === homeView.home.SECT_DETAILS_PAGE
                enabled: !homeView.pagesCovered
            }
            ShopView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.MALL_PAGE
                visible: homeView.front === homeView.home.MALL_PAGE
                enabled: !homeView.pagesCovered
            }
            WorldMapView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.WORLD_MAP_PAGE
                // The alert opens over the map too.
                visible: (homeView.home?.WORLD_MAP_PAGE?.shown ?? false)
                         && !((homeView.home?.PopUpInterface?.shown ?? false) && AssistiveTech.active)
                enabled: !(homeView.home?.PopUpInterface?.shown ?? false)
            }
            AlertView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.PopUpInterface
                visible: homeView.home?.PopUpInterface?.shown ?? false
            }
        }

        LogChatView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(homeView.height * 0.4)
            client: homeView.client
            page: homeView.home.LogInterface
            visible: homeView.home?.LogInterface?.shown ?? false
        }
    }
}
