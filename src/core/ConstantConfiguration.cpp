/*
 * Copies the loaded addresses into static fields, leaving any open connection untouched.
 */
#include "core/ConstantConfiguration.h"

#include "core/DeploymentSettings.h"

namespace GameMain::Config {

void ConstantConfiguration::apply(const core::DeploymentSettings &settings)
{
    ip = settings.ip;
    ws = settings.ws;
}

} // namespace GameMain::Config
