// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StatusBars.h"

#include "common/StatusPools.h"

namespace common {

// Takes over the pointers in pools without creating anything. The full width is kept aside and
// reaches barWidth only once the page has started.
StatusBars::StatusBars(ui::Node *page, const Pools &pools, float fullBarWidth)
    : ui::Component(page)
    , hpLine(pools.hpLine)
    , hpText(pools.hpText)
    , neiLine(pools.neiLine)
    , neiText(pools.neiText)
    , jingLine(pools.jingLine)
    , jingText(pools.jingText)
    , m_fullBarWidth(fullBarWidth)
{
    const auto start = [this] {
        barWidth = m_fullBarWidth;
        emit barWidthChanged();
    };
    // A page that has already started will not announce that start again, so the width is then set
    // at once.
    if (page->hasStarted())
        start();
    else
        connect(page, &ui::Node::started, this, start);
}

StatusBars::Pools StatusBars::addPools(ui::Node *parent)
{
    // Each call adds a child, so the statements below fix the order: bar before text, for hp, nei,
    // then jing.
    const auto bar = [parent] { return parent->addChild(new ui::Image()); };
    const auto text = [parent] { return parent->addChild(new ui::Label(QStringLiteral("0/0"))); };
    Pools pools{};
    pools.hpLine = bar();
    pools.hpText = text();
    pools.neiLine = bar();
    pools.neiText = text();
    pools.jingLine = bar();
    pools.jingText = text();
    return pools;
}

const core::json::JsonElement &StatusBars::updatePools(const ServerMessage &message)
{
    const core::json::JsonElement &status = StatusPools::status(message);
    // Uses the current barWidth, so an update before the page starts does not yet see the full
    // width.
    StatusPools::update(status, {hpLine, hpText}, {neiLine, neiText}, {jingLine, jingText},
                        barWidth);
    return status;
}

} // namespace common
