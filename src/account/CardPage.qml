import QtQuick
import Jianghu

// Placeholder until the real-name page is drawn.
Item {
    required property Client client
    required property SceneNode page
}
