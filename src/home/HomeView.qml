import QtQuick
import QtQuick.Layouts
import Jianghu

// The home interface: the top bar, one main area where the shown page is drawn (panels over the
// home page and the room view), the alert over it, and the log and chat below.
Rectangle {
    id: homeView
    required property Client client
    required property SceneNode node

    readonly property HomeInterface home: homeView.client.home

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
                visible: homeView.home?.HomePage?.shown ?? false
            }
            RoomView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.JIANGHU_PAGE
                visible: homeView.home?.JIANGHU_PAGE?.shown ?? false
            }
            AttributesView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.CHARACTER_ATTRIBUTE_PANEL
                visible: homeView.home?.CHARACTER_ATTRIBUTE_PANEL?.shown ?? false
            }
            SkillsView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.PLAYER_SKILL_PANEL
                visible: homeView.home?.PLAYER_SKILL_PANEL?.shown ?? false
            }
            TasksView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.TASK_PANEL
                visible: homeView.home?.TASK_PANEL?.shown ?? false
            }
            SectListView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.FACTION_LIST_PAGE
                visible: homeView.home?.FACTION_LIST_PAGE?.shown ?? false
            }
            SectDetailsView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.SECT_DETAILS_PAGE
                visible: homeView.home?.SECT_DETAILS_PAGE?.shown ?? false
            }
            ShopView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.MALL_PAGE
                visible: homeView.home?.MALL_PAGE?.shown ?? false
            }
            WorldMapView {
                anchors.fill: parent
                client: homeView.client
                page: homeView.home.WORLD_MAP_PAGE
                visible: homeView.home?.WORLD_MAP_PAGE?.shown ?? false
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
