// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace ui {

class Node;

// A factory for one kind of entry or page. Its prototype is an inactive instance whose displayed
// state can be edited; every new instance starts with the prototype's state, so a template
// "keeps" what was written into it until the next change.
class Template : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<Node *()>;

    Template(Factory factory, QObject *parent);
    ~Template() override;

    Node *prototype();
    // A new, unparented instance; the caller attaches it to the scene.
    Node *instantiate();

private:
    Factory m_factory;
    Node *m_prototype = nullptr;
};

} // namespace ui
