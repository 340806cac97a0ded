// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace core {
struct DeploymentSettings;
}

// The real-name page: has the identity service check a name against an ID-card number and
// records the pass of an adult.
class RealNameCheck : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the real-name page template")
    Q_PROPERTY(ui::Label *note MEMBER note CONSTANT)
    Q_PROPERTY(ui::InputField *nameField MEMBER nameField CONSTANT)
    Q_PROPERTY(ui::InputField *idCardField MEMBER idCardField CONSTANT)
    Q_PROPERTY(ui::Button *confirmButton MEMBER confirmButton CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    RealNameCheck(ui::Node *page, const core::Seams &seams);

    ui::Label *note = nullptr;
    ui::InputField *nameField = nullptr;
    ui::InputField *idCardField = nullptr;
    ui::Button *confirmButton = nullptr;

    Q_INVOKABLE void verify();

    bool busy() const { return m_requests > 0; }

    // Birth years after this one are refused.
    static constexpr int LastAdultBirthYear = 2004;

signals:
    void busyChanged();

private:
    void handleAnswer(const std::optional<QByteArray> &body);

    core::Seams m_seams;
    int m_requests = 0;
};
