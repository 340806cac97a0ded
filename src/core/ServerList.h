// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace core {

// The game servers this client can play on and the one chosen: the built-in entry (the
// deployment's), the deployment's presets (jianghu.conf [servers]) and those the player added.
// The chosen server gives the HTTP base (login, script store) and the WebSocket base; the
// remembered user name, the stored password and the answer to the plain-text question belong to
// one server. Added entries and the choice live in Preferences.
class ServerList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the client root")
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY chosenChanged)

public:
    enum class Origin { BuiltIn, Preset, Added };
    struct Server
    {
        QString name;
        QString httpBase;
        QString webSocketBase;
        bool customWebSocket = false; // given under 高级 rather than derived
        Origin origin = Origin::Added;
    };
    enum Role {
        NameRole = Qt::UserRole + 1,
        AddressRole,
        WebSocketRole,
        CustomWebSocketRole,
        EditableRole,
        ChosenRole,
    };

    explicit ServerList(const Seams &seams, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The built-in entry follows the deployment settings as they are at the moment.
    Server server(int row) const;
    Server chosen() const { return server(m_chosen); }
    int chosenRow() const { return m_chosen; }
    QString chosenName() const { return chosen().name; }
    QString httpBase() const { return chosen().httpBase; }
    QString webSocketBase() const { return chosen().webSocketBase; }

    // One entry for a dialog: name, address, webSocket, customWebSocket, editable.
    Q_INVOKABLE QVariantMap entry(int row) const;
    // Makes row the chosen server and remembers it for the next start.
    Q_INVOKABLE void choose(int row);
    // Add or change an entry the player added; webSocketBase empty derives it from the address.
    // The answer is empty on success, or the message to show in the dialog (nothing changed).
    Q_INVOKABLE QString add(const QString &name, const QString &address,
                            const QString &webSocketBase);
    Q_INVOKABLE QString edit(int row, const QString &name, const QString &address,
                             const QString &webSocketBase);
    // Only entries the player added can be changed or removed.
    Q_INVOKABLE bool isEditable(int row) const;
    Q_INVOKABLE bool remove(int row);

    // Unencrypted (http or ws) to a host other than the loopback, and not accepted yet.
    bool needsPlainTextConsent() const;
    void acceptPlainText();

    QString rememberedUserName() const;
    void rememberUserName(const QString &userName);
    // The credential store's key of userName's password on the chosen server.
    QString credentialKey(const QString &userName) const;

    // Moves the password stored before servers could be chosen (key "passWord", belonging to the
    // user name "userName") to the built-in server's key, once; then runs done.
    void moveEarlierCredential(QObject *context, std::function<void()> done);

    static inline const QString BuiltInName = QStringLiteral("默认服务器");

signals:
    void chosenChanged();

private:
    QString keyOf(const Server &server) const;
    QString preferenceKey(const Server &server, const QString &what) const;
    QString validate(int row, const QString &name, const QString &address,
                     const QString &webSocketBase, Server *result) const;
    void load();
    void save();
    void forget(const Server &server);

    Seams m_seams;
    QList<Server> m_servers;
    int m_chosen = 0;
};

} // namespace core
