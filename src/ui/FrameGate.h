// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QQuickItem>

namespace ui {

class Node;

// Holds the display notifications (Node::displayChanged) of a scene's nodes while the window
// that draws the scene is shown, and lets them through in the window's next polish phase, before
// the frame is synchronised: views rebind at most once a frame and never between two halves of
// a message. The window polishes until no item asks for it any more, so whatever the released
// bindings change is laid out within the same frame. C++ change signals are never held; a
// scene without a gate (headless) tells its views at once.
class FrameGate : public QQuickItem
{
    Q_OBJECT

public:
    // An invisible item of no size in window's content item, gating root's scene.
    FrameGate(QQuickWindow *window, Node *root);
    ~FrameGate() override;

    // Whether notifications wait for the frame: while the window is shown.
    bool isHolding() const;
    // Holds node's notification until the frame (once however often it changes meanwhile).
    void hold(Node *node);
    // Forgets a held node that is being destroyed.
    void forget(Node *node);
    // How many nodes' notifications wait for the next frame.
    qsizetype heldCount() const { return m_held.size(); }
    // Lets every held notification through now.
    void release();

protected:
    void updatePolish() override;

private:
    friend class Node;

    QQuickWindow *m_window;
    Node *m_root;
    QList<Node *> m_held;
    // What release() is going through; a node destroyed meanwhile is taken off it.
    QList<Node *> m_releasing;
};

} // namespace ui
