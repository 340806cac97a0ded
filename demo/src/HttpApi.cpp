#include "HttpApi.h"

#include "AccountStore.h"
#include "FormFields.h"

#include <QDate>

namespace demo {

namespace {

const int kMaxUserChars = 32;
const int kMaxPasswordChars = 128;

QJsonObject failure(const QString &message)
{
    return {{QLatin1String("code"), QLatin1String("400")}, {QLatin1String("message"), message}};
}

QJsonObject ok()
{
    return {{QLatin1String("code"), QLatin1String("200")}};
}

bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

} // namespace

QJsonObject HttpApi::login(AccountStore &accounts, const QByteArray &formBody)
{
    const FormFields form = FormFields::parse(formBody);
    const QString user = form.value(QStringLiteral("userName"));
    const QString password = form.value(QStringLiteral("passWord"));
    if (user.trimmed().isEmpty())
        return failure(QStringLiteral("用户名不能为空"));
    if (user.size() > kMaxUserChars)
        return failure(QStringLiteral("用户名太长了"));
    // "✔" is the client's own first connection and the field separator of its frames.
    if (hasControl(user) || user.contains(QChar(0x2714)) ||
        user.contains(QChar::ReplacementCharacter))
        return failure(QStringLiteral("用户名含有不能使用的字符"));
    if (password.isEmpty())
        return failure(QStringLiteral("密码不能为空"));
    if (password.size() > kMaxPasswordChars)
        return failure(QStringLiteral("密码太长了"));
    if (accounts.loginOrRegister(user, password) == AccountStore::Login::WrongPassword)
        return failure(QStringLiteral("密码错误"));
    return ok();
}

QJsonObject HttpApi::identityCheck(const QString &appcode, const QByteArray &authorization,
                                   const QByteArray &rawQuery, bool *authorized)
{
    *authorized =
        !appcode.isEmpty() && authorization == QByteArrayLiteral("APPCODE ") + appcode.toUtf8();
    if (!*authorized)
        return failure(QStringLiteral("APPCODE 无效"));
    const FormFields query = FormFields::parse(rawQuery);
    const QString idcard = query.value(QStringLiteral("idcard"));
    const QString name = query.value(QStringLiteral("name")).trimmed();

    bool digits = idcard.size() == 18;
    for (qsizetype i = 0; digits && i < 17; ++i)
        digits = idcard.at(i).isDigit() && idcard.at(i).unicode() < 128;
    const QChar last = digits ? idcard.at(17) : QChar();
    digits = digits && ((last >= u'0' && last <= u'9') || last == u'X' || last == u'x');
    const QString birthday = digits ? idcard.mid(6, 8) : QString();
    if (!digits || !QDate::fromString(birthday, QStringLiteral("yyyyMMdd")).isValid())
        return {{QLatin1String("code"), QLatin1String("400")},
                {QLatin1String("message"), QStringLiteral("身份证号码格式不正确")}};

    const QString res = name.isEmpty() ? QStringLiteral("2") : QStringLiteral("1");
    return {{QLatin1String("code"), QLatin1String("0")},
            {QLatin1String("message"), QStringLiteral("成功")},
            {QLatin1String("result"),
             QJsonObject{{QLatin1String("res"), res}, {QLatin1String("birthday"), birthday}}}};
}

} // namespace demo
