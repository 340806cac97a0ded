// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DeploymentSettings.h"

#include "core/Logging.h"
#include "core/ServerAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace core {

namespace {

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// An empty value at any level counts as not given, so the next level decides.
void take(QString &target, const QString &value)
{
    const QString trimmed = value.trimmed();
    if (!trimmed.isEmpty())
        target = trimmed;
}

// QSettings lists a group's keys sorted; the file's order is what the deployment meant.
QStringList keysInFileOrder(const QString &file, const QStringList &keys)
{
    // Reads the file a second time, as plain text, just for the order of the names; the values
    // still come from QSettings. If it cannot be opened, the sorted order stands.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QStringList ordered;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[servers]");
            continue;
        }
        // Cuts at the first '=', so an address that contains one does not disturb the name.
        // Filtering by keys drops comments and blank lines, and a repeated name keeps its first
        // place.
        const QString key = line.section(u'=', 0, 0).trimmed();
        if (inGroup && keys.contains(key) && !ordered.contains(key))
            ordered.append(key);
    }
    // A name the file spells differently from the way QSettings decodes it, an escaped one for
    // example, found no match above. It goes to the end here, so no server is lost for lack of a
    // position.
    for (const QString &key : keys) {
        if (!ordered.contains(key))
            ordered.append(key);
    }
    return ordered;
}

void readPresetServers(QSettings &conf, QList<QPair<QString, QString>> &servers)
{
    conf.beginGroup(QStringLiteral("servers"));
    const QStringList keys = keysInFileOrder(conf.fileName(), conf.childKeys());
    for (const QString &name : keys) {
        QString error;
        const QString base =
            ServerAddress::check(conf.value(name).toString(), ServerAddress::Kind::Http, &error);
        // One bad entry costs only itself: a rejected address or a blank name is logged, and the
        // servers after it are still read.
        if (base.isEmpty() || name.trimmed().isEmpty()) {
            qCWarning(lcNet) << "preset server" << name << "left out:" << error;
            continue;
        }
        servers.append({name.trimmed(), base});
    }
    // load() reads forumUrl from the same QSettings after this call; with the group still open it
    // would look for servers/forumUrl.
    conf.endGroup();
}

} // namespace

DeploymentSettings DeploymentSettings::defaults()
{
    DeploymentSettings s;
    s.ip = QStringLiteral("http://127.0.0.1:18080");
    s.ws = QStringLiteral("ws://127.0.0.1:18080/wsTest");
    s.cardHost = QStringLiteral("http://127.0.0.1:18080");
    s.registrationMail = QStringLiteral("player@jianghu.local");
    return s;
}

// Starts from the defaults and lets the file, the environment and the command line write over them
// in turn. All but the preset servers go through take(), so a blank value at a higher level never
// erases one from a lower level.
DeploymentSettings DeploymentSettings::load(const QStringList &args, const QProcessEnvironment &env,
                                            const QStringList &configFiles)
{
    DeploymentSettings s = defaults();

    // Lowest precedence first: each later level overrides what it gives.
    for (const QString &file : configFiles) {
        const QFileInfo info(file);
        if (!info.exists() || !info.isFile())
            continue;
        QSettings conf(file, QSettings::IniFormat);
        // An error is only logged; whatever QSettings could still read is applied below.
        if (conf.status() != QSettings::NoError)
            qCWarning(lcNet) << "cannot read the deployment file" << file;
        take(s.ip, conf.value(QStringLiteral("ip")).toString());
        take(s.ws, conf.value(QStringLiteral("ws")).toString());
        take(s.cardHost, conf.value(QStringLiteral("cardHost")).toString());
        take(s.cardAppCode, conf.value(QStringLiteral("cardAppcode")).toString());
        take(s.registrationMail, conf.value(QStringLiteral("registrationMail")).toString());
        readPresetServers(conf, s.presetServers);
        take(s.forumUrl, conf.value(QStringLiteral("forumUrl")).toString());
        // The first existing file is the only one used, and files are not merged: if it gives just
        // ip, a ws in a later file is not seen and the default stays.
        break;
    }

    // Preset servers have no environment variable or option, so they come from the file alone.
    take(s.ip, env.value(QStringLiteral("JIANGHU_IP")));
    take(s.ws, env.value(QStringLiteral("JIANGHU_WS")));
    take(s.cardHost, env.value(QStringLiteral("JIANGHU_CARD_HOST")));
    take(s.cardAppCode, env.value(QStringLiteral("JIANGHU_CARD_APPCODE")));
    take(s.registrationMail, env.value(QStringLiteral("JIANGHU_REGISTRATION_MAIL")));
    take(s.forumUrl, env.value(QStringLiteral("JIANGHU_FORUM_URL")));

    QCommandLineParser parser;
    const QCommandLineOption ip(QStringLiteral("ip"), {}, QStringLiteral("url"));
    const QCommandLineOption ws(QStringLiteral("ws"), {}, QStringLiteral("url"));
    const QCommandLineOption cardHost(QStringLiteral("card-host"), {}, QStringLiteral("url"));
    const QCommandLineOption mail(QStringLiteral("registration-mail"), {},
                                  QStringLiteral("address"));
    // Known only to explain why it is ignored: other local users can read command lines.
    const QCommandLineOption appcode(QStringLiteral("card-appcode"), {}, QStringLiteral("code"));
    // An option must be registered here for isSet() and value() to know it. If one is repeated,
    // value() returns the last occurrence.
    parser.addOptions({ip, ws, cardHost, mail, appcode});
    // Other options (--self-test, Qt's own) belong to someone else; parse() leaves them alone.
    parser.parse(args);
    if (parser.isSet(ip))
        take(s.ip, parser.value(ip));
    if (parser.isSet(ws))
        take(s.ws, parser.value(ws));
    if (parser.isSet(cardHost))
        take(s.cardHost, parser.value(cardHost));
    if (parser.isSet(mail))
        take(s.registrationMail, parser.value(mail));
    if (parser.isSet(appcode))
        qCWarning(lcNet) << "--card-appcode is ignored: set JIANGHU_CARD_APPCODE or cardAppcode "
                            "in jianghu.conf";

    s.ip = withoutTrailingSlash(s.ip);
    s.ws = withoutTrailingSlash(s.ws);
    s.cardHost = withoutTrailingSlash(s.cardHost);
    return s;
}

QStringList DeploymentSettings::defaultConfigFiles()
{
    // Order matters, because load() stops at the first file that exists: the user's own file hides
    // the one beside the binary. Qt builds this location from the organization and application
    // names, so they must be set before the call.
    QStringList files{QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                      QStringLiteral("/jianghu.conf")};
    // Without an application object applicationDirPath() returns an empty string, and the entry
    // would turn into "/jianghu.conf" at the file system root.
    if (QCoreApplication::instance())
        files << QCoreApplication::applicationDirPath() + QStringLiteral("/jianghu.conf");
    return files;
}

} // namespace core
