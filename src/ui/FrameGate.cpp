// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrameGate.h"

#include "ui/Node.h"

#include <QQuickWindow>

namespace ui {

FrameGate::FrameGate(QQuickWindow *window, Node *root)
    : QQuickItem(window->contentItem())
    , m_window(window)
    , m_root(root)
{
    if (FrameGate *before = std::exchange(root->m_gate, this))
        before->release();
    // A hidden window draws no frame to wait for.
    connect(window, &QWindow::visibleChanged, this, [this] {
        if (!m_window->isVisible())
            release();
    });
}

FrameGate::~FrameGate()
{
    // The window and its views are going: what is held has nobody left to tell.
    for (Node *node : std::as_const(m_held)) {
        if (node) {
            node->m_heldAt = -1;
            node->m_heldBy = nullptr;
        }
    }
    if (m_root && m_root->m_gate == this)
        m_root->m_gate = nullptr;
}

bool FrameGate::isHolding() const
{
    return m_window->isVisible();
}

void FrameGate::hold(Node *node)
{
    if (m_held.isEmpty())
        polish();
    node->m_heldAt = int(m_held.size());
    node->m_heldBy = this;
    m_held.append(node);
}

void FrameGate::forget(Node *node)
{
    const qsizetype at = node->m_heldAt;
    node->m_heldAt = -1;
    node->m_heldBy = nullptr;
    if (at < m_releasing.size() && m_releasing.at(at) == node) {
        m_releasing[at] = nullptr;
    } else if (at < m_held.size() && m_held.at(at) == node) {
        // The last one takes its place: a window that draws nothing for long (minimised) holds
        // no more than the nodes alive, however many come and go meanwhile.
        Node *last = m_held.takeLast();
        if (last != node) {
            m_held[at] = last;
            last->m_heldAt = int(at);
        }
    }
}

void FrameGate::release()
{
    if (!m_releasing.isEmpty())
        return;
    // Every node's state is final by now, so the order does not matter; a handler that changes a
    // node again holds it in the new list, and the polish it asks for runs within this frame.
    m_releasing.swap(m_held);
    for (qsizetype i = 0; i < m_releasing.size(); ++i) {
        Node *node = m_releasing.at(i);
        if (!node)
            continue;
        node->m_heldAt = -1;
        node->m_heldBy = nullptr;
        emit node->displayChanged();
    }
    m_releasing.clear();
}

void FrameGate::updatePolish()
{
    release();
}

} // namespace ui
