// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace demo {

// The requests of one HTTP connection as its bytes arrive, read only as far as needed to judge
// them: where each head ends and how much body follows it. Refuses, from the head alone, a body
// larger than MaxBodyBytes (413), a head larger than MaxHeadBytes (431), a body without a length
// (411) or a length that is not a number (400). Every request on the connection is judged,
// whatever an earlier one asked for.
class HttpRequestStream
{
public:
    static constexpr qint64 MaxBodyBytes = 64 * 1024;
    static constexpr qint64 MaxHeadBytes = 16 * 1024;

    struct Verdict
    {
        int refusal = 0;           // the status to refuse the connection with; 0 when acceptable
        int finished = 0;          // requests completed by this chunk
        bool upgradeAsked = false; // a head of this chunk asked for a WebSocket
    };

    // Consumes one chunk. After a refusal the stream must not be fed again.
    Verdict feed(QByteArray chunk);

    // 0 when the head (without its closing blank line) is acceptable, else the status to refuse
    // it with; *length is its body's, *upgrade whether it asks for a WebSocket.
    static int judgeHead(const QByteArray &head, qint64 *length, bool *upgrade);

private:
    QByteArray m_head;     // the head read so far
    qint64 m_bodyLeft = 0; // bytes of the current body still to come
};

} // namespace demo
