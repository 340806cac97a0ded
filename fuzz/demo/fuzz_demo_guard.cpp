// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The demo server's byte-stream guard: how it finds the requests of one connection. The first
// byte picks a piece size; the rest is the stream. Read whole or in pieces, the stream must get
// the same verdict: as many requests finished before the same refusal, and the same upgrade ask.
#include "HttpRequestStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Outcome
{
    int finished = 0;
    int refusal = 0;
    bool upgradeAsked = false;
};

Outcome read(const QByteArray &stream, qsizetype piece)
{
    demo::HttpRequestStream requests;
    Outcome outcome;
    for (qsizetype at = 0; at < stream.size() && outcome.refusal == 0; at += piece) {
        const demo::HttpRequestStream::Verdict verdict = requests.feed(stream.mid(at, piece));
        outcome.finished += verdict.finished;
        outcome.refusal = verdict.refusal;
        outcome.upgradeAsked = outcome.upgradeAsked || verdict.upgradeAsked;
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Outcome whole = read(stream, qMax<qsizetype>(1, stream.size()));
    const Outcome pieces = read(stream, piece);
    switch (whole.refusal) {
    case 0:
    case 400:
    case 411:
    case 413:
    case 431:
        break;
    default:
        fprintf(stderr, "fuzz_demo_guard: refused with %d\n", whole.refusal);
        abort();
    }
    if (whole.finished != pieces.finished || whole.refusal != pieces.refusal ||
        whole.upgradeAsked != pieces.upgradeAsked) {
        fprintf(stderr,
                "fuzz_demo_guard: whole %d finished, refusal %d, upgrade %d; in pieces of %lld "
                "%d, %d, %d\n",
                whole.finished, whole.refusal, int(whole.upgradeAsked), qlonglong(piece),
                pieces.finished, pieces.refusal, int(pieces.upgradeAsked));
        abort();
    }
    return 0;
}
