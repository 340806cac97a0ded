// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace ui {

struct Notification
{
    QString title;
    QString text;
    bool operator==(const Notification &) const = default;
};

// Launches transient notifications and shows them one at a time, each for its own duration, in
// launch order: none is lost, and a repeat of one that is shown or waiting joins it instead of
// piling up. The model holds the one on screen (zero or one row); launched() keeps every
// notification of the session for tests.
class Notifier : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneNotifier)
    QML_UNCREATABLE("Owned by the scene")
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged FINAL)
    // How many wait behind the one shown.
    Q_PROPERTY(int waiting READ waiting NOTIFY waitingChanged FINAL)

public:
    enum Roles { TitleRole = Qt::UserRole + 1, TextRole };

    // How long a notification stays: a base, a little more per character of its text, capped.
    struct Timing
    {
        int minimumMs = 2500;
        int perCharacterMs = 60;
        int maximumMs = 7000;
    };

    explicit Notifier(QObject *parent = nullptr);

    void launch(const QString &title, const QString &text);
    // Takes the shown notification (row 0) off screen at once; the next one follows.
    Q_INVOKABLE void dismiss(int row);
    const QList<Notification> &launched() const { return m_launched; }

    void setTiming(Timing timing) { m_timing = timing; }
    int durationMs(const Notification &notification) const;

    bool showing() const { return !m_shown.isEmpty(); }
    QString title() const { return showing() ? m_shown.first().title : QString(); }
    QString text() const { return showing() ? m_shown.first().text : QString(); }
    int waiting() const { return int(m_waiting.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentChanged();
    void waitingChanged();

private:
    void showNext();

    Timing m_timing;
    // The one on screen, as a list so that it is the model's only row.
    QList<Notification> m_shown;
    QList<Notification> m_waiting;
    QList<Notification> m_launched;
    QTimer m_timer;
};

} // namespace ui
