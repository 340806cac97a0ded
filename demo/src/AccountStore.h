#pragma once

#include "Character.h"
#include "PasswordHash.h"

#include <QHash>
#include <QString>

#include <optional>

namespace demo {

// Accounts in memory, written to one JSON file after every change. Passwords are kept only as
// salted hashes.
class AccountStore
{
public:
    enum class Login { Accepted, Registered, WrongPassword };

    // An empty path keeps everything in memory.
    explicit AccountStore(const QString &path = {});

    // Reads the file if there is one; false with *error when it exists but cannot be used.
    bool load(QString *error);

    bool exists(const QString &user) const { return m_accounts.contains(user); }
    // Registers an unknown user on the spot, as the HTTP login does.
    Login loginOrRegister(const QString &user, const QString &password);
    bool checkPassword(const QString &user, const QString &password) const;

    std::optional<Character> character(const QString &user) const;
    bool characterNameTaken(const QString &name) const;
    void setCharacter(const QString &user, const Character &character);

private:
    struct Account
    {
        PasswordHash password;
        std::optional<Character> character;
    };

    void save() const;

    QString m_path;
    QHash<QString, Account> m_accounts;
};

} // namespace demo
