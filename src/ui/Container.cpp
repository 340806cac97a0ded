// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Container.h"

#include "ui/Template.h"

namespace ui {

Container::Container(const QString &kind, Visibility visibility)
    : Node(kind, visibility)
{}

Node *Container::create(Template *entryTemplate)
{
    return addChild(entryTemplate->instantiate());
}

Node *Container::entryAt(int index, Template *entryTemplate)
{
    return index < childCount() ? child(index) : create(entryTemplate);
}

void Container::destroyChildren()
{
    Node::destroyChildRange(0, childCount());
}

void Container::destroyFirst(int count)
{
    Node::destroyChildRange(0, count);
}

void Container::keepFirst(int count)
{
    Node::destroyChildRange(count, childCount());
}

} // namespace ui
