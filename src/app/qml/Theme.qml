pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// Ink on rice paper: warm paper tones, black ink, a vermilion seal for the accent.
QtObject {
    readonly property color background: "#f4efe6"
    readonly property color paper: background
    readonly property color card: "#fbf8f1"
    readonly property color cardAlt: "#efe7d8"
    readonly property color ink: "#1f1a16"
    readonly property color inkMuted: "#6b6056"
    readonly property color inkFaint: "#a1958a"
    readonly property color line: "#d9cdb9"
    readonly property color accent: "#a8342a"
    readonly property color accentText: "#fdf8f0"
    readonly property color gold: "#a4823f"
    readonly property color bar: "#2a231e"
    readonly property color barText: "#f4efe6"
    readonly property color backdrop: "#99201a16"
    readonly property color toast: "#2a231e"
    readonly property color toastText: "#f4efe6"
    // The keyboard focus ring.
    readonly property color focus: accent

    readonly property string serifFamily: "Noto Serif CJK SC"

    readonly property int fontSmall: 13
    readonly property int fontBody: 15
    readonly property int fontTitle: 18
    readonly property int fontHeading: 24

    readonly property int spacingSmall: 4
    readonly property int spacing: 8
    readonly property int spacingLarge: 16
    readonly property int margin: 16
    readonly property int radius: 6
    readonly property int barHeight: 52
    readonly property int touchTarget: 44

    readonly property int toastDuration: 3000

    // How full a scene bar is drawn: its width over the full width, clamped to the track (the
    // scene keeps the exact width).
    function barFill(width: real, fullWidth: real): real {
        return fullWidth > 0 ? Math.max(0, Math.min(1, width / fullWidth)) : 0
    }
}
