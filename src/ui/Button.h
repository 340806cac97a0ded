// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Label.h"
#include "ui/Node.h"

#include <functional>

namespace ui {

// Whether a button carries a caption label of its own.
enum class ButtonLabel { Caption, None };

// A tappable control. Its own action (set by the template that built it) runs first, then the
// actions added at run time, in the order they were added.
class Button : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneButton)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(ui::Label *label READ label CONSTANT FINAL)

public:
    using Action = std::function<void()>;

    // A captioned button gets a label as its first child; a bare one draws its own content
    // (a row of labels, say).
    explicit Button(const QString &caption = {}, Visibility visibility = Visibility::Shown);
    explicit Button(ButtonLabel label, Visibility visibility = Visibility::Shown);

    Label *label() const { return m_label; }
    void setAction(Action action) { m_own = std::move(action); }
    void addAction(Action action) { m_added.append(std::move(action)); }

    Q_INVOKABLE void tap();

signals:
    void tapped();

private:
    Label *m_label = nullptr;
    Action m_own;
    QList<Action> m_added;
};

} // namespace ui
