// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

// A vertical scroll bar; value 0 is the end at which the newest entries stand, 1 the oldest.
class ScrollBar : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneScrollBar)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY displayChanged FINAL)
    // Held, the view stays where it is even at the newest end: new entries wait below it.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY displayChanged FINAL)

public:
    explicit ScrollBar(double value = 0, Visibility visibility = Visibility::Shown);

    double value() const { return m_value; }
    void setValue(double value);
    bool held() const { return m_held; }
    void setHeld(bool held);

signals:
    // Only for a real change: a view that the player scrolls writes its position back, so a
    // request for where the bar already stands has nothing to move.
    void valueChanged();
    void heldChanged();

protected:
    void copyOwnState(const Node &other) override;

private:
    double m_value;
    bool m_held = false;
};

} // namespace ui
