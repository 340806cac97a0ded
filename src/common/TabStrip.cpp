// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TabStrip.h"

#include "ui/Node.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace TabStrip {

namespace {

// Depth-first walk that appends a toggle before visiting its descendants, so the list, and every
// index wire() hands out, follows scene order. With Depth::Subtree a toggle nested inside another
// toggle counts as well.
void collect(const ui::Node *node, Depth depth, QList<ui::Toggle *> &out)
{
    for (ui::Node *child : node->sceneChildren()) {
        if (auto *toggle = qobject_cast<ui::Toggle *>(child))
            out.append(toggle);
        if (depth == Depth::Subtree)
            collect(child, depth, out);
    }
}

} // namespace

void addTabs(ui::Node *strip, const QStringList &captions)
{
    auto *group = new ui::ToggleGroup(strip);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const auto state = i == 0 ? ui::ToggleState::On : ui::ToggleState::Off;
        strip->addChild(new ui::Toggle(captions.at(i), state))->setGroup(group);
    }
}

QList<ui::Toggle *> toggles(const ui::Node *strip, Depth depth)
{
    QList<ui::Toggle *> found;
    if (strip)
        collect(strip, depth, found);
    return found;
}

QList<ui::Toggle *> wire(const ui::Node *strip, Depth depth, QObject *context, Handler onToggled)
{
    // The list is a snapshot: toggles added to the strip later are not connected, and each index
    // stays as it was here. A second call on the same strip connects again, so each change would
    // then reach both handlers.
    const QList<ui::Toggle *> found = toggles(strip, depth);
    for (int i = 0; i < found.size(); ++i) {
        QObject::connect(found.at(i), &ui::Toggle::toggled, context,
                         [onToggled, i](bool value) { onToggled(value, i); });
    }
    return found;
}

} // namespace TabStrip
