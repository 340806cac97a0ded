import QtQuick
import Jianghu

// Placeholder until this page is drawn: its title and its close control.
PlaceholderPage {
    required property Client client
}
