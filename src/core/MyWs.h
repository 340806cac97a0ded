#pragma once

#include "ui/Component.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

// Owns the WebSocket connection to the game server and hands every text frame to the dispatcher.
class MyWs : public ui::Component
{
    Q_OBJECT

public:
    explicit MyWs(ui::Node *root);

    QPointer<QWebSocket> webSocket; // the connection this owner holds
    QString userName;               // the user name of the last Init

    // Remembers the user name; opens a connection under it unless one is held.
    void Init(const QString &userName);
    // Closes the held connection, if any, and forgets it.
    void Destroy();

    // The address: ws base, "/", the user name as one percent-encoded path segment.
    static QUrl address(const QString &base, const QString &userName);

    void OnWebSocketOpen(QWebSocket *webSocket);
    void OnMessageReceived(QWebSocket *webSocket, const QString &message);
    void OnBinaryMessageReceived(QWebSocket *webSocket, const QByteArray &message);
    void OnWebSocketClosed(QWebSocket *webSocket, int code, const QString &message);
    void OnError(QWebSocket *ws, QAbstractSocket::SocketError error);

    // The pause before the next reopening during character creation.
    int reopenDelayMs() const { return m_reopenDelayMs; }

private:
    static constexpr int FirstReopenDelayMs = 500;
    static constexpr int LastReopenDelayMs = 8000;

    QTimer m_reopen;
    int m_reopenDelayMs = FirstReopenDelayMs;
};
