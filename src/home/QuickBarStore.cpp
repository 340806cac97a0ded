// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickBarStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace home {

namespace {
// Keeps quick buttons and aliases per profile key in one JSON document and converts them to and
// from plain structs. The load step checks the whole document before taking any of it, so reading
// a profile needs no checks of its own. Storing a profile changes the copy in memory first and
// then writes that whole copy, so load has to come before the first store, or the file is replaced
// by only what was set since.
const QString Version = QStringLiteral("version");
const QString Profiles = QStringLiteral("profiles");
const QString Buttons = QStringLiteral("buttons");
const QString Aliases = QStringLiteral("aliases");
const QString Label = QStringLiteral("label");
const QString Commands = QStringLiteral("commands");
const QString Word = QStringLiteral("word");
// Far beyond what a player writes by hand; a larger file is not read into memory.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// Both members must be present as strings; an empty string passes, a number or null does not.
bool hasStrings(const QJsonValue &value, const QString &first, const QString &second)
{
    const QJsonObject object = value.toObject();
    return value.isObject() && object.value(first).isString() && object.value(second).isString();
}

bool isArrayOf(const QJsonValue &value, const QString &first, const QString &second)
{
    // A missing list counts as an empty one, but an explicit null is not undefined and fails the
    // array check.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        if (!hasStrings(entry, first, second))
            return false;
    }
    return true;
}
} // namespace

QuickBarStore::QuickBarStore(QString filePath)
    : m_path(std::move(filePath))
{}

QString QuickBarStore::key(const QString &server, const QString &character)
{
    // The newline keeps apart pairs that plain joining would merge, such as "ab" with "c" and "a"
    // with "bc".
    return server + QLatin1Char('\n') + character;
}

bool QuickBarStore::isValid(const QJsonObject &document)
{
    // A missing or non-numeric version reads as 0, so it is refused just as version 2 is.
    if (document.value(Version).toInt() != 1 || !document.value(Profiles).isObject())
        return false;
    const QJsonObject profiles = document.value(Profiles).toObject();
    for (const QJsonValue &profile : profiles) {
        if (!profile.isObject())
            return false;
        const QJsonObject object = profile.toObject();
        // One bad entry in one profile refuses the whole document.
        if (!isArrayOf(object.value(Buttons), Label, Commands) ||
            !isArrayOf(object.value(Aliases), Word, Commands))
            return false;
    }
    return true;
}

QuickBarStore::LoadResult QuickBarStore::load()
{
    // Reset before anything can return, so a second load that finds no file or a damaged one does
    // not keep the earlier profiles.
    m_profiles = {};
    m_writable = true;
    if (m_path.isEmpty())
        return LoadResult::Missing;
    QFile file(m_path);
    if (!file.exists())
        return LoadResult::Missing;
    // The size is checked before opening; exactly 4194304 bytes still passes. A file too large or
    // impossible to open is treated like broken JSON and moved aside.
    bool readable = file.size() <= MaxFileSize && file.open(QIODevice::ReadOnly);
    QJsonObject document;
    if (readable) {
        QJsonParseError error{};
        const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll(), &error);
        // Closed before the rename below, which Windows can refuse while the file is open.
        file.close();
        readable = error.error == QJsonParseError::NoError && parsed.isObject() &&
                   isValid(parsed.object());
        document = parsed.object();
    }
    if (readable) {
        m_profiles = document.value(Profiles).toObject();
        return LoadResult::Read;
    }
    // Kept for the player to mend by hand; the newest damaged file replaces an older one.
    QFile::remove(damagedPath());
    // QFile::rename does not overwrite an existing target, hence the removal just before it.
    m_writable = QFile::rename(m_path, damagedPath());
    return LoadResult::Damaged;
}

QuickBarStore::Profile QuickBarStore::profile(const QString &key) const
{
    Profile profile;
    // An unknown key yields an empty object and so an empty profile, not an error.
    const QJsonObject object = m_profiles.value(key).toObject();
    const QJsonArray buttons = object.value(Buttons).toArray();
    for (const QJsonValue &entry : buttons) {
        const QJsonObject button = entry.toObject();
        profile.buttons.append({button.value(Label).toString(), button.value(Commands).toString()});
    }
    const QJsonArray aliases = object.value(Aliases).toArray();
    for (const QJsonValue &entry : aliases) {
        const QJsonObject alias = entry.toObject();
        profile.aliases.append({alias.value(Word).toString(), alias.value(Commands).toString()});
    }
    return profile;
}

bool QuickBarStore::setProfile(const QString &key, const Profile &profile)
{
    QJsonArray buttons;
    for (const QuickButton &button : profile.buttons)
        buttons.append(QJsonObject{{Label, button.label}, {Commands, button.commands}});
    QJsonArray aliases;
    for (const AliasTable::Alias &alias : profile.aliases)
        aliases.append(QJsonObject{{Word, alias.word}, {Commands, alias.commands}});
    // An empty profile is dropped rather than stored; reading its key gives the same empty profile
    // either way.
    if (buttons.isEmpty() && aliases.isEmpty())
        m_profiles.remove(key);
    else
        m_profiles.insert(key, QJsonObject{{Buttons, buttons}, {Aliases, aliases}});

    if (m_path.isEmpty())
        return true;
    // The change above stays in memory even when this or a later step returns false, so the next
    // successful write includes it.
    if (!m_writable)
        return false;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject document{{Version, 1}, {Profiles, m_profiles}};
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    // commit also fails if an earlier write did, so the result of write is not checked; until it
    // succeeds the previous file stays in place.
    return file.commit();
}

} // namespace home
