// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <random>

namespace bench {

// Server frames as a game server sends them, drawn from a seeded generator so every run sees the
// same text: game lines of mixed length (some with buttons), status, room changes, chat, the
// bag, skills and alerts. Frames are QStrings, which is what the socket hands the client.
class FrameGenerator
{
public:
    static constexpr quint32 DefaultSeed = 20261224;

    explicit FrameGenerator(quint32 seed = DefaultSeed);

    QString gameText();
    QString status();
    QString roomChange(); // the next frame of a room change: name, description, exits, people
    QString chat();
    QString bag(int items = 20);
    QString skills();
    QString alert();
    QString worldMap(int cells, int columns = 100);

    // The realistic mix: 60% game text, 10% "hp", 10% room changes, 10% chat, and 4% bag, 3%
    // skills, 3% alerts.
    QList<QString> mix(int count);

    // A frame of one code as the mix would send it.
    QString ofCode(const QString &code);

    // Codes whose "data" is JSON text that the client parses a second time.
    static bool hasJsonData(const QString &code);

private:
    QString words(int minChars, int maxChars);
    int between(int low, int high);
    QJsonArray buttons(int count);

    static QString frame(const QString &code, const QJsonObject &members);
    static QString frame(const QString &code, const QString &data);
    static QString compact(const QJsonObject &object);
    static QString compact(const QJsonArray &array);

    std::mt19937 m_random;
    int m_roomStep = 0;
    int m_occupant = 0;
};

} // namespace bench
