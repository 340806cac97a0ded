// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class ClientRoot;

// The static registry: the one way in to the root and through it to everything else.
class Config
{
public:
    Config() = delete;

    // Set when the root first becomes active; reads empty again once the root is gone.
    static inline QPointer<::ClientRoot> ClientRoot;
};
