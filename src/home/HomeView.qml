import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The home interface: the top bar, the page in front (home page or room view) and the log area.
// The panels inside are drawn by their own files; this is the frame they sit in.
Rectangle {
    id: homeView
    required property Client client
    required property SceneNode node

    readonly property HomeInterface home: homeView.client.home
    readonly property Ding ding: homeView.home?.TOP_NAVIGATION_BAR?.findComponent("Home::Ding") as Ding
    readonly property RoomDescription room: homeView.home?.JIANGHU_PAGE?.findComponent(
                                                "MainPage::MainPage") as RoomDescription

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Top bar.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            color: Theme.bar
            visible: homeView.home?.TOP_NAVIGATION_BAR?.shown ?? false

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacing

                Rectangle {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    radius: 3
                    color: Theme.accent
                    Label {
                        anchors.centerIn: parent
                        text: qsTr("武")
                        color: Theme.accentText
                        font.family: Theme.serifFamily
                        font.pixelSize: Theme.fontSmall + 1
                        font.bold: true
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("江湖")
                    color: Theme.barText
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontTitle + 2
                    font.bold: true
                }
                ToolButton {
                    text: qsTr("设置")
                    Accessible.name: qsTr("设置")
                    font.pixelSize: Theme.fontBody
                    Material.foreground: Theme.barText
                    onClicked: homeView.ding?.OpenTheSettingsPage()
                }
            }
        }

        // The page in front.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 160

            // Home page: its navigation bar and character panel are drawn here.
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: homeView.home?.HomePage?.shown ?? false
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.line

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.spacing

                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("江湖")
                        color: Theme.ink
                        font.family: Theme.serifFamily
                        font.pixelSize: Theme.fontHeading + 12
                        font.bold: true
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48
                        height: 2
                        color: Theme.accent
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("静候号令")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontBody
                    }
                }
            }

            // Room view: the description of where the player stands.
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: homeView.home?.JIANGHU_PAGE?.shown ?? false
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.line

                Flickable {
                    id: roomFlick
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    contentWidth: width
                    contentHeight: description.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    Label {
                        id: description
                        width: roomFlick.width
                        text: homeView.room?.mapDescription?.text ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.pixelSize: Theme.fontBody
                        lineHeight: 1.35
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: description.text.length === 0
                    text: qsTr("四下寂静，尚无描述。")
                    color: Theme.inkFaint
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        // Log and chat area: its lines and command line are drawn here.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(homeView.height * 0.38)
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.margin
            visible: homeView.home?.LogInterface?.shown ?? false
            radius: Theme.radius
            color: Theme.cardAlt
            border.color: Theme.line

            Label {
                anchors.centerIn: parent
                text: qsTr("江湖传闻，将在此处记下。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
