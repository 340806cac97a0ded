// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/RealNameCheck.h"

#include "core/ClientRoot.h"
#include "core/DeploymentSettings.h"
#include "core/HttpClient.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/Preferences.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

namespace {

// A check runs from verify(), which tests the number's form locally and posts it with the name, to
// handleAnswer(), which turns the reply into one notification. The two share m_requests, the count
// of posts still unanswered, which busy() reads. Only a reply that yields no failure stores the
// preference and closes the page; the other outcomes leave it open for another try.
void notify(const ui::Node *from, const QString &text)
{
    if (ClientRoot *root = ClientRoot::of(from); root && root->infoMessage())
        root->infoMessage()->showNotification(InfoMessage::answerTitle, text);
}

// The four-digit year at the start of a birthday.
int birthYear(const QString &birthday)
{
    const QString year = birthday.left(4);
    // A birthday shorter than four characters comes back whole from left(4), so the length counts
    // too: "199" fails here, "99-1" on its dash.
    bool digits = year.size() == 4;
    for (const QChar c : year)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits)
        throw core::MalformedMessage(QStringLiteral("birthday does not start with a year"));
    return core::json::toInt(QJsonValue(year));
}

// Eighteen characters: seventeen digits, then a digit or X (the check character).
bool wellFormedIdNumber(const QString &number)
{
    if (number.size() != 18)
        return false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        const bool digit = c >= u'0' && c <= u'9';
        // Index 17 is the eighteenth character, so an X any earlier is refused.
        if (!digit && !(i == 17 && (c == u'X' || c == u'x')))
            return false;
    }
    return true;
}

} // namespace

RealNameCheck::RealNameCheck(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{}

void RealNameCheck::verify()
{
    // A number that cannot be one is refused here, before any request.
    const QString number = idCardField->text().trimmed();
    if (!wellFormedIdNumber(number)) {
        notify(node(), QStringLiteral("请输入18位身份证号"));
        return;
    }
    const QUrl url = core::HttpClient::withQuery(
        m_seams.deployment->cardHost + QStringLiteral("/eid/check"),
        {{QStringLiteral("idcard"), number}, {QStringLiteral("name"), nameField->text()}});
    const core::HttpClient::Headers headers{
        {QByteArrayLiteral("Authorization"),
         QByteArrayLiteral("APPCODE ") + m_seams.deployment->cardAppCode.toUtf8()}};
    // busyChanged marks only the steps from 0 to 1 and from 1 to 0: a second verify() before the
    // first reply raises the count to 2 silently.
    ++m_requests;
    if (m_requests == 1)
        emit busyChanged();
    m_seams.http->postEmpty(
        url, headers, this, [this](const std::optional<QByteArray> &body) { handleAnswer(body); },
        core::HttpClient::Wait::Limited);
}

void RealNameCheck::handleAnswer(const std::optional<QByteArray> &body)
{
    // Counted off before anything else, so that each early return below leaves busy() right.
    --m_requests;
    if (m_requests == 0)
        emit busyChanged();
    if (!body) {
        notify(node(), QStringLiteral("无法连接服务器，请检查网络后重试。"));
        return;
    }
    // Stays null until a branch sets a reason; the isNull() test below relies on that.
    QString failure;
    try {
        const QJsonObject answer = core::json::parseObject(QString::fromUtf8(*body));
        if (core::json::text(answer, QStringLiteral("code")) != QLatin1String("0")) {
            failure = core::json::text(answer, QStringLiteral("message"));
        } else {
            const QJsonObject result = core::json::object(answer, QStringLiteral("result"));
            const QJsonValue res = result.value(QStringLiteral("res"));
            // Only the JSON string "1" is a match; a number 1 fails isString() and counts as a
            // mismatch. After a match, a birthday starting with 2004 passes and one starting with
            // 2005 is refused.
            if (!res.isString() || res.toString() != QLatin1String("1"))
                failure = QStringLiteral("信息不一致！");
            else if (birthYear(core::json::text(result, QStringLiteral("birthday"))) >
                     LastAdultBirthYear)
                failure = QStringLiteral("未成年人禁止进入！");
        }
    } catch (const core::MalformedMessage &fault) {
        qCDebug(lcHttp) << "identity answer unreadable:" << fault.reason();
        notify(node(), QStringLiteral("实名认证服务的回答无法识别，请稍后再试。"));
        return;
    }
    if (!failure.isNull()) {
        notify(node(), failure);
        return;
    }
    // These steps come before the close because they still use node() and m_seams.
    notify(node(), QStringLiteral("实名认证成功！"));
    m_seams.preferences->setInt(QStringLiteral("cardliness"), 1);
    // Closing destroys this component: nothing may follow.
    ClientRoot::of(node())->popupOpener()->close(node());
}
