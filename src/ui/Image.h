// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

// A bar or picture whose horizontal size the game sets. The model keeps the exact width, also
// when it is negative or wider than the bar's track; QML clamps only what it draws.
class Image : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneImage)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY displayChanged FINAL)

public:
    explicit Image(float width = 0, Visibility visibility = Visibility::Shown);

    float width() const { return m_width; }
    void setWidth(float width);

signals:
    void widthChanged();

protected:
    void copyOwnState(const Node &other) override;

private:
    float m_width;
};

} // namespace ui
