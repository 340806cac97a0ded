// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/ToggleGroup.h"

namespace ui {

// How a toggle starts.
enum class ToggleState { Off, On };

// An on/off control, optionally one of a group in which at most one is on.
class Toggle : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneToggle)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY displayChanged FINAL)
    Q_PROPERTY(ui::Label *label READ label CONSTANT FINAL)

public:
    explicit Toggle(const QString &caption = {}, ToggleState state = ToggleState::Off,
                    Visibility visibility = Visibility::Shown);
    ~Toggle() override;

    Label *label() const { return m_label; }
    bool isOn() const { return m_isOn; }
    // Switching on inside a group first switches the group's current toggle off.
    void setIsOn(bool on);

    ToggleGroup *group() const { return m_group; }
    void setGroup(ToggleGroup *group);

    // A tap flips the toggle; in a group, tapping the toggle that is on changes nothing.
    Q_INVOKABLE void tap();

signals:
    void isOnChanged();
    // The change handler: runs with the new state after every change.
    void toggled(bool value);

protected:
    void copyOwnState(const Node &other) override;

private:
    friend class ToggleGroup;
    void applyState(bool on);

    Label *m_label;
    bool m_isOn;
    // Groups may be deleted before their toggles.
    QPointer<ToggleGroup> m_group;
};

} // namespace ui
