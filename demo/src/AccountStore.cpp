#include "AccountStore.h"

#include "PrivateJsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAccounts, "jianghu.demo.accounts")

namespace demo {

AccountStore::AccountStore(const QString &path)
    : m_path(path)
{}

bool AccountStore::load(QString *error)
{
    if (m_path.isEmpty())
        return true;
    const std::optional<QJsonObject> stored = PrivateJsonFile::read(m_path, error);
    if (!stored)
        return false;
    for (const QJsonValue &entry : stored->value(QLatin1String("accounts")).toArray()) {
        const QJsonObject o = entry.toObject();
        const QString user = o.value(QLatin1String("user")).toString();
        Account account;
        account.password =
            PasswordHash::fromStored(o.value(QLatin1String("salt")).toString().toLatin1(),
                                     o.value(QLatin1String("hash")).toString().toLatin1());
        if (user.isEmpty() || !account.password.isValid()) {
            *error =
                QStringLiteral("%1: an account without user name or password hash").arg(m_path);
            return false;
        }
        if (o.contains(QLatin1String("character")))
            account.character = Character::fromJson(o.value(QLatin1String("character")).toObject());
        m_accounts.insert(user, account);
    }
    return true;
}

AccountStore::Login AccountStore::loginOrRegister(const QString &user, const QString &password)
{
    const auto it = m_accounts.constFind(user);
    if (it != m_accounts.constEnd())
        return it->password.matches(password) ? Login::Accepted : Login::WrongPassword;
    m_accounts.insert(user, Account{PasswordHash::create(password), std::nullopt});
    save();
    return Login::Registered;
}

bool AccountStore::checkPassword(const QString &user, const QString &password) const
{
    const auto it = m_accounts.constFind(user);
    return it != m_accounts.constEnd() && it->password.matches(password);
}

std::optional<Character> AccountStore::character(const QString &user) const
{
    const auto it = m_accounts.constFind(user);
    return it == m_accounts.constEnd() ? std::nullopt : it->character;
}

bool AccountStore::characterNameTaken(const QString &name) const
{
    for (const Account &account : m_accounts) {
        if (account.character && account.character->name == name)
            return true;
    }
    return false;
}

void AccountStore::setCharacter(const QString &user, const Character &character)
{
    const auto it = m_accounts.find(user);
    if (it == m_accounts.end())
        return;
    it->character = character;
    save();
}

void AccountStore::save() const
{
    if (m_path.isEmpty())
        return;
    QJsonArray accounts;
    for (auto it = m_accounts.constBegin(); it != m_accounts.constEnd(); ++it) {
        QJsonObject o{{QLatin1String("user"), it.key()},
                      {QLatin1String("salt"), QString::fromLatin1(it->password.saltHex())},
                      {QLatin1String("hash"), QString::fromLatin1(it->password.hashHex())}};
        if (it->character)
            o.insert(QLatin1String("character"), it->character->toJson());
        accounts.append(o);
    }
    QString error;
    if (!PrivateJsonFile::write(m_path, QJsonObject{{QLatin1String("accounts"), accounts}}, &error))
        qCWarning(lcAccounts) << "cannot write" << m_path << error;
}

} // namespace demo
