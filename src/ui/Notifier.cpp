// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Notifier.h"

#include <algorithm>

namespace ui {

// Passes launched notifications through a waiting queue into the model's row. launch() queues,
// showNext() moves the head of the queue into the row and starts the single-shot timer, and
// dismiss(), called by that timer or by a view, empties the row and calls showNext() again.
Notifier::Notifier(QObject *parent)
    : QAbstractListModel(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { dismiss(0); });
}

int Notifier::durationMs(const Notification &notification) const
{
    const qsizetype length = notification.title.size() + notification.text.size();
    // With the default timing, 20 characters give 2500 + 60 * 20 = 3700 ms, and from 75 characters
    // on the cap of 7000 ms applies. The 64-bit product keeps a very long text from overflowing
    // before the clamp.
    const qint64 ms = m_timing.minimumMs + qint64(m_timing.perCharacterMs) * length;
    // The minimum must not exceed the maximum: std::clamp is undefined for reversed bounds.
    return int(std::clamp<qint64>(ms, m_timing.minimumMs, m_timing.maximumMs));
}

void Notifier::launch(const QString &title, const QString &text)
{
    const Notification notification{title, text};
    m_launched.append(notification);
    if (showing() && m_shown.first() == notification) {
        // Said again while on screen: it stays for a full time from now.
        m_timer.start(durationMs(notification));
        return;
    }
    if (m_waiting.contains(notification))
        return;
    m_waiting.append(notification);
    emit waitingChanged();
    if (!showing())
        showNext();
}

void Notifier::dismiss(int row)
{
    if (row != 0 || !showing())
        return;
    m_timer.stop();
    beginRemoveRows({}, 0, 0);
    m_shown.clear();
    endRemoveRows();
    emit currentChanged();
    showNext();
}

void Notifier::showNext()
{
    if (m_waiting.isEmpty())
        return;
    const Notification next = m_waiting.takeFirst();
    emit waitingChanged();
    beginInsertRows({}, 0, 0);
    m_shown.append(next);
    endInsertRows();
    emit currentChanged();
    m_timer.start(durationMs(next));
}

int Notifier::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no rows of its own.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant Notifier::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Notification &n = m_shown.at(index.row());
    switch (role) {
    case TitleRole:
        return n.title;
    case TextRole:
        return n.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> Notifier::roleNames() const
{
    return {{TitleRole, "title"}, {TextRole, "text"}};
}

} // namespace ui
