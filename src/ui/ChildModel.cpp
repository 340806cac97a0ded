#include "ui/ChildModel.h"

#include "ui/Node.h"

namespace ui {

ChildModel::ChildModel(Node *owner)
    : QAbstractListModel(owner)
    , m_owner(owner)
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Node *node = m_owner->child(index.row());
    switch (role) {
    case EntryRole:
        return QVariant::fromValue(node);
    case KindRole:
        return node->kind();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChildModel::roleNames() const
{
    return {{EntryRole, "entry"}, {KindRole, "kind"}};
}

void ChildModel::beginInsert(int row)
{
    beginInsertRows({}, row, row);
}

void ChildModel::endInsert()
{
    endInsertRows();
    emit countChanged();
}

void ChildModel::beginRemove(int row)
{
    beginRemoveRows({}, row, row);
}

void ChildModel::endRemove()
{
    endRemoveRows();
    emit countChanged();
}

} // namespace ui
