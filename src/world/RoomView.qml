import QtQuick
import Jianghu

// Placeholder until this screen is drawn.
Item {
    required property Client client
    required property SceneNode page
}
