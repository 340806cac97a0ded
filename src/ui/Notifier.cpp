#include "ui/Notifier.h"

namespace ui {

namespace {
// Toasts beyond this are dropped from the screen (oldest first), never from launched().
constexpr int MaxVisible = 4;
} // namespace

Notifier::Notifier(QObject *parent)
    : QAbstractListModel(parent)
{}

void Notifier::launch(const QString &title, const QString &text)
{
    m_launched.append({title, text});
    if (m_visible.size() >= MaxVisible)
        dismiss(0);
    const int row = int(m_visible.size());
    beginInsertRows({}, row, row);
    m_visible.append({title, text});
    endInsertRows();
}

void Notifier::dismiss(int row)
{
    if (row < 0 || row >= m_visible.size())
        return;
    beginRemoveRows({}, row, row);
    m_visible.removeAt(row);
    endRemoveRows();
}

int Notifier::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant Notifier::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Notification &n = m_visible.at(index.row());
    switch (role) {
    case TitleRole:
        return n.title;
    case TextRole:
        return n.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> Notifier::roleNames() const
{
    return {{TitleRole, "title"}, {TextRole, "text"}};
}

} // namespace ui
