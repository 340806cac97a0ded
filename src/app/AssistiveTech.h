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

public:
    explicit AssistiveTech(QObject *parent = nullptr);
    ~AssistiveTech() override;

    bool active() const { return m_active; }

signals:
    void activeChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_active = false;
};
