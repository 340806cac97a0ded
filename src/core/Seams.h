// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QUrl;

namespace core {

class CredentialStore;
class HttpClient;
class Preferences;
struct DeploymentSettings;

// The only dependencies that are injected: created once at start (or by a test fixture) and
// handed to the components that need them.
struct Seams
{
    Preferences *preferences = nullptr;
    CredentialStore *credentials = nullptr;
    HttpClient *http = nullptr;
    const DeploymentSettings *deployment = nullptr;
    // Where the player's own files go (the app data location); empty keeps them in memory.
    QString dataFolder;
    // Opens an address in the system browser; whether it could. Empty: nothing can be opened.
    std::function<bool(const QUrl &)> openUrl = {};
};

} // namespace core
