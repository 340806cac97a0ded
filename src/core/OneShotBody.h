// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace core {

// A request body that can be sent once only. When a connection drops, Qt's HTTP layer sends the
// request again after rewinding its body; this body refuses to rewind unless allowed to (a
// followed redirect), so the request fails with QNetworkReply::ContentReSendError instead of
// carrying a password or a key a second time. An empty one does the same for requests without a
// body, which Qt would resend freely.
class OneShotBody : public QIODevice
{
    Q_OBJECT

public:
    explicit OneShotBody(const QByteArray &bytes, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return m_bytes.size(); }
    bool reset() override;
    bool atEnd() const override;
    // The next rewind succeeds: the request goes on to a redirect's target.
    void allowRewind() { m_rewindAllowed = true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
    bool m_rewindAllowed = false;
};

} // namespace core
