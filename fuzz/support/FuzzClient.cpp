// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FuzzClient.h"

#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/MessageDispatcher.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Node.h"
#include "ui/Toggle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

int handledAnswers = 0;

// Warnings of the code under test are expected on hostile input; printing them only slows the
// fuzzer down. Fatal messages still abort.
void quiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The HTTP client logs each request's end ("<method> <path> -> ...") just before its
    // handler runs.
    if (context.category && qstrcmp(context.category, "jianghu.http") == 0 &&
        message.contains(QLatin1String("->")))
        ++handledAnswers;
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(message));
        abort();
    }
}

} // namespace

void FuzzClient::initialize()
{
    // A target that draws brings its own QGuiApplication.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("jianghu.http.debug=true"));
    qInstallMessageHandler(quiet);
}

int FuzzClient::answersHandled()
{
    return handledAnswers;
}

namespace {

// Preferences reach the disk with an fsync at every write; in memory that costs nothing.
QString scratchTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() ? shm + QStringLiteral("/jianghu-fuzz-XXXXXX") : QString();
}

} // namespace

FuzzClient::FuzzClient(const QString &httpBase)
    : m_dir(scratchTemplate())
{
    m_preferences =
        std::make_unique<core::Preferences>(m_dir.filePath(QStringLiteral("preferences.ini")));
    m_preferences->setInt(QStringLiteral("cardliness"), 1);
    m_deployment = core::DeploymentSettings::defaults();
    m_deployment.ws = QStringLiteral("ws://127.0.0.1:1/wsTest");
    m_deployment.ip = httpBase;
    m_deployment.cardHost = httpBase;
    m_deployment.cardAppCode = QStringLiteral("0123456789abcdef0123456789abcdef");
    m_client = std::make_unique<Client>(
        core::Seams{m_preferences.get(), &m_credentials, &m_http, &m_deployment, QString()});
    m_client->start();
}

FuzzClient::~FuzzClient()
{
    m_client.reset();
    settle();
}

void FuzzClient::feed(const QString &frame)
{
    m_client->clientRoot()->dispatcher()->dispatch(frame);
}

void FuzzClient::reach(Place place)
{
    // Walking again puts a client that earlier inputs moved back where it should stand.
    if (place == Place::Login)
        return;
    feed(R"({"code":"203"})");
    if (place == Place::Home)
        return;
    setLayout(place == Place::BattlePage ? 1 : 0);
    feed(R"({"code":"enterMap"})");
    feed(R"({"code":"mapName","data":"客栈"})");
    feed(R"({"code":"mapOut","data":"[{\"name\":\"大街\",\"cmd\":\"north\"}]"})");
    feed(R"({"code":"mapDataNpc","data":"[{\"name\":\"店小二\",\"id\":\"a\"},)"
         R"({\"name\":\"醉汉\",\"id\":\"b\"}]"})");
    if (place == Place::Room)
        return;
    // Once is enough: a second page would only pile up under the first.
    if (place == Place::InlineFight || !m_client->home()->battlePageOpen())
        feed(R"({"code":"fight_start"})");
    feed(R"({"code":"fight_skill","data":"[{\"name\":\"逃跑\",\"cmd\":\"escape\"}]"})");
    feed(R"({"code":"fight_object","data":"[{\"status\":1,\"id\":\"a\",\"infoHp\":5,)"
         R"(\"maxHp\":9,\"characterName\":\"店小二\",\"infoInternalForce\":1,)"
         R"(\"maxInternalForce\":2,\"infoSpirit\":1,\"maxSpirit\":2}]"})");
}

void FuzzClient::setLayout(int fightPlane)
{
    // Every write reaches the disk (fsync); an unchanged value need not.
    const QString key = QStringLiteral("fight_plane");
    if (!m_preferences->hasKey(key) || m_preferences->getInt(key) != fightPlane)
        m_preferences->setInt(key, fightPlane);
}

void FuzzClient::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class T> QList<T *> FuzzClient::live() const
{
    QList<T *> found;
    QList<ui::Node *> pending{m_client->root()};
    while (!pending.isEmpty()) {
        ui::Node *node = pending.takeLast();
        if (!node->activeInHierarchy())
            continue;
        if (auto *wanted = qobject_cast<T *>(node))
            found.append(wanted);
        const QList<ui::Node *> &children = node->sceneChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.append(*it);
    }
    return found;
}

QList<ui::Button *> FuzzClient::liveButtons() const
{
    return live<ui::Button>();
}

QList<ui::InputField *> FuzzClient::liveFields() const
{
    return live<ui::InputField>();
}

QList<ui::Toggle *> FuzzClient::liveToggles() const
{
    return live<ui::Toggle>();
}
