// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// For QML: whether assistive technology (a screen reader) is reading the window. Content that
// another page covers stays drawn for the eye but leaves the accessible tree while it is.
class AssistiveTech : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // Whether views build the accessible names that change with the game (a bar's numbers, an
    // exit, a chat sender): while assistive technology is active, so that nobody else pays for
    // them with every message, or always where told to.
    Q_PROPERTY(bool naming READ naming NOTIFY namingChanged)

public:
    explicit AssistiveTech(QObject *parent = nullptr);
    ~AssistiveTech() override;

    bool active() const { return m_active; }
    bool naming() const { return m_active || m_alwaysNaming; }

    // Names are built without assistive technology too (tests find controls by the names a
    // screen reader hears).
    void setAlwaysNaming(bool always);

signals:
    void activeChanged();
    void namingChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_active = false;
    bool m_alwaysNaming = false;
};
