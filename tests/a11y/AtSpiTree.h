// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A screen reader's view of this process over the accessibility bus: the nodes of its windows,
// read and acted on through the org.a11y.atspi interfaces, as assistive technology does.
// Calls spin the event loop while they wait, because the window answering them lives on this
// thread.
class AtSpiTree
{
public:
    // Values of the AT-SPI enumerations used here.
    enum Role : uint {
        Dialog = 16,
        PageTab = 37,
        PasswordText = 40,
        PushButton = 43,
        RadioButton = 44
    };
    // These are bit positions in the state set, not masks; hasState() does the shifting.
    enum State : uint { Checked = 4, Enabled = 8, Showing = 25, Visible = 30 };

    // The address of an accessible object: the bus name that serves it and its object path there.
    // It is a plain value and keeps nothing alive, so it can outlast the control it points to.
    struct Node
    {
        QString service;
        QString path;
    };

    // Connects to the accessibility bus that the session bus names; false when there is none.
    bool connect()
    {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::BlockWithGui);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        m_bus = QDBusConnection::connectToBus(reply.arguments().constFirst().toString(),
                                              QStringLiteral("atspi-test-reader"));
        return m_bus.isConnected();
    }

    // This process's application node, once its bridge has registered with the registry.
    std::optional<Node> application()
    {
        // The children of the registry's root are the applications that have registered with it.
        const Node registry{QStringLiteral("org.a11y.atspi.Registry"), rootPath()};
        for (const Node &app : children(registry)) {
            QDBusMessage pid = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("GetConnectionUnixProcessID"));
            // An application is known here only by its bus name, so the bus daemon is asked which
            // process owns that name. The question goes over m_bus, as the name belongs to the
            // accessibility bus and not to the session bus.
            pid << app.service;
            const QDBusMessage reply = m_bus.call(pid, QDBus::BlockWithGui);
            if (!reply.arguments().isEmpty() &&
                reply.arguments().constFirst().toUInt() == QCoreApplication::applicationPid())
                return app;
        }
        return std::nullopt;
    }

    // The direct children in the order the reply lists them; a reply without arguments gives an
    // empty list.
    QList<Node> children(const Node &node)
    {
        QList<Node> result;
        const QDBusMessage reply = call(node, accessible(), QStringLiteral("GetChildren"));
        if (reply.arguments().isEmpty())
            return result;
        // The list is const on purpose: on a non-const QDBusArgument, beginStructure() and
        // endStructure() are the overloads that write. The reply is an array of (string, object
        // path) pairs, and each begin needs its matching end before the next element can be read.
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            result.append({service, path.path()});
        }
        list.endArray();
        return result;
    }

    QString name(const Node &node)
    {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {accessible(), QStringLiteral("Name")});
        // Properties.Get wraps its result in a D-Bus variant, so the value is unwrapped twice:
        // first to QDBusVariant, then to the QVariant inside.
        return reply.arguments().isEmpty()
                   ? QString()
                   : reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }

    // The numeric role, or 0 when the reply is empty; none of the Role values above is 0.
    uint role(const Node &node)
    {
        const QDBusMessage reply = call(node, accessible(), QStringLiteral("GetRole"));
        return reply.arguments().isEmpty() ? 0 : reply.arguments().constFirst().toUInt();
    }

    bool hasState(const Node &node, State state)
    {
        const QDBusMessage reply = call(node, accessible(), QStringLiteral("GetState"));
        if (reply.arguments().isEmpty())
            return false;
        QList<uint> words;
        reply.arguments().constFirst().value<QDBusArgument>() >> words;
        // The set arrives as 32-bit words with the lowest states first. Showing (25) is word 25 /
        // 32 = 0, bit 25; a state numbered 33 would be word 1, bit 1. The size check comes first,
        // so a set with too few words counts as not having the state.
        return words.size() > int(state / 32) && (words.at(int(state / 32)) >> (state % 32)) & 1;
    }

    // Every node below from (depth first) that match accepts.
    QList<Node> find(const Node &from, const std::function<bool(const Node &)> &match)
    {
        // The starting node itself is not tested. A child that matches is still searched, so a
        // match inside another match is found too, listed after its parent.
        QList<Node> found;
        for (const Node &child : children(from)) {
            if (match(child))
                found.append(child);
            found.append(find(child, match));
        }
        return found;
    }
    // Exact, case-sensitive match on the name, at the price of one extra request for each node
    // visited.
    QList<Node> named(const Node &from, const QString &wanted)
    {
        return find(from, [&](const Node &node) { return name(node) == wanted; });
    }

    // The position of a name in this list is the action index that DoAction expects.
    QStringList actions(const Node &node)
    {
        QStringList names;
        const QDBusMessage count =
            call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("NActions")});
        const int n = count.arguments().isEmpty()
                          ? 0
                          : count.arguments().constFirst().value<QDBusVariant>().variant().toInt();
        for (int i = 0; i < n; ++i) {
            const QDBusMessage reply =
                call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetName"), {i});
            // An action without a readable name still takes its place as an empty string; skipping
            // it would shift later names onto wrong indices.
            names.append(reply.arguments().isEmpty() ? QString()
                                                     : reply.arguments().constFirst().toString());
        }
        return names;
    }

    // Runs the named action as a screen reader does; false when the node has no such action or
    // the bridge refused it.
    bool doAction(const Node &node, const QString &action)
    {
        // The index is looked up anew for each call, as different nodes may order their actions
        // differently.
        const int index = int(actions(node).indexOf(action));
        if (index < 0)
            return false;
        const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Action"),
                                        QStringLiteral("DoAction"), {index});
        return !reply.arguments().isEmpty() && reply.arguments().constFirst().toBool();
    }

    // What the Text interface hands out: the whole text, or an empty string without one.
    QString text(const Node &node)
    {
        // The arguments are the start and end offsets; an end of -1 stands for the end of the
        // text.
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
        return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
    }

    // The interfaces the node said it implements (org.a11y.atspi.Component and so on) the first
    // time this reader asked: like libatspi, a reader keeps them for as long as the node lives.
    QStringList interfaces(const Node &node)
    {
        const QString key = node.service + node.path;
        if (const auto known = m_interfaces.constFind(key); known != m_interfaces.cend())
            return *known;
        const QDBusMessage reply = call(node, accessible(), QStringLiteral("GetInterfaces"));
        const QStringList found = reply.arguments().isEmpty()
                                      ? QStringList()
                                      : reply.arguments().constFirst().toStringList();
        m_interfaces.insert(key, found);
        return found;
    }

    // The node's rectangle through its Component interface, relative to its window; an empty
    // rectangle when it has none.
    QRect extents(const Node &node)
    {
        const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Component"),
                                        QStringLiteral("GetExtents"), {uint(1)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument rect = reply.arguments().constFirst().value<QDBusArgument>();
        rect.beginStructure();
        rect >> x >> y >> width >> height;
        rect.endStructure();
        return QRect(x, y, width, height);
    }

private:
    static QString rootPath() { return QStringLiteral("/org/a11y/atspi/accessible/root"); }
    static QString accessible() { return QStringLiteral("org.a11y.atspi.Accessible"); }

    QDBusMessage call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        // A node can go between a look and a call; an error answers like an empty reply.
        const QDBusMessage reply = m_bus.call(message, QDBus::BlockWithGui, 5000);
        return reply.type() == QDBusMessage::ReplyMessage ? reply : QDBusMessage();
    }

    QDBusConnection m_bus{QStringLiteral("atspi-test-unconnected")};
    QHash<QString, QStringList> m_interfaces;
};
