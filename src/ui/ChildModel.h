// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Node;

// The scene children of one node as a list model (role "entry"), so QML views insert and remove
// delegates row by row instead of rebuilding on every change.
class ChildModel : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneChildModel)
    QML_UNCREATABLE("Owned by a scene node")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    // component: the row node's own component (its first), for a delegate that draws it.
    enum Roles { EntryRole = Qt::UserRole + 1, KindRole, ComponentRole };

    // Holds back countChanged while one lives: a model whose count changed notifies once, when
    // the outermost batch ends, so count bindings run once per message rather than once per row.
    class CountBatch
    {
    public:
        CountBatch();
        ~CountBatch();
        CountBatch(const CountBatch &) = delete;
        CountBatch &operator=(const CountBatch &) = delete;
    };

    explicit ChildModel(Node *owner);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const;

    void beginInsert(int row);
    void endInsert();
    void beginRemove(int first, int last);
    void endRemove();

signals:
    void countChanged();

private:
    void countMayHaveChanged();
    void announceCount();

    Node *m_owner;
    int m_announced;
    bool m_pending = false;

    static int s_batchDepth;
    static QList<QPointer<ChildModel>> s_pending;
};

} // namespace ui
