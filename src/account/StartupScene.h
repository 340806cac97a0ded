// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Template;
}
class QObject;

// The start-up page: a system-details page (its content's first child is the message label) with
// a "不再显示" toggle as the content's second child. Ticking it keeps the page from opening at the
// next starts; unticking it before closing takes that back.
namespace StartupScene {

ui::Template *make(const core::Seams &seams, QObject *owner);

} // namespace StartupScene
