// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

namespace core {

// Holds the newest of the values given within one turn of the event loop and hands it on at the
// next turn, once: a burst of messages reaches the scene as the last of them left it, and what
// only that one would show is laid out once.
template <class T> class NextTurn
{
public:
    explicit NextTurn(std::function<void(T)> take)
        : m_take(std::move(take))
    {
        m_turn.setSingleShot(true);
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, &m_turn, [this] { handOn(); });
    }
    NextTurn(const NextTurn &) = delete;
    NextTurn &operator=(const NextTurn &) = delete;

    // Takes the place of any value still waiting.
    void set(T value)
    {
        m_value = std::move(value);
        if (!m_turn.isActive())
            m_turn.start();
    }
    // The value waiting for the next turn, or null.
    T *waiting() { return m_value ? &*m_value : nullptr; }
    void drop() { m_value.reset(); }

private:
    void handOn()
    {
        if (!m_value)
            return;
        T value = std::move(*m_value);
        m_value.reset();
        m_take(std::move(value));
    }

    std::function<void(T)> m_take;
    std::optional<T> m_value;
    QTimer m_turn;
};

} // namespace core
