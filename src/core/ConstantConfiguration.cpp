// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConstantConfiguration.h"

#include "core/DeploymentSettings.h"

namespace GameMain::Config {

void ConstantConfiguration::apply(const core::DeploymentSettings &settings)
{
    ip = settings.ip;
    ws = settings.ws;
}

} // namespace GameMain::Config
