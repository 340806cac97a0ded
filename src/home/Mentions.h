// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace core {
class Preferences;
}

namespace home {

class DesktopNotifications;

// What concerns the player in the text that goes by: a line holding the character's name or one
// of the player's own words (提醒词) is drawn highlighted; while the window is not active such a
// chat line, a new fight and a dropped connection raise a system notification (a setting turns
// them off).
class Mentions : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(QStringList words READ words NOTIFY changed)
    Q_PROPERTY(bool notificationsOn READ notificationsOn NOTIFY changed)

public:
    Mentions(ui::Node *page, core::Preferences *preferences);

    // The Preferences keys: the words, blank-separated; 0 turns notifications off.
    static inline const QString WordsKey = QStringLiteral("mentionWords");
    static inline const QString NotificationsKey = QStringLiteral("mentionNotifications");

    static Mentions *of(const ui::Node *node);
    // Words as the player types them: blanks, "," or "，" between them.
    static QStringList splitWords(const QString &text);

    DesktopNotifications *notifications = nullptr;

    QStringList words() const { return m_words; }
    void setWords(const QStringList &words);
    bool notificationsOn() const;
    void setNotificationsOn(bool on);
    void setCharacterName(const QString &name);

    // Whether text holds the character's name or one of the words.
    bool matches(const QString &text) const;

    // What the game hands over as it happens.
    void chatLineAdded(const QString &sender, const QString &text);
    void fightStarted();

signals:
    void changed();

private:
    void start();

    core::Preferences *m_preferences = nullptr;
    QStringList m_words;
    QString m_name;
};

} // namespace home
