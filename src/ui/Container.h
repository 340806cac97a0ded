// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

class Template;

// A node whose children are entries created from templates, kept in creation order.
class Container : public Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneContainer)
    QML_UNCREATABLE("Scene nodes are built in C++")

public:
    explicit Container(const QString &kind = QStringLiteral("container"),
                       Visibility visibility = Visibility::Shown);

    // Creates one entry from the template as the last child.
    Node *create(Template *entryTemplate);
    template <class T> T *create(Template *entryTemplate)
    {
        return qobject_cast<T *>(create(entryTemplate));
    }
    // For a refill in place: the entry at index, or a new last one from the template when there
    // are no more than index entries yet.
    Node *entryAt(int index, Template *entryTemplate);
    // Each of these changes the count once, however many entries go.
    void destroyChildren();
    // Removes the first count children (all of them when there are fewer).
    void destroyFirst(int count);
    // Removes every child after the first count.
    void keepFirst(int count);
};

} // namespace ui
