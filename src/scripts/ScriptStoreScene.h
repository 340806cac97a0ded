// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
namespace core {
struct Seams;
}
namespace ui {
class Template;
}

// The script store page template: title (child 0); content (child 1) with the tab toggles and
// the three tab pages (shared list, own list, add form); the close control (child 2). Each page
// carries its own Ai::ScriptStorePage. Shared rows offer "下载"; own rows offer "分享", "删除" and
// "离线挂机".
namespace ScriptStoreScene {
ui::Template *make(const core::Seams &seams, QObject *owner);
}
