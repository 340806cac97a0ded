// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Container.h"

#include "ui/Template.h"

#include <climits>

namespace ui {

// Manages a node's children as a bounded or refillable list of template entries, and separately
// counts the entries left out, which feeds the note shown to the player.
Container::Container(const QString &kind, Visibility visibility)
    : Node(kind, visibility)
{}

Node *Container::create(Template *entryTemplate)
{
    return addChild(entryTemplate->instantiate());
}

Node *Container::createWithin(Template *entryTemplate, int limit)
{
    // How many must go so that one more fits. With limit 3, two children give 0 and a plain
    // create, three give 1, and five give 3: two are destroyed, then the oldest left is recycled
    // or destroyed. A limit below 1 counts as 1.
    const int excess = childCount() - qMax(limit, 1) + 1;
    if (excess <= 0)
        return create(entryTemplate);
    // All but the oldest one that makes room go as before; that one may come back as the newest.
    if (excess > 1)
        destroyFirst(excess - 1);
    const Node *oldest = sceneChildren().constFirst();
    const Node *state = entryTemplate->prototype();
    if (oldest->origin() == entryTemplate && oldest->sameShape(*state))
        return recycleFirstChild(*state);
    destroyFirst(1);
    return create(entryTemplate);
}

Node *Container::entryAt(int index, Template *entryTemplate)
{
    // An index past the end still adds just one entry: with two entries, index 5 returns the
    // third. Refills therefore go upwards from 0.
    return index < childCount() ? child(index) : create(entryTemplate);
}

void Container::destroyChildren()
{
    Node::destroyChildRange(0, childCount());
    // Only a full clearing resets this count; destroyFirst() and keepFirst() leave it alone.
    setHiddenCount(0);
}

void Container::destroyFirst(int count)
{
    Node::destroyChildRange(0, count);
}

void Container::keepFirst(int count)
{
    Node::destroyChildRange(count, childCount());
}

void Container::leaveOut(int count)
{
    // Adds in 64 bits and stops at INT_MAX, so the sum cannot overflow.
    if (count > 0)
        setHiddenCount(int(qMin<qint64>(qint64(m_hiddenCount) + count, INT_MAX)));
}

QString Container::hiddenNote() const
{
    return m_hiddenCount > 0 ? QStringLiteral("还有 %1 项未显示").arg(m_hiddenCount) : QString();
}

void Container::setHiddenCount(int count)
{
    if (count == m_hiddenCount)
        return;
    m_hiddenCount = count;
    notifyDisplay();
    emit hiddenCountChanged();
}

} // namespace ui
