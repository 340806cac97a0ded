// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Node.h"

#include "ui/ChildModel.h"
#include "ui/FrameGate.h"

#include <QChildEvent>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QScopeGuard>

#include <algorithm>

namespace ui {

QList<Node::ActiveChanges *> Node::s_announcing;

Node::Node(const QString &kind, Visibility visibility)
    : m_kind(kind)
    , m_shown(visibility == Visibility::Shown)
{}

Node::~Node()
{
    // A handler destroyed this node while its change may still be announced: skip it there.
    for (ActiveChanges *changed : std::as_const(s_announcing))
        std::replace(changed->begin(), changed->end(), this, static_cast<Node *>(nullptr));
    if (m_heldBy)
        m_heldBy->forget(this);
    // A root that goes before its window: the gate has no scene left.
    if (m_gate && m_gate->m_root == this)
        m_gate->m_root = nullptr;
    // Leave the parent's rows while the children are still there for views to read.
    if (m_parent)
        m_parent->detach(this);
    // This node's own model goes next, so no view sees its rows vanish without a removal.
    delete std::exchange(m_model, nullptr);
    // Children go last and quietly: nobody watches their rows any more.
    const QList<Node *> children = std::exchange(m_children, {});
    for (Node *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
}

void Node::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    notifyDisplay();
    QPointer<Node> self(this);
    emit shownChanged();
    if (self)
        updateActive();
}

void Node::makeSceneRoot()
{
    m_sceneRoot = true;
    updateActive();
}

Node *Node::child(int index) const
{
    Node *found = index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
    // The scene owns its nodes. QML takes ownership only of what a method returns, so the mark
    // is set here, where a node is returned, rather than in every constructor: a map of 10,000
    // cells would otherwise make QML data for each cell, though only those on screen are drawn.
    if (found)
        QQmlEngine::setObjectOwnership(found, QQmlEngine::CppOwnership);
    return found;
}

void Node::destroy()
{
    // Leave the parent's rows while still whole, so views never see a half-destroyed entry.
    if (m_parent)
        m_parent->detach(this);
    delete this;
}

void Node::destroyChildRange(int first, int count)
{
    first = qMax(first, 0);
    count = qMin(count, childCount() - first);
    // Views see each row go while it is still whole; the count changes once, at the end.
    const ChildModel::CountBatch batch;
    for (int i = 0; i < count && first < childCount(); ++i)
        m_children.at(first)->destroy();
}

Node *Node::recycleFirstChild(const Node &state)
{
    if (m_children.isEmpty())
        return nullptr;
    Node *first = m_children.constFirst();
    // The node keeps its parent (and so its activity) throughout; only its row moves.
    if (m_model)
        m_model->beginRemove(0, 0);
    m_children.removeFirst();
    if (m_model)
        m_model->endRemove();
    first->copyStateFrom(state);
    const int row = int(m_children.size());
    if (m_model)
        m_model->beginInsert(row);
    m_children.append(first);
    if (m_model)
        m_model->endInsert();
    return first;
}

bool Node::sameShape(const Node &other) const
{
    if (m_children.size() != other.m_children.size())
        return false;
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (!m_children.at(i)->sameShape(*other.m_children.at(i)))
            return false;
    }
    return true;
}

Node *Node::findByKind(const QString &kind)
{
    if (m_kind == kind)
        return this;
    for (Node *child : std::as_const(m_children)) {
        if (Node *found = child->findByKind(kind))
            return found;
    }
    return nullptr;
}

void Node::copyStateFrom(const Node &other)
{
    copyOwnState(other);
    const int n = int(qMin(m_children.size(), other.m_children.size()));
    for (int i = 0; i < n; ++i)
        m_children.at(i)->copyStateFrom(*other.m_children.at(i));
}

void Node::childEvent(QChildEvent *event)
{
    if (event->added() || event->removed())
        m_found.clear();
    QObject::childEvent(event);
}

void Node::notifyDisplay()
{
    if (m_heldBy)
        return;
    // Most nodes are never drawn; those no view binds to have nobody to tell.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Node::displayChanged);
    if (!isSignalConnected(signal))
        return;
    const Node *top = this;
    while (top->m_parent)
        top = top->m_parent;
    if (m_displayHeld && top->m_gate && top->m_gate->isHolding())
        top->m_gate->hold(this);
    else
        emit displayChanged();
}

void Node::copyOwnState(const Node &other)
{
    setShown(other.m_shown);
}

ChildModel *Node::childModel()
{
    if (!m_model)
        m_model = new ChildModel(this);
    return m_model;
}

void Node::attach(Node *child)
{
    Q_ASSERT(child && child != this);
    if (child->m_parent)
        child->m_parent->detach(child);
    const int row = int(m_children.size());
    if (m_model)
        m_model->beginInsert(row);
    m_children.append(child);
    child->m_parent = this;
    child->setParent(this);
    if (m_model)
        m_model->endInsert();
    child->updateActive();
}

void Node::detach(Node *child)
{
    const int row = int(m_children.indexOf(child));
    if (row < 0)
        return;
    if (m_model)
        m_model->beginRemove(row, row);
    m_children.removeAt(row);
    child->m_parent = nullptr;
    if (m_model)
        m_model->endRemove();
}

void Node::updateActive()
{
    // Settle the whole subtree first, so a started() handler sees its children's real state;
    // then announce the changes, parents before children. The list is plain pointers (a
    // QPointer would cost every new node an allocation); the destructor clears what goes.
    ActiveChanges changed;
    collectActiveChanges(changed);
    if (changed.isEmpty())
        return;
    s_announcing.append(&changed);
    const auto done = qScopeGuard([&changed] { s_announcing.removeOne(&changed); });
    for (qsizetype i = 0; i < changed.size(); ++i) {
        Node *node = changed.at(i);
        if (!node)
            continue;
        node->notifyDisplay();
        emit node->activeInHierarchyChanged();
        // A handler may already have hidden or destroyed the node again.
        if (changed.at(i) && node->m_active && !node->m_started) {
            node->m_started = true;
            emit node->started();
        }
    }
}

void Node::collectActiveChanges(ActiveChanges &changed)
{
    const bool active = m_shown && (m_parent ? m_parent->m_active : m_sceneRoot);
    if (active == m_active)
        return;
    m_active = active;
    changed.append(this);
    for (Node *child : std::as_const(m_children))
        child->collectActiveChanges(changed);
}

} // namespace ui
