#include "core/ServerMessage.h"

#include "core/FastJson.h"
#include "core/JsonRead.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {
// Large frames are mostly one long "data" string, which QJsonDocument reads slowly.
constexpr qsizetype FastFrameChars = 32 * 1024;
} // namespace

std::optional<ServerMessage> ServerMessage::parse(const QString &frame)
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (frame.size() >= FastFrameChars) {
        using core::json::FastJson;
        if (const auto root = FastJson::forThisThread().parse(frame)) {
            if (std::optional<QJsonObject> object = FastJson::flatObject(*root))
                return ServerMessage(std::move(*object));
        }
    }
#endif
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return ServerMessage(doc.object());
}

ServerMessage::ServerMessage(QJsonObject object)
    : m_object(std::move(object))
{}

std::optional<QString> ServerMessage::code() const
{
    const QJsonValue code = m_object.value(QLatin1String("code"));
    if (!code.isString())
        return std::nullopt;
    return code.toString();
}

QString ServerMessage::text(const QString &member) const
{
    return core::json::text(m_object, member);
}

QJsonValue ServerMessage::dataJson() const
{
    if (!m_data)
        m_data = core::json::dataJson(m_object);
    return *m_data;
}
