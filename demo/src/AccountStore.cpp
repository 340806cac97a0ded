// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountStore.h"

#include "Database.h"
#include "JsonImport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlQuery>

// Keeps accounts and their characters in the SQLite database, and decides logins. A login passes
// the throttle, then the stored hash, and its outcome is reported back to the throttle; an old
// hash is replaced on the way. A character is spread over four tables, and the store remembers the
// last state it read or wrote for each user in m_stored. Saving compares the new state with that
// remembered one and touches just the inventory, task and sect rows that differ. Import from JSON
// goes through the same row writers.
Q_LOGGING_CATEGORY(lcAccounts, "jianghu.demo.accounts")

namespace demo {

namespace {

// SQLite stores a null QString as NULL; the columns want text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// These overloads let writeChanged bind either kind of map value: counts pass through unchanged,
// and text loses its null state.
int bindable(int value)
{
    return value;
}

QString bindable(const QString &value)
{
    return text(value);
}

// An upsert keyed on the user: the first save inserts the row, later ones overwrite its other
// columns. No comparison with the earlier state is made here, so a new column has to be added to
// the insert list, the values and the update list alike.
bool insertCharacterRows(Database &db, QSqlDatabase &sql, const QString &user, const Character &c,
                         const QString &nameKey)
{
    QSqlQuery q(sql);
    q.prepare(QStringLiteral(
        "INSERT INTO characters (user, name, name_key, sex, bili, wuxing, gengu, shenfa, xingge,"
        " room, pot, wins, hp, nei, money)"
        " VALUES (:user, :name, :key, :sex, :bili, :wuxing, :gengu, :shenfa, :xingge, :room,"
        " :pot, :wins, :hp, :nei, :money)"
        " ON CONFLICT (user) DO UPDATE SET name = excluded.name, name_key = excluded.name_key,"
        " sex = excluded.sex, bili = excluded.bili, wuxing = excluded.wuxing,"
        " gengu = excluded.gengu, shenfa = excluded.shenfa, xingge = excluded.xingge,"
        " room = excluded.room, pot = excluded.pot, wins = excluded.wins, hp = excluded.hp,"
        " nei = excluded.nei, money = excluded.money"));
    q.bindValue(QStringLiteral(":user"), user);
    q.bindValue(QStringLiteral(":name"), text(c.name));
    q.bindValue(QStringLiteral(":key"), nameKey);
    q.bindValue(QStringLiteral(":sex"), text(c.sex));
    q.bindValue(QStringLiteral(":bili"), c.bili);
    q.bindValue(QStringLiteral(":wuxing"), c.wuxing);
    q.bindValue(QStringLiteral(":gengu"), c.gengu);
    q.bindValue(QStringLiteral(":shenfa"), c.shenfa);
    q.bindValue(QStringLiteral(":xingge"), c.xingge);
    q.bindValue(QStringLiteral(":room"), text(c.room));
    q.bindValue(QStringLiteral(":pot"), c.pot);
    q.bindValue(QStringLiteral(":wins"), c.wins);
    q.bindValue(QStringLiteral(":hp"), c.hp);
    q.bindValue(QStringLiteral(":nei"), c.nei);
    q.bindValue(QStringLiteral(":money"), c.money);
    return db.run(q);
}

// Writes the rows of a keyed list whose entries differ between before and after.
template <typename Value>
bool writeChanged(Database &db, QSqlDatabase &sql, const QString &user,
                  const QMap<QString, Value> &before, const QMap<QString, Value> &after,
                  const QString &upsert, const QString &remove)
{
    // Going from {a:1, b:2, d:4} to {b:3, c:1, d:4} deletes a, upserts b and c, and leaves d
    // alone. The first failing statement stops the work and returns false, so callers run this
    // inside a transaction.
    QSqlQuery q(sql);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.contains(it.key()))
            continue;
        // Both statements bind by position: user first, key second and, for the upsert, the value
        // third. SQL passed in must keep that order.
        q.prepare(remove);
        q.bindValue(0, user);
        q.bindValue(1, it.key());
        if (!db.run(q))
            return false;
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        const auto old = before.constFind(it.key());
        if (old != before.constEnd() && *old == it.value())
            continue;
        q.prepare(upsert);
        q.bindValue(0, user);
        q.bindValue(1, it.key());
        q.bindValue(2, bindable(it.value()));
        if (!db.run(q))
            return false;
    }
    return true;
}

// A count of zero or less is treated as not owning the item. An item that falls from 3 to 0 is
// then missing from the after map, so writeChanged deletes its row instead of storing a zero.
QMap<QString, int> countedOnly(const QMap<QString, int> &inventory)
{
    QMap<QString, int> out;
    for (auto it = inventory.begin(); it != inventory.end(); ++it) {
        if (it.value() > 0)
            out.insert(it.key(), it.value());
    }
    return out;
}

// Brings the rows of one character from before to after. The before state must match what the
// tables hold, since rows that look unchanged are skipped and a removed entry is found by its
// presence in before.
bool writeCharacter(Database &db, QSqlDatabase &sql, const QString &user, const Character &before,
                    const Character &after, const QString &nameKey)
{
    if (!insertCharacterRows(db, sql, user, after, nameKey))
        return false;
    if (!writeChanged(
            db, sql, user, countedOnly(before.inventory), countedOnly(after.inventory),
            QStringLiteral("INSERT INTO inventory (user, item, count) VALUES (?, ?, ?)"
                           " ON CONFLICT (user, item) DO UPDATE SET count = excluded.count"),
            QStringLiteral("DELETE FROM inventory WHERE user = ? AND item = ?")))
        return false;
    if (!writeChanged(db, sql, user, before.tasks, after.tasks,
                      QStringLiteral("INSERT INTO task_progress (user, task, progress)"
                                     " VALUES (?, ?, ?) ON CONFLICT (user, task)"
                                     " DO UPDATE SET progress = excluded.progress"),
                      QStringLiteral("DELETE FROM task_progress WHERE user = ? AND task = ?")))
        return false;
    if (before.sect == after.sect)
        return true;
    QSqlQuery q(sql);
    // Having no sect is stored as having no row, which character() reads back by leaving the field
    // at its default.
    if (after.sect.isEmpty()) {
        q.prepare(QStringLiteral("DELETE FROM sect_members WHERE user = ?"));
        q.bindValue(0, user);
    } else {
        q.prepare(QStringLiteral("INSERT INTO sect_members (user, sect) VALUES (?, ?)"
                                 " ON CONFLICT (user) DO UPDATE SET sect = excluded.sect"));
        q.bindValue(0, user);
        q.bindValue(1, after.sect);
    }
    return db.run(q);
}

// A plain insert without the conflict branch the character row has; replacing a stored password is
// the job of updatePassword.
bool insertAccount(Database &db, QSqlDatabase &sql, const QString &user, const PasswordHash &hash)
{
    QSqlQuery q(sql);
    q.prepare(QStringLiteral("INSERT INTO accounts (user, salt, hash) VALUES (?, ?, ?)"));
    q.bindValue(0, user);
    q.bindValue(1, QString::fromLatin1(hash.storedSalt()));
    q.bindValue(2, QString::fromLatin1(hash.storedHash()));
    return db.run(q);
}

bool updatePassword(Database &db, QSqlDatabase &sql, const QString &user, const PasswordHash &hash)
{
    QSqlQuery q(sql);
    q.prepare(QStringLiteral("UPDATE accounts SET salt = ?, hash = ? WHERE user = ?"));
    q.bindValue(0, QString::fromLatin1(hash.storedSalt()));
    q.bindValue(1, QString::fromLatin1(hash.storedHash()));
    q.bindValue(2, user);
    return db.run(q);
}

} // namespace

AccountStore::AccountStore(Database &db)
    : m_db(db)
{}

// Gives the form in which names are compared, so "Ａnn" and " Ann " both become "Ann". Case is
// kept: "Ann" and "ann" have different keys.
QString AccountStore::nameKey(const QString &name)
{
    // trimmed() drops U+3000 and the other Unicode blanks, NFKC folds full-width forms.
    return name.normalized(QString::NormalizationForm_KC).trimmed();
}

bool AccountStore::importJson(const QString &path, QString *error)
{
    return JsonImport::run(
        m_db, path, error,
        [this, &path](QSqlDatabase &sql, const QJsonObject &stored, QString *problem) {
            QSqlQuery taken(sql);
            for (const QJsonValue &entry : stored.value(QLatin1String("accounts")).toArray()) {
                const QJsonObject o = entry.toObject();
                const QString user = o.value(QLatin1String("user")).toString();
                const PasswordHash hash =
                    PasswordHash::fromStored(o.value(QLatin1String("salt")).toString().toLatin1(),
                                             o.value(QLatin1String("hash")).toString().toLatin1());
                // One bad entry fails the import with a message that carries the path, instead of
                // being skipped.
                if (user.isEmpty() || !hash.isValid()) {
                    *problem = QStringLiteral("%1: an account without user name or password hash")
                                   .arg(path);
                    return false;
                }
                // An account that is already stored keeps its password and character; the entry
                // from the file is passed over.
                if (exists(user))
                    continue;
                if (!insertAccount(m_db, sql, user, hash))
                    return false;
                const auto character =
                    o.contains(QLatin1String("character"))
                        ? Character::fromJson(o.value(QLatin1String("character")).toObject())
                        : std::nullopt;
                // The account row is already inserted at this point, so an account without a
                // readable character is still imported and can get one later.
                if (!character)
                    continue;
                // Older servers compared names exactly; a clash keeps both characters, the later
                // one under a key no new name can reach.
                QString key = nameKey(character->name);
                taken.prepare(QStringLiteral("SELECT 1 FROM characters WHERE name_key = ?"));
                taken.bindValue(0, key);
                if (!m_db.run(taken))
                    return false;
                // If "Ann" is taken, the Ann of user bob gets the key "Ann", a NUL character, then
                // "bob". The user name keeps two such keys apart.
                if (taken.next())
                    key += QChar(0) + user;
                // Releases the SELECT before the character rows are written and the query is
                // prepared again for the next account.
                taken.finish();
                // A default Character stands in for the earlier state, so items with a positive
                // count and all tasks are written as new.
                if (!writeCharacter(m_db, sql, user, Character(), *character, key))
                    return false;
            }
            return true;
        });
}

bool AccountStore::exists(const QString &user) const
{
    return passwordOf(user).has_value();
}

// An unknown user and a failed query both give nullopt, and exists() builds on this.
std::optional<PasswordHash> AccountStore::passwordOf(const QString &user) const
{
    QSqlQuery q(m_db.connection());
    q.prepare(QStringLiteral("SELECT salt, hash FROM accounts WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q) || !q.next())
        return std::nullopt;
    return PasswordHash::fromStored(q.value(0).toString().toLatin1(),
                                    q.value(1).toString().toLatin1());
}

AccountStore::Login AccountStore::judged(const QString &user, const QString &password,
                                         const QHostAddress &peer,
                                         const std::optional<PasswordHash> &stored)
{
    // Without a stored hash the test fails, so an unknown user gets the same answer as a wrong
    // password and counts as a failed try.
    if (stored && stored->matches(password)) {
        m_throttle.succeeded(user, peer);
        // The plain password is at hand just during a login, so this is the moment to rehash it. A
        // failed upgrade is logged and does not change the accepted login.
        if (stored->needsUpgrade())
            upgradePassword(user, password);
        return Login::Accepted;
    }
    m_throttle.failed(user, peer);
    qCDebug(lcAccounts).noquote() << "wrong password for" << user << "from" << peer.toString();
    return Login::WrongPassword;
}

AccountStore::Login AccountStore::loginOrRegister(const QString &user, const QString &password,
                                                  const QHostAddress &peer)
{
    // The throttle is asked first, so a blocked try costs neither a query nor a password hash.
    if (!m_throttle.allowed(user, peer))
        return Login::Throttled;
    if (const auto stored = passwordOf(user))
        return judged(user, password, peer, stored);
    // The hash is computed before the transaction opens, which keeps the transaction down to the
    // insert. If either step fails the result is WrongPassword, and no failed try is recorded.
    const PasswordHash hash = PasswordHash::create(password);
    if (!hash.isValid() || !m_db.transaction([this, &user, &hash](QSqlDatabase &sql) {
            return insertAccount(m_db, sql, user, hash);
        }))
        return Login::WrongPassword;
    return Login::Registered;
}

AccountStore::Login AccountStore::checkLogin(const QString &user, const QString &password,
                                             const QHostAddress &peer)
{
    if (!m_throttle.allowed(user, peer))
        return Login::Throttled;
    // Unlike loginOrRegister, a missing account is judged here as a failed try and never created.
    return judged(user, password, peer, passwordOf(user));
}

void AccountStore::upgradePassword(const QString &user, const QString &password)
{
    // The password was just proven, so the old hash can be replaced by one of the current kind.
    const PasswordHash hash = PasswordHash::create(password);
    if (!hash.isValid() || !m_db.transaction([this, &user, &hash](QSqlDatabase &sql) {
            return updatePassword(m_db, sql, user, hash);
        })) {
        qCWarning(lcAccounts).noquote() << "could not upgrade the password hash of" << user;
        return;
    }
    qCInfo(lcAccounts).noquote() << "upgraded the password hash of" << user << "to argon2id";
}

// A bare comparison: it neither asks nor informs the throttle, and it leaves an old hash as it is.
bool AccountStore::checkPassword(const QString &user, const QString &password) const
{
    const auto stored = passwordOf(user);
    return stored && stored->matches(password);
}

// Collects the character from its four tables and remembers it as the state setCharacter compares
// with. No character row gives nullopt, and so does a failure in any of the four queries.
std::optional<Character> AccountStore::character(const QString &user) const
{
    QSqlDatabase sql = m_db.connection();
    QSqlQuery q(sql);
    q.prepare(QStringLiteral(
        "SELECT name, sex, bili, wuxing, gengu, shenfa, xingge, room, pot, wins, hp, nei, money,"
        " name_key FROM characters WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q) || !q.next())
        return std::nullopt;
    Character c;
    // Values are read by position, so these indexes must follow the column order of the SELECT;
    // name_key comes last, at 13.
    c.name = q.value(0).toString();
    c.sex = q.value(1).toString();
    c.bili = q.value(2).toInt();
    c.wuxing = q.value(3).toInt();
    c.gengu = q.value(4).toInt();
    c.shenfa = q.value(5).toInt();
    c.xingge = q.value(6).toInt();
    c.room = q.value(7).toString();
    c.pot = q.value(8).toInt();
    c.wins = q.value(9).toInt();
    c.hp = q.value(10).toInt();
    c.nei = q.value(11).toInt();
    c.money = q.value(12).toInt();
    const QString key = q.value(13).toString();
    q.finish();

    q.prepare(QStringLiteral("SELECT item, count FROM inventory WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q))
        return std::nullopt;
    while (q.next())
        c.inventory.insert(q.value(0).toString(), q.value(1).toInt());
    q.prepare(QStringLiteral("SELECT task, progress FROM task_progress WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q))
        return std::nullopt;
    while (q.next())
        c.tasks.insert(q.value(0).toString(), q.value(1).toString());
    q.prepare(QStringLiteral("SELECT sect FROM sect_members WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q))
        return std::nullopt;
    if (q.next())
        c.sect = q.value(0).toString();
    // Reached after all four reads have succeeded, so a half-read character never becomes the base
    // for later differences. The key is kept too, because an imported one cannot be worked out
    // from the name.
    m_stored.insert(user, Stored{c, key});
    return c;
}

// Compares keys rather than spellings, so asking for "Ａnn" finds a stored "Ann". The match is not
// tied to a user: a player's own current name also counts as taken.
bool AccountStore::characterNameTaken(const QString &name) const
{
    QSqlQuery q(m_db.connection());
    q.prepare(QStringLiteral("SELECT 1 FROM characters WHERE name_key = ?"));
    q.bindValue(0, nameKey(name));
    return m_db.run(q) && q.next();
}

bool AccountStore::setCharacter(const QString &user, const Character &character)
{
    // The call to character() is made for its side effect of filling m_stored when this user has
    // not been loaded yet. A user without a character is accepted if the account exists, which is
    // how a first character gets saved.
    if (!m_stored.contains(user) && !this->character(user) && !exists(user))
        return false;
    // For a first character this is a default Stored with an empty key, so the new name's own key
    // is used below.
    const Stored before = m_stored.value(user);
    // A character keeps the key it was stored under (an imported clash has its own).
    QString key = nameKey(character.name);
    // Saving new hp for an imported "Ann" whose key carries the user name keeps that key, since
    // the plain one belongs to another character. Renaming her to "Mei" gives the plain key "Mei".
    if (!before.key.isEmpty() && nameKey(before.character.name) == key)
        key = before.key;
    const bool stored = m_db.transaction([&](QSqlDatabase &sql) {
        return writeCharacter(m_db, sql, user, before.character, character, key);
    });
    // The remembered state moves on after a successful transaction. After a failed one it stays as
    // it was, so the next save works out the same differences again.
    if (stored)
        m_stored.insert(user, Stored{character, key});
    return stored;
}

} // namespace demo
