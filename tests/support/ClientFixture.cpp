// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ClientFixture.h"

#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "core/MessageDispatcher.h"
#include "core/SendToServer.h"
#include "core/ServerList.h"
#include "ui/PopupLayer.h"

#include <QStandardPaths>
#include <QTest>

// Sets up a client around a local game server and gives tests the means to drive and observe it.
// The constructor only fills preferences and deployment; startClient() then builds the client from
// seams(), so changes to the server addresses belong before it. Frames go in through feed(), and
// what the client sends is read from the server's list. That list fills asynchronously, so the
// functions that report sent frames first call sync(), which sends a numbered marker and waits for
// it to arrive.
ClientFixture::ClientFixture(int cardliness)
{
    // Moves the standard paths to Qt's test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    preferences = std::make_unique<core::Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
    if (cardliness >= 0)
        preferences->setInt(QStringLiteral("cardliness"), cardliness);
    deployment = core::DeploymentSettings::defaults();
    deployment.ws = server.wsBase();
    // Port 1 is a local address where normally nothing listens, so HTTP requests fail quickly
    // unless useServer() names a real base.
    deployment.ip = QStringLiteral("http://127.0.0.1:1");
    deployment.cardHost = QStringLiteral("http://127.0.0.1:1");
    deployment.cardAppCode = QStringLiteral("0123456789abcdef0123456789abcdef");
}

ClientFixture::~ClientFixture()
{
    // The client holds pointers to the other members, handed out by seams(), so it has to go
    // before them.
    client.reset();
}

core::Seams ClientFixture::seams()
{
    return {preferences.get(),
            &credentials,
            &http,
            &deployment,
            dir.filePath(QStringLiteral("data")),
            [this](const QUrl &url) {
                openedUrls.append(url);
                return true;
            }};
}

bool ClientFixture::start()
{
    return startClient() && server.waitForConnections(1);
}

void ClientFixture::useServer(const QString &httpBase, const QString &wsBase)
{
    deployment.ip = httpBase;
    deployment.cardHost = httpBase;
    deployment.ws = wsBase;
}

bool ClientFixture::startClient()
{
    client = std::make_unique<Client>(seams());
    client->start();
    return QTest::qWaitFor([this] { return client->clientRoot()->connection()->openSocket(); },
                           5000);
}

void ClientFixture::feed(const QString &frame)
{
    client->clientRoot()->dispatcher()->dispatch(frame);
}

void ClientFixture::enterHome()
{
    feed(QStringLiteral(R"({"code":"203"})"));
}

QStringList ClientFixture::popupKinds() const
{
    QStringList kinds;
    for (ui::Node *page : client->popups()->sceneChildren())
        kinds.append(page->kind());
    return kinds;
}

QString ClientFixture::storedPassword(const QString &userName) const
{
    return credentials.value(client->clientRoot()->servers()->credentialKey(userName));
}

bool ClientFixture::sync()
{
    // The counter makes each marker new, so an earlier one cannot end the wait; whole frames are
    // compared, so "#sync 1" does not match "#sync 10".
    const QString marker = QStringLiteral("#sync %1").arg(++m_markers);
    sendToServer(client->root(), marker);
    return QTest::qWaitFor([&] { return sent().contains(marker); }, 5000);
}

QStringList ClientFixture::sentBy(const std::function<void()> &step)
{
    if (!sync())
        return {QStringLiteral("<no sync>")};
    // The first sync has brought in everything older, so frames from this index on come from step
    // or are markers.
    const qsizetype before = sent().size();
    step();
    if (!sync())
        return {QStringLiteral("<no sync>")};
    return withoutMarkers(sent().mid(before));
}

QStringList ClientFixture::sentSinceLastCheck()
{
    if (!sync())
        return {QStringLiteral("<no sync>")};
    const QStringList all = sent();
    const QStringList frames = all.mid(m_checked);
    // Counts the markers as well, since it is an index into the full list. After a failed sync it
    // stays put, and the next call reports those frames.
    m_checked = all.size();
    return withoutMarkers(frames);
}

int ClientFixture::mark()
{
    return sync() ? int(sent().size()) : -1;
}

QStringList ClientFixture::sentSince(int mark)
{
    if (mark < 0 || !sync())
        return {QStringLiteral("<no sync>")};
    return withoutMarkers(sent().mid(mark));
}

QStringList ClientFixture::withoutMarkers(QStringList frames) const
{
    frames.removeIf([](const QString &frame) { return frame.startsWith(QLatin1String("#sync ")); });
    return frames;
}
