// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StatusPools.h"

#include "core/JsonRead.h"
#include "core/ServerMessage.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace StatusPools {

namespace {

void updatePool(const QJsonObject &pool, Pool target, float fullWidth)
{
    const int max = core::json::integerOrZero(pool, QStringLiteral("max"));
    const int current = core::json::integerOrZero(pool, QStringLiteral("current"));
    target.text->setText(QString::number(current) + QLatin1Char('/') + QString::number(max));
    // Not clamped: over the maximum draws wider than full, a negative value a negative width.
    const float fill = (max == 0 || current == 0) ? 0.0f : float(current) / float(max);
    target.line->setWidth(fill * fullWidth);
}

} // namespace

QJsonObject status(const ServerMessage &message)
{
    return message.dataObject();
}

void update(const QJsonObject &status, Pool hp, Pool nei, Pool jing, float fullWidth)
{
    const QJsonObject hpPool = core::json::object(status, QStringLiteral("hp"));
    const QJsonObject neiPool = core::json::object(status, QStringLiteral("nei"));
    const QJsonObject jingPool = core::json::object(status, QStringLiteral("jing"));
    updatePool(hpPool, hp, fullWidth);
    updatePool(neiPool, nei, fullWidth);
    updatePool(jingPool, jing, fullWidth);
}

} // namespace StatusPools
