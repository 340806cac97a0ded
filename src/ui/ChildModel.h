#pragma once

#include <QAbstractListModel>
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
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { EntryRole = Qt::UserRole + 1, KindRole };

    explicit ChildModel(Node *owner);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const;

    void beginInsert(int row);
    void endInsert();
    void beginRemove(int row);
    void endRemove();

signals:
    void countChanged();

private:
    Node *m_owner;
};

} // namespace ui
