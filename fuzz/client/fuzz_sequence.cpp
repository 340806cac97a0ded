// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A session from the login screen on: server frames mixed with taps, typing, toggles and layout
// switches, one step per line:
//   F<frame>            a frame from the server
//   T<n>                tap the n-th button the player can reach (modulo their number)
//   G<n>                tap the n-th toggle
//   K<n> <text>         type text into the n-th input field
//   L<0|1>              store the combat layout
//   W                   let the event loop run
#include "support/FuzzClient.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

#include <QByteArrayList>

#include <cstddef>
#include <cstdint>

namespace {

// Long sessions only slow the fuzzer down; the interesting ones are short.
constexpr int MaxSteps = 64;

template <class T> T *pick(const QList<T *> &items, const QByteArray &index)
{
    if (items.isEmpty())
        return nullptr;
    return items.at(qsizetype(index.toULongLong() % quint64(items.size())));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzClient::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzClient fuzz;
    const QByteArrayList steps =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    int done = 0;
    for (const QByteArray &step : steps) {
        if (step.isEmpty() || ++done > MaxSteps)
            continue;
        const QByteArray rest = step.mid(1);
        switch (step.at(0)) {
        case 'F':
            fuzz.feed(QString::fromUtf8(rest));
            break;
        case 'T':
            if (ui::Button *button = pick(fuzz.liveButtons(), rest))
                button->tap();
            break;
        case 'G':
            if (ui::Toggle *toggle = pick(fuzz.liveToggles(), rest))
                toggle->tap();
            break;
        case 'K': {
            const qsizetype blank = rest.indexOf(' ');
            if (ui::InputField *field = pick(fuzz.liveFields(), rest.left(blank)))
                field->setText(blank < 0 ? QString() : QString::fromUtf8(rest.mid(blank + 1)));
            break;
        }
        case 'L':
            fuzz.setLayout(rest.startsWith('1') ? 1 : 0);
            break;
        case 'W':
            fuzz.settle();
            break;
        default:
            break;
        }
    }
    fuzz.settle();
    return 0;
}
