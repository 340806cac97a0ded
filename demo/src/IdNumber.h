// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace demo {

// The national ID-card number as the identity service checks it: 18 characters, the birth date
// in characters 7-14, and the GB 11643 check character last.
namespace IdNumber {

// The birth date when the number is well formed; nullopt with *reason (the text for the player)
// otherwise. today bounds the date: nobody is born in the future.
std::optional<QDate> birthDate(const QString &number, QString *reason,
                               const QDate &today = QDate::currentDate());
// The check character of the first 17 digits ("10X98765432" by the weighted sum mod 11).
QChar checkCharacter(QStringView first17);

} // namespace IdNumber
} // namespace demo
