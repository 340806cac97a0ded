// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

#include <QStringList>

namespace ui {

// A drop-down with option texts and the index of the current one.
class Dropdown : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneDropdown)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(QStringList options READ options NOTIFY displayChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY displayChanged FINAL)

public:
    explicit Dropdown(const QStringList &options = {}, int currentIndex = 0,
                      Visibility visibility = Visibility::Shown);

    QStringList options() const { return m_options; }
    void setOptions(const QStringList &options);
    int currentIndex() const { return m_currentIndex; }
    // Stores the index as given, without checking it against the options; setOptions() in turn
    // leaves the index alone.
    void setCurrentIndex(int index);

signals:
    // For C++ listeners: emitted straight from the setter, while the displayChanged that the
    // properties use may be held until the next frame.
    void optionsChanged();
    void currentIndexChanged();

protected:
    // Lets a subclass pass its own kind; the public constructor delegates here with "dropdown".
    Dropdown(const QString &kind, const QStringList &options, int currentIndex,
             Visibility visibility);
    void copyOwnState(const Node &other) override;

private:
    QStringList m_options;
    // Has no initializer here, so each constructor must set it.
    int m_currentIndex;
};

} // namespace ui
