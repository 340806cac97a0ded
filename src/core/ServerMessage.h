// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

// Declared alike with or without simdjson, so the class is the same in every unit.
namespace simdjson::dom {
class document;
}

// One message of the game server: a JSON object per text frame, named by its "code".
class ServerMessage
{
public:
    // nullopt for a frame that is not a JSON object; the dispatcher drops those.
    static std::optional<ServerMessage> parse(const QString &frame);
    // The fast reader alone: nothing for a frame it leaves to QJsonDocument (a fault, or a text
    // the two could read apart).
    static std::optional<ServerMessage> parseFast(const QString &frame);

    explicit ServerMessage(QJsonObject object);

    // Made on the first call for a frame read member by member.
    const QJsonObject &object() const;
    // The "code" when it is a JSON string, else nullopt (a number or a missing code matches
    // nothing).
    std::optional<QString> code() const;

    // Readers that throw core::MalformedMessage at the first fault (see core/JsonRead.h).
    QString text(const QString &member) const;   // the text form of a member
    QString string(const QString &member) const; // a member that must be a JSON string
    // "data" is a string holding JSON text; parsed on the first call only, so several consumers
    // of one message share one parse.
    QJsonValue dataJson() const;
    QJsonObject dataObject() const; // that text must hold an object
    QJsonArray dataArray() const;   // that text must hold an array
    // The same "data", read where it stands: from the bytes with simdjson where QJsonDocument
    // would read the text alike, else from dataJson(); the same faults either way. Parsed on the
    // first call; its nodes live as long as this message.
    const core::json::JsonElement &data() const;
    bool has(const QString &member) const;
    // The whole frame as an element for core/JsonRead.h's readers, so a nested member is read
    // where it stands, without a QJsonObject made for the message. It lives as long as this.
    core::json::JsonElement envelope() const;

private:
    // A member as the fast reader gives it: its key and, for a string, the UTF-8 the reader
    // decoded, both in m_document. "data" is parsed from those bytes as they are, and a string
    // becomes a QString only when read.
    struct Member
    {
        std::string_view key; // every key read fast is ASCII
        std::string_view bytes;
        mutable std::optional<QString> text;
        // Undefined for a string, and for an object or an array, which stays in m_document.
        QJsonValue value = QJsonValue(QJsonValue::Undefined);
        bool nested = false;

        bool isString() const { return value.isUndefined() && !nested; }
    };
    // Gives a document back to the reader's pool (core::json::FastJson::DocumentPool).
    struct DocumentReturn
    {
        std::shared_ptr<void> pool;
        void operator()(simdjson::dom::document *document) const;
    };
    using Document = std::unique_ptr<simdjson::dom::document, DocumentReturn>;
    // Takes the reader's document with its way back to the pool.
    template <class FastDocument> static Document adopt(FastDocument document);

    ServerMessage() = default;
    const Member *find(const QString &key) const;
    static QLatin1StringView keyOf(const Member &member);
    const QString &textOf(const Member &member) const;

    // Read fast: the members are the message, and the object is made from them when asked for.
    bool m_fast = false;
    Document m_document; // the envelope read fast
    // Its root, as simdjson::dom::element's bytes (this header does without simdjson).
    alignas(std::max_align_t) std::byte m_root[16] = {};
    QVarLengthArray<Member, 4> m_members;
    mutable std::optional<QJsonObject> m_object;
    mutable std::optional<QJsonValue> m_data;
    mutable std::optional<core::json::JsonElement> m_dataElement;
    // Owns what m_dataElement points into, when simdjson read it.
    mutable Document m_dataDocument;
};
