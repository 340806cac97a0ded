import QtQuick
import Jianghu

// Placeholder until the account screens are drawn.
Item {
    required property Client client
    required property SceneNode node
}
