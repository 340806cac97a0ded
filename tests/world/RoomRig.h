#pragma once

#include "core/SendCommand.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Node.h"

#include <QJsonArray>
#include <QJsonDocument>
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
            f.feed(QStringLiteral("{\"code\":\"enterMap\"}"));
        return page() && page()->activeInHierarchy() == enterRoom && f.sync();
    }

    ui::Node *page() const { return f.client->home()->JIANGHU_PAGE; }
    template <class T> T *component() const { return page()->component<T>(); }

    void feed(const QString &code, const QString &data)
    {
        const QJsonObject message{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}};
        f.feed(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    void feed(const QString &code, const QJsonArray &data) { feed(code, text(data)); }
    void feedCode(const QString &code) { f.feed(QStringLiteral("{\"code\":\"%1\"}").arg(code)); }

    static QString text(const QJsonArray &array)
    {
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    }
    static QJsonObject entry(const QString &name, const QString &key, const QString &value)
    {
        return QJsonObject{{QStringLiteral("name"), name}, {key, value}};
    }

    QStringList sentBy(const std::function<void()> &step) { return f.sentBy(step); }
};
