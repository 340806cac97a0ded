#pragma once

#include "ui/Button.h"
#include "ui/Node.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// For QML: follows one scene child of a node by position (for example a popup page's title label
// at 0 and close control at 2), so views bind to it without copying it. Reads null while there
// is no such child or the parent is gone.
class SceneChild : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Node *parentNode READ parentNode WRITE setParentNode NOTIFY parentNodeChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(ui::Node *node READ node NOTIFY nodeChanged)
    // The same child when it is a button, else null: a typed binding without a cast in QML.
    Q_PROPERTY(ui::Button *button READ button NOTIFY nodeChanged)

public:
    explicit SceneChild(QObject *parent = nullptr);

    ui::Node *parentNode() const { return m_parentNode; }
    void setParentNode(ui::Node *parentNode);
    int row() const { return m_row; }
    void setRow(int row);
    ui::Node *node() const { return m_node; }
    ui::Button *button() const { return qobject_cast<ui::Button *>(m_node.data()); }

signals:
    void parentNodeChanged();
    void rowChanged();
    void nodeChanged();

private:
    void update();

    QPointer<ui::Node> m_parentNode;
    int m_row = 0;
    QPointer<ui::Node> m_node;
};
