// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

#include <QObject>

namespace ui {

// Base of the game components: a QObject child of the scene node it sits on, found again with
// node->component<T>().
class Component : public QObject
{
    Q_OBJECT

public:
    explicit Component(Node *node)
        : QObject(node)
    {}

    Node *node() const { return static_cast<Node *>(parent()); }
};

} // namespace ui
