// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SendToServer.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Button.h"
#include "ui/Node.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>

// The client standing in the room view, as after "203" and "enterMap", with helpers to feed
// server messages and to read exactly what a step sent.
struct RoomRig
{
    ClientFixture f;

    // Without enterRoom the client stays on the home page, its room view never shown.
    bool start(bool enterRoom = true)
    {
        if (!f.start())
            return false;
        f.enterHome();
        if (enterRoom)
            f.feed(frames::game(QStringLiteral("enterMap")));
        return page() && page()->activeInHierarchy() == enterRoom && f.sync();
    }

    ui::Node *page() const { return f.client->home()->roomView; }
    template <class T> T *component() const { return page()->component<T>(); }

    // A game message; the payload goes into "data" as its JSON text (a string as it is).
    void feed(const QString &code, const QJsonValue &payload)
    {
        f.feed(frames::game(code, payload));
    }
    void feedCode(const QString &code) { f.feed(frames::game(code)); }

    static QString text(const QJsonArray &array) { return frames::compact(array); }
    static QJsonObject entry(const QString &name, const QString &key, const QString &value)
    {
        return QJsonObject{{QStringLiteral("name"), name}, {key, value}};
    }

    QStringList sentBy(const std::function<void()> &step) { return f.sentBy(step); }
};
