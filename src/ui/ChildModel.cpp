// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChildModel.h"

#include "ui/Component.h"
#include "ui/Node.h"

namespace ui {

// Presents a node's children to QML as a flat list, announcing row changes at once while
// countChanged can wait. After each insert or remove, countMayHaveChanged() either announces
// directly or, while a CountBatch lives, queues the model; the outermost batch's destructor drains
// the queue. Depth and queue are static, so one batch covers the models of all nodes.
int ChildModel::s_batchDepth = 0;
// A queued model may be destroyed before the batch ends; its QPointer then reads null and is
// skipped.
QList<QPointer<ChildModel>> ChildModel::s_pending;

ChildModel::CountBatch::CountBatch()
{
    ++s_batchDepth;
}

ChildModel::CountBatch::~CountBatch()
{
    if (--s_batchDepth > 0)
        return;
    // A notification may start another burst; it is announced in this same loop.
    ++s_batchDepth;
    // Goes by index and reads size() anew each round, because handlers can append models. With the
    // depth held at 1, a batch inside a handler goes to 2 and back to 1 and leaves the draining to
    // this loop.
    for (qsizetype i = 0; i < s_pending.size(); ++i) {
        if (ChildModel *model = s_pending.at(i))
            model->announceCount();
    }
    s_pending.clear();
    --s_batchDepth;
}

ChildModel::ChildModel(Node *owner)
    : QAbstractListModel(owner)
    , m_owner(owner)
    , m_announced(owner->childCount())
{}

int ChildModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_owner->childCount();
}

int ChildModel::count() const
{
    return m_owner->childCount();
}

QVariant ChildModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid and out-of-range rows, so child() is asked only for rows that exist.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Node *node = m_owner->child(index.row());
    switch (role) {
    case EntryRole:
        return QVariant::fromValue(node);
    case KindRole:
        return node->kind();
    case ComponentRole:
        return QVariant::fromValue<QObject *>(node->component<Component>());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChildModel::roleNames() const
{
    return {{EntryRole, "entry"}, {KindRole, "kind"}, {ComponentRole, "component"}};
}

void ChildModel::beginInsert(int row)
{
    beginInsertRows({}, row, row);
}

void ChildModel::endInsert()
{
    endInsertRows();
    countMayHaveChanged();
}

void ChildModel::beginRemove(int first, int last)
{
    beginRemoveRows({}, first, last);
}

void ChildModel::endRemove()
{
    endRemoveRows();
    countMayHaveChanged();
}

void ChildModel::countMayHaveChanged()
{
    if (s_batchDepth == 0) {
        announceCount();
        return;
    }
    if (!m_pending) {
        m_pending = true;
        s_pending.append(this);
    }
}

void ChildModel::announceCount()
{
    // Cleared before the signal, so a handler that changes the count again can queue this model
    // once more.
    m_pending = false;
    const int now = count();
    // Compares with the last announced count: 5 to 6 and back to 5 within one batch emits nothing.
    if (now == m_announced)
        return;
    m_announced = now;
    emit countChanged();
}

} // namespace ui
