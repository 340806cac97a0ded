/*
 * Defines the log category for guardInput, by default from warnings up.
 */
#include "ui/InputGuard.h"

namespace ui {

Q_LOGGING_CATEGORY(lcInput, "jianghu.ui.input", QtWarningMsg)

} // namespace ui
