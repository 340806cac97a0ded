pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// The forum page closes itself as soon as it shows; while it is up it is a frame with its title.
PopupFrame {
    contentHeight: 0
}
