// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <algorithm>
#include <cmath>

namespace flood {

// Nearest-rank percentile of a sample (0 for an empty one).
inline double percentile(QList<double> sample, double p)
{
    if (sample.isEmpty())
        return 0;
    std::sort(sample.begin(), sample.end());
    const auto rank = qsizetype(std::ceil(p / 100.0 * double(sample.size())));
    return sample.at(std::clamp<qsizetype>(rank - 1, 0, sample.size() - 1));
}

} // namespace flood
