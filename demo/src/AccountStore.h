// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Character.h"
#include "LoginThrottle.h"
#include "PasswordHash.h"

#include <QHash>
#include <QHostAddress>
#include <QString>

#include <optional>

namespace demo {

class Database;

// Accounts and their characters in the server's database. Passwords are kept only as argon2id
// hashes; an older kind of hash is replaced at the account's next successful login. Every change is
// one transaction; a character's save writes only what changed since it was last stored.
class AccountStore
{
public:
    enum class Login { Accepted, Registered, WrongPassword, Throttled };

    explicit AccountStore(Database &db);

    // Takes in an accounts.json of an older server once and renames it to *.imported; true when
    // there is none. False with *error when it exists but cannot be used.
    bool importJson(const QString &path, QString *error);

    bool exists(const QString &user) const;
    // Registers an unknown user on the spot, as the HTTP login does. Refused while the user or
    // the address has failed too often lately.
    Login loginOrRegister(const QString &user, const QString &password,
                          const QHostAddress &peer = {});
    // The password check of the login frame and the off-line request, under the same limit.
    Login checkLogin(const QString &user, const QString &password, const QHostAddress &peer);
    // The bare check, with no limit and no count.
    bool checkPassword(const QString &user, const QString &password) const;

    std::optional<Character> character(const QString &user) const;
    // Names compare after NFKC normalisation and trimming: "Ｈｅｒｏ　" is taken by "Hero".
    bool characterNameTaken(const QString &name) const;
    // False when nothing was stored (no such account, the name is taken, the disk failed).
    bool setCharacter(const QString &user, const Character &character);

    static QString nameKey(const QString &name);

    LoginThrottle &throttle() { return m_throttle; }

private:
    std::optional<PasswordHash> passwordOf(const QString &user) const;
    Login judged(const QString &user, const QString &password, const QHostAddress &peer,
                 const std::optional<PasswordHash> &stored);
    void upgradePassword(const QString &user, const QString &password);

    Database &m_db;
    LoginThrottle m_throttle;
    struct Stored
    {
        Character character;
        QString key; // the name key it is stored under
    };
    // The characters as last read or stored, to write only the difference.
    mutable QHash<QString, Stored> m_stored;
};

} // namespace demo
