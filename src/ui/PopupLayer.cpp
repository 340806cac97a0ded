// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PopupLayer.h"

#include "ui/Template.h"

namespace ui {

// Stacks popup pages as scene children in the order they open, so the last child is the page on
// top.
PopupLayer::PopupLayer()
    : Node(QStringLiteral("popups"))
{}

Node *PopupLayer::open(Template *pageTemplate)
{
    return addChild(pageTemplate->instantiate());
}

Node *PopupLayer::top() const
{
    return sceneChildren().isEmpty() ? nullptr : sceneChildren().last();
}

void PopupLayer::close(Node *page)
{
    // A null page, or one that stands under another parent, is left alone.
    if (page && page->sceneParent() == this)
        page->destroy();
}

} // namespace ui
