// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One server frame into the dispatcher, with the client standing at FUZZ_PLACE (home, room view,
// inline fight or battle page): whatever the frame holds, nothing may crash, leak or hang.
#include "support/FuzzClient.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzClient::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Building the client costs a hundred frames, so one serves a run of inputs; each input is
    // fed after walking back to the place, and a fresh client now and then bounds the drift.
    static std::unique_ptr<FuzzClient> fuzz;
    static int served = 0;
    if (!fuzz || ++served > FuzzClient::InputsPerClient) {
        fuzz.reset();
        fuzz = std::make_unique<FuzzClient>();
        served = 0;
    }
    fuzz->reach(FuzzClient::Place::FUZZ_PLACE);
    fuzz->feed(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzz->settle();
    return 0;
}
