// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace scripts {

// One question put to the player before an operation that destroys, publishes or starts
// something. The operation runs only when the player accepts; it is dropped when the player
// declines, when another question takes its place, or when the row it belongs to goes.
class Confirmation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the script store page")
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString acceptCaption READ acceptCaption NOTIFY changed)

public:
    using Action = std::function<void()>;

    explicit Confirmation(QObject *parent = nullptr);

    // subject: the object the operation belongs to; the question goes with it.
    void ask(QObject *subject, const QString &question, const QString &acceptCaption,
             Action action);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

    bool pending() const { return bool(m_action); }
    QString question() const { return m_question; }
    QString acceptCaption() const { return m_acceptCaption; }

signals:
    void changed();

private:
    // Forgets the question once its action is taken or dropped.
    void clear();

    QString m_question;
    QString m_acceptCaption;
    Action m_action;
    QMetaObject::Connection m_subjectGone;
};

} // namespace scripts
