// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StatusPools.h"

#include "core/JsonRead.h"
#include "core/ServerMessage.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace StatusPools {

namespace {

void updatePool(const core::json::JsonElement &pool, Pool target, float fullWidth)
{
    const int max = core::json::integerOrZero(pool, "max");
    const int current = core::json::integerOrZero(pool, "current");
    target.text->setText(QString::number(current) + QLatin1Char('/') + QString::number(max));
    // Not clamped: over the maximum draws wider than full, a negative value a negative width.
    const float fill = (max == 0 || current == 0) ? 0.0f : float(current) / float(max);
    target.line->setWidth(fill * fullWidth);
}

} // namespace

const core::json::JsonElement &status(const ServerMessage &message)
{
    const core::json::JsonElement &data = message.data();
    core::json::asObject(data); // throws for anything else
    return data;
}

void update(const core::json::JsonElement &status, Pool hp, Pool nei, Pool jing, float fullWidth)
{
    const core::json::JsonElement hpPool = core::json::object(status, "hp");
    const core::json::JsonElement neiPool = core::json::object(status, "nei");
    const core::json::JsonElement jingPool = core::json::object(status, "jing");
    updatePool(hpPool, hp, fullWidth);
    updatePool(neiPool, nei, fullWidth);
    updatePool(jingPool, jing, fullWidth);
}

} // namespace StatusPools
