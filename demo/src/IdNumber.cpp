// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IdNumber.h"

namespace demo::IdNumber {

namespace {

// Validates an ID-card number and extracts its birth date, reporting the first rule broken. The
// tests run from length to characters to date to check character, and each relies on those before
// it: the weighted sum is meaningful only over 17 ASCII digits.
constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr char16_t kCheck[] = u"10X98765432";

bool asciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Needs at least 17 digits, which birthDate ensures. A weighted sum of 167 leaves 2 when divided
// by 11, which selects "X".
QChar checkCharacter(QStringView first17)
{
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (first17.at(i).unicode() - u'0') * kWeights[i];
    return QChar(kCheck[sum % 11]);
}

std::optional<QDate> birthDate(const QString &number, QString *reason, const QDate &today)
{
    if (number.size() != 18) {
        *reason = QStringLiteral("身份证号码应为18位");
        return std::nullopt;
    }
    for (qsizetype i = 0; i < 17; ++i) {
        if (!asciiDigit(number.at(i))) {
            *reason = QStringLiteral("身份证号码前17位只能是数字");
            return std::nullopt;
        }
    }
    // A lower-case x is accepted, since the comparison with the check character uses this
    // upper-cased copy.
    const QChar last = number.at(17).toUpper();
    if (!asciiDigit(last) && last != u'X') {
        *reason = QStringLiteral("身份证号码最后一位只能是数字或X");
        return std::nullopt;
    }
    const QDate born = QDate::fromString(number.mid(6, 8), QStringLiteral("yyyyMMdd"));
    // fromString gives an invalid date for days that don't exist, such as 19900230. A birth date
    // equal to today still passes.
    if (!born.isValid() || born.year() < 1900 || born > today) {
        *reason = QStringLiteral("身份证号码中的出生日期无效");
        return std::nullopt;
    }
    if (last != checkCharacter(QStringView(number).left(17))) {
        *reason = QStringLiteral("身份证号码校验位不正确");
        return std::nullopt;
    }
    return born;
}

} // namespace demo::IdNumber
