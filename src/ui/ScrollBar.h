#pragma once

#include "ui/Node.h"

namespace ui {

// A vertical scroll bar; value 0 is the end at which the newest entries stand, 1 the oldest.
class ScrollBar : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneScrollBar)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged FINAL)

public:
    explicit ScrollBar(double value = 0, Visibility visibility = Visibility::Shown);

    double value() const { return m_value; }
    void setValue(double value);

signals:
    // Only for a real change: a view that the player scrolls writes its position back, so a
    // request for where the bar already stands has nothing to move.
    void valueChanged();

protected:
    void copyOwnState(const Node &other) override;

private:
    double m_value;
};

} // namespace ui
