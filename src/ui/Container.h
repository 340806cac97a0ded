// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

class Template;

// A node whose children are entries created from templates, kept in creation order.
class Container : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneContainer)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString hiddenNote READ hiddenNote NOTIFY displayChanged FINAL)

public:
    explicit Container(const QString &kind = QStringLiteral("container"),
                       Visibility visibility = Visibility::Shown);

    // Creates one entry from the template as the last child.
    Node *create(Template *entryTemplate);
    template <class T> T *create(Template *entryTemplate)
    {
        return qobject_cast<T *>(create(entryTemplate));
    }
    // Creates one entry from the template as the last child, keeping at most limit children.
    // At the limit the oldest entry, when it came from the same template and has its shape,
    // becomes the newest with the template's state (a ring: nothing destroyed, nothing made);
    // state its component keeps outside the nodes is the caller's to reset. Otherwise the
    // oldest are destroyed one by one, as destroyFirst does.
    Node *createWithin(Template *entryTemplate, int limit);
    template <class T> T *createWithin(Template *entryTemplate, int limit)
    {
        return qobject_cast<T *>(createWithin(entryTemplate, limit));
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

    // A bound on the entries a server can make this container hold (0: none). Callers that fill
    // it from server data check full() and count what they leave out with leaveOut().
    int capacity() const { return m_capacity; }
    void setCapacity(int capacity) { m_capacity = capacity; }
    bool full() const { return m_capacity > 0 && childCount() >= m_capacity; }
    void leaveOut(int count = 1);
    // For lists the server sends whole each time: the entries its latest one left out.
    void setLeftOut(int count) { setHiddenCount(qMax(0, count)); }
    // Entries left out since the container was last emptied, and the note that says so.
    int hiddenCount() const { return m_hiddenCount; }
    QString hiddenNote() const;

signals:
    void hiddenCountChanged();

private:
    void setHiddenCount(int count);

    int m_capacity = 0;
    int m_hiddenCount = 0;
};

} // namespace ui
