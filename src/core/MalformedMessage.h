// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

namespace core {

// Thrown by the message readers at the first fault of a payload; the dispatcher catches it
// around one message, so what was applied before stays and the next message is handled.
class MalformedMessage : public std::exception
{
public:
    explicit MalformedMessage(QString reason)
        : m_reason(std::move(reason))
        , m_what(m_reason.toUtf8())
    {}

    const QString &reason() const { return m_reason; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_reason;
    QByteArray m_what;
};

} // namespace core
