// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Mentions.h"

#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "core/Preferences.h"
#include "home/DesktopNotifications.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"

#include <QPointer>
#include <QRegularExpression>

namespace home {

// Decides whether passing text concerns the player and raises desktop notifications for chat
// mentions, fights and a lost connection. The constructor takes the words and the notification
// switch from preferences; once the page starts, the character's name follows the nickname label
// of the status panel. matches tests text against that name and those words, and chatLineAdded
// goes through it before notifying. The changed signal covers the name, the words and the switch
// together.
Mentions::Mentions(ui::Node *page, core::Preferences *preferences)
    : ui::Component(page)
    , notifications(new DesktopNotifications(this))
    , m_preferences(preferences)
{
    if (m_preferences)
        m_words = splitWords(m_preferences->getString(WordsKey));
    notifications->setEnabled(notificationsOn());
    connect(page, &ui::Node::started, this, &Mentions::start);
}

// The lookup goes through Home's log page, so nodes under the same Home share one instance; the
// result is null without a Home or a log page.
Mentions *Mentions::of(const ui::Node *node)
{
    Home *home = Home::of(node);
    return home && home->logPage ? home->logPage->component<Mentions>() : nullptr;
}

QStringList Mentions::splitWords(const QString &text)
{
    // A run of separators counts as one, so "a,, b a" gives "a" and "b", with the repeat dropped.
    static const QRegularExpression separators(QStringLiteral(u"[\\s,，、]+"));
    QStringList words = text.split(separators, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

void Mentions::start()
{
    Home *home = Home::of(node());
    if (auto *status =
            home && home->homePage ? home->homePage->component<HomeStatusPanel>() : nullptr) {
        // The guarded pointer yields an empty name if the label is gone when the handler runs.
        const QPointer<ui::Label> name(status->nickName);
        connect(status->nickName, &ui::Label::textChanged, this,
                [this, name] { setCharacterName(name ? name->text() : QString()); });
        // The signal reports later changes only, so the name already on the label is taken here.
        setCharacterName(status->nickName->text());
    }
    ::ClientRoot *root = ClientRoot::of(node());
    if (GameConnection *connection = root ? root->connection() : nullptr) {
        connect(connection, &GameConnection::connectionLostChanged, this, [this, connection] {
            // The signal fires for a change either way; only the loss is announced.
            if (connection->connectionLost())
                notifications->notify(DesktopNotifications::Kind::Connection,
                                      QStringLiteral("江湖"),
                                      QStringLiteral("与服务器的连接已断开"));
        });
    }
}

void Mentions::setWords(const QStringList &words)
{
    QStringList kept;
    for (const QString &word : words) {
        const QString trimmed = word.trimmed();
        if (!trimmed.isEmpty() && !kept.contains(trimmed))
            kept.append(trimmed);
    }
    if (m_preferences)
        m_preferences->setString(WordsKey, kept.join(QLatin1Char(' ')));
    // The list is compared after trimming and dropping repeats, so input that differs only in
    // blanks emits nothing.
    if (kept == m_words)
        return;
    m_words = kept;
    emit changed();
}

bool Mentions::notificationsOn() const
{
    // Notifications are on by default: only a stored 0 turns them off.
    return !m_preferences || m_preferences->getInt(NotificationsKey, 1) != 0;
}

void Mentions::setNotificationsOn(bool on)
{
    if (m_preferences)
        m_preferences->setInt(NotificationsKey, on ? 1 : 0);
    notifications->setEnabled(on);
    emit changed();
}

void Mentions::setCharacterName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == m_name)
        return;
    m_name = trimmed;
    emit changed();
}

bool Mentions::matches(const QString &text) const
{
    if (text.isEmpty())
        return false;
    // An empty name must be skipped, since every string contains the empty string and all text
    // would match. Both tests look for substrings, but the name is case-sensitive while the words
    // are not: the word "gold" matches "Golden".
    if (!m_name.isEmpty() && text.contains(m_name))
        return true;
    for (const QString &word : m_words) {
        if (text.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void Mentions::chatLineAdded(const QString &sender, const QString &text)
{
    // The player's own lines name the player, and are no news to them.
    if (!m_name.isEmpty() && sender.trimmed() == m_name)
        return;
    if (!matches(text))
        return;
    // A line without a sender cannot say who spoke, so it gets the general title.
    const QString title = sender.trimmed().isEmpty()
                              ? QStringLiteral("江湖")
                              : sender.trimmed() + QStringLiteral(" 提到了你");
    notifications->notify(DesktopNotifications::Kind::Mention, title, text);
}

void Mentions::fightStarted()
{
    notifications->notify(DesktopNotifications::Kind::Fight, QStringLiteral("江湖"),
                          QStringLiteral("战斗开始了"));
}

} // namespace home
