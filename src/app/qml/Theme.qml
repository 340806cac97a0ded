pragma Singleton
import QtQuick

QtObject {
    readonly property color background: "#f4efe6"
}
