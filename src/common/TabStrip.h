// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QObject;
namespace ui {
class Node;
class Toggle;
} // namespace ui

// The tabs of a panel: the toggles of a tab strip node, and the one way to wire them to the
// panel's onTabToggled(value, index).
namespace TabStrip {

// Where the tabs sit below the strip node.
enum class Depth { Children, Subtree };

// Adds one toggle per caption to the strip, all in one group (owned by the strip), the first on.
void addTabs(ui::Node *strip, const QStringList &captions);

// The strip's toggles in scene order; none for a null strip.
QList<ui::Toggle *> toggles(const ui::Node *strip, Depth depth);

// The strip's toggles, each calling onToggled(value, its index) while context lives.
using Handler = std::function<void(bool value, int index)>;
QList<ui::Toggle *> wire(const ui::Node *strip, Depth depth, QObject *context, Handler onToggled);

} // namespace TabStrip
