// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick
import Jianghu

// Ink on rice paper: warm paper tones, black ink, a vermilion seal for the accent and gold for
// what is earned. The dark theme is the same paper at night: dark paper, light ink, a brighter
// seal. Every text colour reads at 4.5:1 or more on paper, card and cardAlt in both themes.
QtObject {
    id: theme

    // The player's text size and theme; the client sets it before the window loads. Without it
    // (a view loaded on its own) the light theme at the standard size.
    property Appearance appearance: null

    readonly property bool dark: theme.appearance?.dark ?? false
    readonly property real textScale: theme.appearance?.textScale ?? 1

    readonly property color background: theme.dark ? "#1c1815" : "#f4efe6"
    readonly property color paper: theme.background
    readonly property color card: theme.dark ? "#25201c" : "#fbf8f1"
    readonly property color cardAlt: theme.dark ? "#2f2924" : "#efe7d8"
    readonly property color ink: theme.dark ? "#ede5d8" : "#1f1a16"
    readonly property color inkMuted: theme.dark ? "#c4b8a8" : "#584e45"
    readonly property color inkFaint: theme.dark ? "#a89b8b" : "#6d6256"
    // Behind a log or chat line that names the player or one of their words.
    readonly property color mention: theme.dark ? "#3e3320" : "#f5e5bd"
    readonly property color line: theme.dark ? "#4a4038" : "#d9cdb9"
    readonly property color accent: theme.dark ? "#e8806c" : "#a8342a"
    // The accent pressed: deeper on paper, brighter at night.
    readonly property color accentDown: theme.dark ? "#f09a88" : "#8a2a22"
    readonly property color accentText: theme.dark ? "#1c1815" : "#fdf8f0"
    readonly property color gold: theme.dark ? "#d8b56e" : "#7d6128"
    // Blue ink: inner force, one's own side, water on the map.
    readonly property color indigo: theme.dark ? "#86a9cc" : "#3f6784"
    // Green ink: woods on the map.
    readonly property color jade: theme.dark ? "#98b884" : "#4d6b3d"
    readonly property color bar: theme.dark ? "#110e0c" : "#2a231e"
    readonly property color barText: theme.dark ? "#ede5d8" : "#f4efe6"
    readonly property color backdrop: theme.dark ? "#99000000" : "#99201a16"
    // Toasts stand out from the page: dark on light paper, light on dark.
    readonly property color toast: theme.dark ? "#ede5d8" : "#2a231e"
    readonly property color toastText: theme.dark ? "#1f1a16" : "#f4efe6"
    readonly property color toastTitle: theme.dark ? "#7d6128" : "#d2ad62"
    // The keyboard focus ring.
    readonly property color focus: theme.accent

    readonly property string serifFamily: "Noto Serif CJK SC"

    // Text sizes and control heights follow the player's text size.
    readonly property int fontSmall: theme.scaled(13)
    readonly property int fontBody: theme.scaled(15)
    readonly property int fontTitle: theme.scaled(18)
    readonly property int fontHeading: theme.scaled(24)
    readonly property int fontDisplay: theme.scaled(34)

    readonly property int spacingSmall: 4
    readonly property int spacing: 8
    readonly property int spacingLarge: 16
    readonly property int margin: 16
    readonly property int radius: 6
    readonly property int barHeight: Math.max(52, theme.touchTarget + theme.spacingSmall)
    // The smallest side of anything that takes a tap: it grows with the text, and a smaller
    // text size never shrinks it.
    readonly property int touchTarget: Math.round(48 * Math.max(1, theme.textScale))

    readonly property int toastDuration: 3000

    // A size at the standard text size, at the player's.
    function scaled(size: real): int {
        return Math.round(size * theme.textScale)
    }

    // How full a scene bar is drawn: its width over the full width, clamped to the track (the
    // scene keeps the exact width).
    function barFill(width: real, fullWidth: real): real {
        return fullWidth > 0 ? Math.max(0, Math.min(1, width / fullWidth)) : 0
    }
}
