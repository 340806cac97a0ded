// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/Confirmation.h"

#include "ui/InputGuard.h"

#include <utility>

namespace scripts {

// Keeps at most one waiting operation, with a non-empty m_action serving as the pending state. ask
// overwrites whatever was waiting, and accept and reject both empty the action before clear resets
// the rest and signals the change.
Confirmation::Confirmation(QObject *parent)
    : QObject(parent)
{}

void Confirmation::ask(QObject *subject, const QString &question, const QString &acceptCaption,
                       Action action)
{
    // Without this, the destruction of the previous question's subject would reject the new
    // question.
    disconnect(m_subjectGone);
    m_question = question;
    m_acceptCaption = acceptCaption;
    m_action = std::move(action);
    if (subject)
        m_subjectGone = connect(subject, &QObject::destroyed, this, &Confirmation::reject);
    emit changed();
}

void Confirmation::accept()
{
    if (!pending())
        return;
    // Taken first: the operation may ask again, or destroy its row.
    const Action action = std::exchange(m_action, {});
    clear();
    ui::guardInput("confirmation", action);
}

void Confirmation::reject()
{
    if (!pending())
        return;
    m_action = {};
    clear();
}

void Confirmation::clear()
{
    disconnect(m_subjectGone);
    m_question.clear();
    m_acceptCaption.clear();
    emit changed();
}

} // namespace scripts
