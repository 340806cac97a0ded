/*
 * Keeps m_node equal to the child at m_row of the parent. Changes of parent, row or the parent's
 * child model all lead to update(), which looks the child up again and signals only if it differs:
 * with row 2, an insertion at 0 shifts another child into place.
 */
#include "app/SceneChild.h"

#include "ui/ChildModel.h"

SceneChild::SceneChild(QObject *parent)
    : QObject(parent)
{}

void SceneChild::setParentNode(ui::Node *parentNode)
{
    if (m_parentNode == parentNode)
        return;
    if (m_parentNode) {
        disconnect(m_parentNode, nullptr, this, nullptr);
        disconnect(m_parentNode->childModel(), nullptr, this, nullptr);
    }
    m_parentNode = parentNode;
    if (parentNode) {
        ui::ChildModel *model = parentNode->childModel();
        connect(model, &QAbstractItemModel::rowsInserted, this, &SceneChild::update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &SceneChild::update);
        connect(model, &QAbstractItemModel::modelReset, this, &SceneChild::update);
        connect(parentNode, &QObject::destroyed, this, &SceneChild::update);
    }
    emit parentNodeChanged();
    update();
}

void SceneChild::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit rowChanged();
    update();
}

void SceneChild::update()
{
    ui::Node *found = m_parentNode ? m_parentNode->child(m_row) : nullptr;
    if (m_node == found)
        return;
    if (m_node)
        disconnect(m_node, &QObject::destroyed, this, nullptr);
    m_node = found;
    // A destroyed child already reads as null, so update() could see no difference and stay
    // silent; this connection still tells the bindings.
    if (found)
        connect(found, &QObject::destroyed, this, &SceneChild::nodeChanged);
    emit nodeChanged();
}
