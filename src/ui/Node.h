// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVarLengthArray>
#include <QtQml/qqmlregistration.h>

#include "ui/ChildModel.h"

namespace ui {

// One object of the retained scene. The game logic shows and hides nodes; QML only draws them.
// A node is active in the hierarchy when it and all its scene ancestors are shown and the top
// ancestor is a scene root. Template prototypes never have a scene root, so they never start.
// Whether a node starts shown; spelled out where a node starts hidden.
enum class Visibility { Shown, Hidden };

class FrameGate;
class Template;

class Node : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneNode)
    QML_UNCREATABLE("Scene nodes are built in C++")
    // Views hear of a change through displayChanged (at most once a frame, see FrameGate);
    // C++ listens to the change signals, which always come at once.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool activeInHierarchy READ activeInHierarchy NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)
    Q_PROPERTY(ui::ChildModel *entries READ childModel CONSTANT FINAL)

public:
    explicit Node(const QString &kind = {}, Visibility visibility = Visibility::Shown);
    ~Node() override;

    QString kind() const { return m_kind; }

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    bool activeInHierarchy() const { return m_active; }
    bool hasStarted() const { return m_started; }

    // Makes this node the top of a live scene: it becomes active (and starts) when shown.
    void makeSceneRoot();

    Node *sceneParent() const { return m_parent; }
    const QList<Node *> &sceneChildren() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Q_INVOKABLE ui::Node *child(int index) const;

    // Appends child as the last scene child and takes ownership of it.
    template <class T> T *addChild(T *child)
    {
        attach(child);
        return child;
    }

    // Removes the node from the scene and deletes it; QPointers to it read empty afterwards.
    Q_INVOKABLE void destroy();
    // Destroys count children from first on (as many as there are); the count changes once.
    void destroyChildRange(int first, int count);
    // Takes the first child out of the rows, gives it state's displayed state and appends it
    // again as the last child: views see the oldest row go and a new one come, as when it is
    // destroyed and another made, but no node is deleted or built. Returns it (null if none).
    Node *recycleFirstChild(const Node &state);
    // Whether this subtree has the same number of children at every level as other's.
    bool sameShape(const Node &other) const;

    // The template this node was made from; null for a node built directly.
    Template *origin() const { return m_origin; }

    // The first direct child that is a T. Found once and remembered until a child comes or
    // goes: the dispatcher asks a page for the same component with every message.
    template <class T> T *component() const
    {
        const QMetaObject *type = &T::staticMetaObject;
        for (const Found &found : m_found) {
            if (found.type == type)
                return static_cast<T *>(found.object);
        }
        T *object = findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
        m_found.append({type, object});
        return object;
    }
    // The first node of the given kind in this subtree (depth first, this node included).
    Node *findByKind(const QString &kind);

    // Copies the displayed state (shown flag, texts, values) of other and of its children onto
    // this node and its children; used when a template is instantiated.
    void copyStateFrom(const Node &other);

    ChildModel *childModel();

signals:
    void shownChanged();
    void activeInHierarchyChanged();
    // Fires once, the first time the node becomes active in the hierarchy.
    void started();
    // Something this node draws changed: the notifier of every property for views.
    void displayChanged();

protected:
    // Tells views that a drawn property changed: at once, or at the next frame of the window.
    void notifyDisplay();
    // Whether notifyDisplay may wait for the frame (the default); not for state a view edits.
    void setDisplayHeld(bool held) { m_displayHeld = held; }
    virtual void copyOwnState(const Node &other);
    void childEvent(QChildEvent *event) override;

private:
    struct Found
    {
        const QMetaObject *type;
        QObject *object;
    };

    void attach(Node *child);
    void detach(Node *child);
    // The nodes whose activity changed, parents first; a node destroyed meanwhile reads null.
    using ActiveChanges = QVarLengthArray<Node *, 8>;

    void updateActive();
    void collectActiveChanges(ActiveChanges &changed);

    friend class Template;
    friend class FrameGate;

    QString m_kind;
    Template *m_origin = nullptr;
    bool m_shown;
    bool m_active = false;
    bool m_started = false;
    bool m_sceneRoot = false;
    bool m_displayHeld = true;
    Node *m_parent = nullptr;
    QList<Node *> m_children;
    ChildModel *m_model = nullptr;
    mutable QList<Found> m_found;
    // The gate of a scene root (see FrameGate), and the one holding this node's displayChanged,
    // at m_heldAt (-1: none holds it).
    FrameGate *m_gate = nullptr;
    FrameGate *m_heldBy = nullptr;
    int m_heldAt = -1;

    // The change lists being announced (nested when a handler shows or hides nodes in turn).
    static QList<ActiveChanges *> s_announcing;
};

} // namespace ui
