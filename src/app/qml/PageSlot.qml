pragma ComponentBehavior: Bound
import QtQuick

// One page, made the first time it shows, so that pages nobody opened cost nothing at start-up.
// A kept page stays made (and hidden, so assistive technology does not see it) after it hides:
// showing it again is instant and keeps its scroll position. A page that is not kept goes when it
// hides, for views of scene nodes that are destroyed for good.
Item {
    id: slot
    // Whether the page is on screen now.
    property bool showing: false
    property bool keep: true
    // The page; it fills the slot.
    default property alias page: maker.delegate

    property bool shownOnce: false

    visible: slot.showing
    onShowingChanged: slot.remember()
    Component.onCompleted: slot.remember()

    function remember() {
        if (slot.showing)
            slot.shownOnce = true;
    }

    Repeater {
        id: maker
        model: slot.showing || (slot.keep && slot.shownOnce) ? 1 : 0
        onItemAdded: (index, item) => item.anchors.fill = slot
    }
}
