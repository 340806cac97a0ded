// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Template.h"

#include "ui/Node.h"

namespace ui {

// Makes nodes from a factory and copies the prototype's displayed state onto each new one,
// provided prototype() was called before; the prototype is built on that first call and deleted
// with the template.
Template::Template(Factory factory, QObject *parent)
    : QObject(parent)
    , m_factory(std::move(factory))
{}

Template::~Template()
{
    delete m_prototype;
}

Node *Template::prototype()
{
    if (!m_prototype)
        m_prototype = m_factory();
    return m_prototype;
}

Node *Template::instantiate()
{
    Node *node = m_factory();
    node->m_origin = this;
    if (m_prototype)
        node->copyStateFrom(*m_prototype);
    return node;
}

} // namespace ui
