// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/MentionLink.h"

#include "home/Mentions.h"
#include "ui/Node.h"

namespace home {

// Answers whether text concerns the player by finding the Mentions of the given object's scene and
// asking it; without one the answer is false.
MentionLink::MentionLink(QObject *parent)
    : QObject(parent)
{}

bool MentionLink::matches(QObject *inScene, const QString &text) const
{
    auto *node = qobject_cast<ui::Node *>(inScene);
    // A component is no Node itself, so its parent is tried.
    if (!node && inScene)
        node = qobject_cast<ui::Node *>(inScene->parent());
    const Mentions *mentions = node ? Mentions::of(node) : nullptr;
    return mentions && mentions->matches(text);
}

} // namespace home
