// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

class Template;

// The open popup pages, top last. QML draws one page per child, above everything else.
class PopupLayer : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenePopupLayer)
    QML_UNCREATABLE("Scene nodes are built in C++")

public:
    PopupLayer();

    // Opens a new page from the template over everything shown and returns it.
    Node *open(Template *pageTemplate);
    // The page on top of all others; null while none is open.
    Node *top() const;
    // Removes the page; it counts as closed from here on.
    Q_INVOKABLE void close(ui::Node *page);
};

} // namespace ui
