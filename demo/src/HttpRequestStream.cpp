// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpRequestStream.h"

#include <QList>

#include <optional>

namespace demo {

// Splits a connection's bytes into requests and counts those completed, storing only the
// unfinished head between calls. Each turn of the loop either discards body bytes still owed or
// looks for the end of a head, passes it to judgeHead and starts on its body. One chunk can thus
// finish several requests, or just part of one. A refusal ends the loop at once and leaves the
// rest of the chunk unread.
HttpRequestStream::Verdict HttpRequestStream::feed(QByteArray chunk)
{
    Verdict verdict;
    while (!chunk.isEmpty()) {
        if (m_bodyLeft > 0) {
            const qint64 taken = qMin<qint64>(m_bodyLeft, chunk.size());
            m_bodyLeft -= taken;
            chunk.remove(0, taken);
            if (m_bodyLeft == 0)
                ++verdict.finished;
            continue;
        }
        m_head += chunk;
        // The search covers the whole stored head, because the blank line itself may be split
        // between two chunks.
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > MaxHeadBytes)
                verdict.refusal = 431;
            return verdict;
        }
        const QByteArray head = m_head.left(end);
        chunk = m_head.mid(end + 4);
        m_head.clear();
        qint64 length = 0;
        bool upgrade = false;
        if (const int status = judgeHead(head, &length, &upgrade)) {
            verdict.refusal = status;
            return verdict;
        }
        // An upgrade is only asked for here: whether it happens is the server's to say, and
        // until it does the next bytes are one more request to judge.
        verdict.upgradeAsked = verdict.upgradeAsked || upgrade;
        m_bodyLeft = length;
        // A request without a body ends with its head; the body branch above runs only while bytes
        // are owed, so it would never count this one.
        if (length == 0)
            ++verdict.finished;
    }
    return verdict;
}

int HttpRequestStream::judgeHead(const QByteArray &head, qint64 *length, bool *upgrade)
{
    // feed checks the size only of a head still incomplete; this catches one that arrives whole in
    // a single chunk.
    if (head.size() > MaxHeadBytes)
        return 431;
    std::optional<qint64> declared;
    const QList<QByteArray> lines = head.split('\n');
    // Starts at 1 to skip the request line, which could contain a colon in its URL.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return 411;
        if (name == "upgrade" && value.toLower() == "websocket")
            *upgrade = true;
        if (name != "content-length")
            continue;
        // Eighteen digits always fit in a qint64, so the conversion below cannot overflow. Signs
        // and inner spaces fail the digit test.
        bool ok = !value.isEmpty() && value.size() <= 18;
        for (const char c : value)
            ok = ok && c >= '0' && c <= '9';
        const qint64 n = ok ? value.toLongLong() : -1;
        // A repeated length is accepted only with the same value: 5 and 5 pass, 5 and 6 give 400.
        if (!ok || (declared && *declared != n))
            return 400;
        declared = n;
    }
    *length = declared.value_or(0);
    return *length > MaxBodyBytes ? 413 : 0;
}

} // namespace demo
