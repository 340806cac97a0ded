// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick

// One page, made the first time it shows, so that pages nobody opened cost nothing at start-up.
// A kept page stays made (and hidden, so assistive technology does not see it) after it hides:
// showing it again is instant and keeps its scroll position. A page that is not kept goes when it
// hides, for views of scene nodes that are destroyed for good.
//
// The page is either given inline, or as its file (`source`) with its initial `properties`: a page
// given by file has its types resolved (and their imports loaded) only when it first shows, which
// keeps large views out of the window's start-up.
Item {
    id: slot
    // Whether the page is on screen now.
    property bool showing: false
    property bool keep: true
    // The page; it fills the slot.
    default property alias page: maker.delegate
    property url source
    // Read when the page is made.
    property var properties: ({})

    // The page given by file, once made; null otherwise.
    readonly property QtObject item: loader.item
    // The page given inline, once made; null otherwise.
    readonly property Item inlineItem: maker.count > 0 ? maker.itemAt(0) : null

    property bool shownOnce: false
    readonly property bool byFile: String(slot.source) !== ""
    readonly property bool made: slot.showing || (slot.keep && slot.shownOnce)

    visible: slot.showing
    onShowingChanged: slot.remember()
    onMadeChanged: slot.load()
    Component.onCompleted: {
        slot.remember();
        slot.load();
    }

    function remember() {
        if (slot.showing)
            slot.shownOnce = true;
    }

    function load() {
        if (!slot.byFile)
            return;
        if (!slot.made)
            loader.source = "";
        else if (loader.status === Loader.Null)
            loader.setSource(slot.source, slot.properties);
    }

    Repeater {
        id: maker
        model: !slot.byFile && slot.made ? 1 : 0
        onItemAdded: (index, item) => item.anchors.fill = slot
    }

    Loader {
        id: loader
        anchors.fill: parent
    }
}
