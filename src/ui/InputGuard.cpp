// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputGuard.h"

namespace ui {

Q_LOGGING_CATEGORY(lcInput, "jianghu.ui.input", QtWarningMsg)

} // namespace ui
