// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two readers through the whole client: the input's lines are frames, fed to a client standing
// in the room view once with the fast reader and once with QJsonDocument alone. The scene (every
// node and component with its properties) and what was sent must come out the same; any difference
// aborts and prints both.
#include "core/ClientRoot.h"
#include "core/FastJson.h"
#include "core/GameConnection.h"
#include "core/SendToServer.h"
#include "support/ClientFixture.h"
#include "support/FuzzClient.h"
#include "ui/Node.h"
#include "ui/PopupLayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaProperty>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The readable properties of an object that hold values, not other objects.
void describe(const QObject *object, QStringList &out, const QString &indent)
{
    const QMetaObject *type = object->metaObject();
    QString line = indent + QString::fromLatin1(type->className());
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!property.isReadable() || (property.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        const QVariant value = property.read(object);
        if (!value.canConvert<QString>())
            continue;
        line +=
            QStringLiteral(" %1=%2").arg(QString::fromLatin1(property.name()), value.toString());
    }
    out.append(line);
}

void describeTree(const ui::Node *node, QStringList &out, const QString &indent)
{
    describe(node, out, indent);
    // Components are the node's direct children that are no scene nodes.
    for (const QObject *child : node->children()) {
        if (!qobject_cast<const ui::Node *>(child))
            describe(child, out, indent + QStringLiteral("  +"));
    }
    for (const ui::Node *child : node->sceneChildren())
        describeTree(child, out, indent + QStringLiteral("  "));
}

struct Outcome
{
    QStringList scene;
    QStringList sent;
};

// Runs the event loop until done() holds, without QTest::qWaitFor()'s sleeps, which would cost
// most of each input; false after five seconds.
bool waitUntil(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    QTimer wake; // WaitForMoreEvents returns at least this often
    wake.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// What the client sent since the server had received marker frames; markers are left out.
QStringList sentAfter(ClientFixture &f, const QString &marker)
{
    const QString end = marker + QStringLiteral(" end");
    sendToServer(f.client->root(), end);
    if (!waitUntil([&] { return f.sent().contains(end); }))
        return {QStringLiteral("<no sync>")};
    const QStringList all = f.sent();
    return all.mid(all.indexOf(marker) + 1, all.indexOf(end) - all.indexOf(marker) - 1);
}

Outcome run(const QStringList &frames, bool fast)
{
#ifdef JIANGHU_HAVE_SIMDJSON
    core::json::FastJson::forThisThread().setEnabled(fast);
#else
    Q_UNUSED(fast);
#endif
    Outcome outcome;
    ClientFixture f;
    f.client = std::make_unique<Client>(f.seams());
    f.client->start();
    if (!waitUntil([&f] {
            const QWebSocket *socket = f.client->clientRoot()->connection()->openSocket();
            return socket && socket->state() == QAbstractSocket::ConnectedState &&
                   f.server.connectionCount() > 0;
        })) {
        fprintf(stderr, "fuzz_readers: the client did not connect\n");
        std::abort();
    }
    // The start-up notices would only be the same in both.
    ui::PopupLayer *popups = f.client->popups();
    while (popups->childCount() > 0)
        popups->close(popups->child(popups->childCount() - 1));
    f.enterHome();
    f.feed(QStringLiteral(R"({"code":"enterMap"})"));
    f.feed(QStringLiteral(R"({"code":"mapName","data":"客栈"})"));
    f.feed(QStringLiteral(R"({"code":"mapDataNpc","data":"[{\"name\":\"店小二\",\"id\":\"a\"},)"
                          R"({\"name\":\"醉汉\",\"id\":\"\\ufeffa\"}]"})"));
    const QString marker = QStringLiteral("#sync input");
    sendToServer(f.client->root(), marker);
    for (const QString &frame : frames)
        f.feed(frame);
    outcome.sent = sentAfter(f, marker);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The popup layer, with every notice and dialog, is part of the root's tree.
    describeTree(f.client->root(), outcome.scene, QString());
    return outcome;
}

void report(const char *what, const QStringList &fast, const QStringList &exact)
{
    fprintf(stderr, "fuzz_readers: %s differ\n", what);
    for (qsizetype i = 0; i < qMax(fast.size(), exact.size()); ++i) {
        const QString a = fast.value(i, QStringLiteral("<none>"));
        const QString b = exact.value(i, QStringLiteral("<none>"));
        if (a != b) {
            fprintf(stderr, "  fast:  %s\n  exact: %s\n", qPrintable(a), qPrintable(b));
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzClient::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // A handful of frames is enough to mix codes; more only slows each input down.
    const QStringList frames = input.split(u'\n').mid(0, 8);
    const Outcome fast = run(frames, true);
    const Outcome exact = run(frames, false);
    if (fast.sent != exact.sent) {
        report("what was sent", fast.sent, exact.sent);
        std::abort();
    }
    if (fast.scene != exact.scene) {
        report("the scenes", fast.scene, exact.scene);
        std::abort();
    }
    return 0;
}
