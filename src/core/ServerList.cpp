// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerList.h"

#include "core/CredentialStore.h"
#include "core/DeploymentSettings.h"
#include "core/Logging.h"
#include "core/Preferences.h"
#include "core/ServerAddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace core {

namespace {

// Keeps the servers in one list whose order is fixed by load(): the built-in entry at row 0, then
// the presets, then the player's own. Two identities run through the code: the choice is stored by
// name, so names must be unique, while user names, passwords and the plain-text answer are filed
// under keyOf(), which for all but the built-in entry comes from the addresses. Changes go through
// validate() first, then the model, then save(), so a refused entry leaves nothing half done. The
// built-in addresses are read from the deployment settings at each call of server().
const QString serversKey = QStringLiteral("servers");
const QString chosenKey = QStringLiteral("chosenServer");
// Becomes 1 once moveEarlierCredential() has finished; load() also reads it to decide whether the
// bare user name may still be taken over.
const QString movedKey = QStringLiteral("credentialsKeyedByServer");
const QString earlierPasswordKey = QStringLiteral("passWord");
// Used in two ways: bare, for the last login on whichever server, and as the last part of
// preferenceKey(), for one server.
const QString lastUserNameKey = QStringLiteral("userName");
constexpr qsizetype MaxNameLength = 40;

} // namespace

// Copies the pointers, not what they point at: preferences and deployment must be set by now,
// since load() uses both, and must outlive the list.
ServerList::ServerList(const Seams &seams, QObject *parent)
    : QAbstractListModel(parent)
    , m_seams(seams)
{
    load();
}

void ServerList::load()
{
    const DeploymentSettings &deployment = *m_seams.deployment;
    m_servers.append({BuiltInName, deployment.ip, deployment.ws, true, Origin::BuiltIn});
    // A preset with the built-in entry's name is passed over. The stored choice is looked up by
    // name from row 0 on, so such a row could be chosen but not found again at the next start.
    for (const auto &[name, address] : deployment.presetServers) {
        if (name == BuiltInName)
            continue;
        m_servers.append(
            {name, address, ServerAddress::webSocketBaseFor(address), false, Origin::Preset});
    }
    // Missing or malformed text parses to a null document, whose array() is empty, so there are
    // simply no added entries.
    const QJsonArray added =
        QJsonDocument::fromJson(m_seams.preferences->getString(serversKey).toUtf8()).array();
    for (const QJsonValue &value : added) {
        const QJsonObject entry = value.toObject();
        Server server;
        // A stored entry is checked again: the file may have been edited by hand.
        if (validate(-1, entry.value(QLatin1String("name")).toString(),
                     entry.value(QLatin1String("address")).toString(),
                     entry.value(QLatin1String("webSocket")).toString(), &server)
                .isEmpty())
            m_servers.append(server);
    }
    // With no stored name, or one that no longer exists, m_chosen keeps its initial 0, the
    // built-in server.
    const QString chosen = m_seams.preferences->getString(chosenKey);
    for (int row = 0; row < m_servers.size(); ++row) {
        if (m_servers.at(row).name == chosen) {
            m_chosen = row;
            break;
        }
    }
    // The built-in server's remembered user name was the one of the last accepted login.
    const QString builtInUser = preferenceKey(m_servers.first(), lastUserNameKey);
    // Only before the move is done: rememberUserName() overwrites the bare key on a login to any
    // server, so later its value may belong to another one. A name already filed for the built-in
    // server wins.
    if (m_seams.preferences->getInt(movedKey) != 1 && !m_seams.preferences->hasKey(builtInUser) &&
        m_seams.preferences->hasKey(lastUserNameKey))
        m_seams.preferences->setString(builtInUser,
                                       m_seams.preferences->getString(lastUserNameKey));
}

// Rewrites the whole array from the player's entries; the built-in one and the presets come from
// the deployment at each start. The WebSocket base is written only when it was given by hand, so
// that load() finds it empty otherwise, derives it again and leaves customWebSocket false.
void ServerList::save()
{
    QJsonArray added;
    for (const Server &server : std::as_const(m_servers)) {
        if (server.origin != Origin::Added)
            continue;
        QJsonObject entry{{QStringLiteral("name"), server.name},
                          {QStringLiteral("address"), server.httpBase}};
        if (server.customWebSocket)
            entry.insert(QStringLiteral("webSocket"), server.webSocketBase);
        added.append(entry);
    }
    m_seams.preferences->setString(
        serversKey, QString::fromUtf8(QJsonDocument(added).toJson(QJsonDocument::Compact)));
}

// row must be in range, as at() does not tolerate another; data() and entry() check before they
// call. Returns a copy, in which only the built-in entry's two bases are refreshed.
ServerList::Server ServerList::server(int row) const
{
    Server server = m_servers.at(row);
    if (server.origin == Origin::BuiltIn) {
        server.httpBase = m_seams.deployment->ip;
        server.webSocketBase = m_seams.deployment->ws;
    }
    return server;
}

// A flat list: a valid parent is one of the rows, and rows have no children.
int ServerList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_servers.size());
}

QVariant ServerList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_servers.size())
        return {};
    const Server server = this->server(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return server.name;
    case AddressRole:
        return server.httpBase;
    case WebSocketRole:
        return server.webSocketBase;
    case CustomWebSocketRole:
        return server.customWebSocket;
    case EditableRole:
        return server.origin == Origin::Added;
    case ChosenRole:
        return index.row() == m_chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerList::roleNames() const
{
    return {{NameRole, "name"},           {AddressRole, "address"},
            {WebSocketRole, "webSocket"}, {CustomWebSocketRole, "customWebSocket"},
            {EditableRole, "editable"},   {ChosenRole, "chosen"}};
}

QVariantMap ServerList::entry(int row) const
{
    if (row < 0 || row >= m_servers.size())
        return {};
    const Server server = this->server(row);
    return {{QStringLiteral("name"), server.name},
            {QStringLiteral("address"), server.httpBase},
            {QStringLiteral("webSocket"), server.webSocketBase},
            {QStringLiteral("customWebSocket"), server.customWebSocket},
            {QStringLiteral("editable"), server.origin == Origin::Added}};
}

void ServerList::choose(int row)
{
    if (row < 0 || row >= m_servers.size())
        return;
    // Written even when the row is already the chosen one: after a start that fell back to row 0,
    // the preference may still hold a name that is gone, and choosing row 0 replaces it.
    m_seams.preferences->setString(chosenKey, m_servers.at(row).name);
    if (row == m_chosen)
        return;
    // ChosenRole is worked out from m_chosen, so two rows change: the one left and the one taken.
    // m_chosen must be set before the signals, because views read the new values in response.
    const int before = m_chosen;
    m_chosen = row;
    emit dataChanged(index(before), index(before), {ChosenRole});
    emit dataChanged(index(row), index(row), {ChosenRole});
    emit chosenChanged();
}

// Shared by load(), add() and edit(). row is the entry being edited, which may keep its own name;
// -1 matches no row, so a new entry is compared with them all. Returns the message for the first
// fault, and fills result only on success.
QString ServerList::validate(int row, const QString &name, const QString &address,
                             const QString &webSocketBase, Server *result) const
{
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        return QStringLiteral("请填写名称。");
    if (trimmedName.size() > MaxNameLength)
        return QStringLiteral("名称最多 %1 个字。").arg(MaxNameLength);
    for (int other = 0; other < m_servers.size(); ++other) {
        if (other != row && m_servers.at(other).name == trimmedName)
            return QStringLiteral("已有同名的服务器。");
    }
    QString error;
    const QString httpBase = ServerAddress::check(address, ServerAddress::Kind::Http, &error);
    if (httpBase.isEmpty())
        return error;
    const bool custom = !webSocketBase.trimmed().isEmpty();
    QString wsBase = ServerAddress::webSocketBaseFor(httpBase);
    if (custom) {
        wsBase = ServerAddress::check(webSocketBase, ServerAddress::Kind::WebSocket, &error);
        if (wsBase.isEmpty())
            return QStringLiteral("WebSocket 地址：") + error;
    }
    *result = {trimmedName, httpBase, wsBase, custom, Origin::Added};
    return {};
}

QString ServerList::add(const QString &name, const QString &address, const QString &webSocketBase)
{
    Server server;
    const QString error = validate(-1, name, address, webSocketBase, &server);
    if (!error.isEmpty())
        return error;
    const int row = int(m_servers.size());
    // The model has to announce the row before the list grows, hence validation comes first: there
    // is no way to back out between begin and end.
    beginInsertRows({}, row, row);
    m_servers.append(server);
    endInsertRows();
    save();
    return {};
}

QString ServerList::edit(int row, const QString &name, const QString &address,
                         const QString &webSocketBase)
{
    if (!isEditable(row))
        return QStringLiteral("这个服务器由部署设置提供，不能修改。");
    Server server;
    const QString error = validate(row, name, address, webSocketBase, &server);
    if (!error.isEmpty())
        return error;
    // Copied before the row is overwritten, since forget() needs the old addresses to find the old
    // keys. A mere rename leaves keyOf() equal, so the user name, password and consent stay.
    const Server before = m_servers.at(row);
    // Another address is another server: what was remembered for the old one is not offered.
    if (keyOf(before) != keyOf(server))
        forget(before);
    m_servers[row] = server;
    emit dataChanged(index(row), index(row));
    save();
    // The choice is stored by name, so after a rename the old name would send the next start back
    // to row 0. The signal is needed although the row is the same, because name and bases may
    // differ.
    if (row == m_chosen) {
        m_seams.preferences->setString(chosenKey, server.name);
        emit chosenChanged();
    }
    return {};
}

bool ServerList::isEditable(int row) const
{
    return row >= 0 && row < m_servers.size() && m_servers.at(row).origin == Origin::Added;
}

bool ServerList::remove(int row)
{
    if (!isEditable(row))
        return false;
    const Server gone = m_servers.at(row);
    // Noted now because m_chosen is adjusted below.
    const bool wasChosen = row == m_chosen;
    beginRemoveRows({}, row, row);
    m_servers.removeAt(row);
    // Rows after the removed one move up: with row 4 chosen, removing row 2 makes it 3. If the
    // chosen row itself goes, the built-in server takes over; row 0 is not editable and so is
    // still there. Done before endRemoveRows(), so that views reading ChosenRole then see the
    // right row.
    if (m_chosen > row)
        --m_chosen;
    else if (wasChosen)
        m_chosen = 0;
    endRemoveRows();
    save();
    forget(gone);
    if (wasChosen) {
        m_seams.preferences->setString(chosenKey, chosen().name);
        emit dataChanged(index(0), index(0), {ChosenRole});
        emit chosenChanged();
    }
    return true;
}

// Drops what was filed under this server's addresses. The password's key contains the user name,
// so the name must be read before its preference is removed; with no remembered name there is no
// key to build. The key must have the same form as in credentialKey().
void ServerList::forget(const Server &server)
{
    const QString userKey = preferenceKey(server, lastUserNameKey);
    const QString userName = m_seams.preferences->getString(userKey);
    if (m_seams.preferences->hasKey(userKey)) {
        const QString key = QStringLiteral("passWord %1 %2").arg(keyOf(server), userName);
        m_seams.credentials->remove(key, nullptr, {});
    }
    m_seams.preferences->remove(userKey);
    m_seams.preferences->remove(preferenceKey(server, QStringLiteral("plainTextAccepted")));
}

// The identity under which settings and passwords are filed. The display name is left out on
// purpose, as renaming must not lose them, and the fixed word for the built-in entry keeps them
// when the deployment changes its address.
QString ServerList::keyOf(const Server &server) const
{
    // The built-in server is whatever the deployment says; the others are their addresses.
    if (server.origin == Origin::BuiltIn)
        return QStringLiteral("builtin");
    return server.httpBase + u' ' + server.webSocketBase;
}

QString ServerList::preferenceKey(const Server &server, const QString &what) const
{
    // A "/" would open a group in the settings file.
    return QStringLiteral("server-%1-%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(keyOf(server))), what);
}

// One unencrypted base is enough: an https address with a hand-typed ws base to a remote host
// still asks. The answer is filed by address, so an entry changed to another address asks again.
bool ServerList::needsPlainTextConsent() const
{
    const Server server = chosen();
    const bool plain = ServerAddress::isPlainTextRemote(server.httpBase) ||
                       ServerAddress::isPlainTextRemote(server.webSocketBase);
    return plain && m_seams.preferences->getInt(
                        preferenceKey(server, QStringLiteral("plainTextAccepted"))) != 1;
}

void ServerList::acceptPlainText()
{
    m_seams.preferences->setInt(preferenceKey(chosen(), QStringLiteral("plainTextAccepted")), 1);
}

QString ServerList::rememberedUserName() const
{
    return m_seams.preferences->getString(preferenceKey(chosen(), lastUserNameKey));
}

void ServerList::rememberUserName(const QString &userName)
{
    m_seams.preferences->setString(preferenceKey(chosen(), lastUserNameKey), userName);
    // Still the user name of the last accepted login, which the script store sends.
    m_seams.preferences->setString(lastUserNameKey, userName);
}

// forget() and moveEarlierCredential() build this form themselves, for servers that need not be
// the chosen one; all three must change together or stored passwords are no longer found.
QString ServerList::credentialKey(const QString &userName) const
{
    // Neither base holds a blank, so the key reads back unambiguously.
    return QStringLiteral("passWord %1 %2").arg(keyOf(chosen()), userName);
}

// A chain of store calls: read the old entry, write it under the new key, remove the old one, then
// set the flag. Once the flag is set, done runs at once, before this returns. Otherwise it runs at
// the end of the chain whether or not the move worked, provided context still exists. The
// callbacks capture the store and the preferences but not this list.
void ServerList::moveEarlierCredential(QObject *context, std::function<void()> done)
{
    if (m_seams.preferences->getInt(movedKey) == 1) {
        done();
        return;
    }
    const QPointer<QObject> guard(context);
    CredentialStore *store = m_seams.credentials;
    Preferences *preferences = m_seams.preferences;
    // Built by hand because credentialKey() works on the chosen server, while the old password
    // belongs to the built-in one, row 0.
    const QString target =
        QStringLiteral("passWord %1 %2")
            .arg(keyOf(m_servers.first()), preferences->getString(lastUserNameKey));
    auto finish = [preferences, guard, done](bool moved) {
        if (moved)
            preferences->setInt(movedKey, 1);
        // The write and the removal are given no context, so they may finish after it is
        // destroyed; the guard keeps done from running then.
        if (guard)
            done();
    };
    store->read(earlierPasswordKey, context,
                [store, target, finish](CredentialStore::Status status, const QString &value) {
                    // Nothing to carry over counts as moved, so later starts skip the read.
                    if (status == CredentialStore::Status::NotFound) {
                        finish(true);
                        return;
                    }
                    if (status != CredentialStore::Status::Ok) {
                        // Tried again at the next start.
                        finish(false);
                        return;
                    }
                    // Written before the old entry is removed, so a failure in between leaves the
                    // password under its old key rather than under none.
                    store->write(
                        target, value, nullptr, [store, finish](CredentialStore::Status written) {
                            if (written != CredentialStore::Status::Ok) {
                                finish(false);
                                return;
                            }
                            // The result of the removal is ignored: the password is already under
                            // its new key.
                            store->remove(earlierPasswordKey, nullptr,
                                          [finish](CredentialStore::Status) { finish(true); });
                        });
                });
}

} // namespace core
