// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {
class MessagePage;
class PopupPage;
class Template;
} // namespace ui
class QObject;

// The shared frame of popup pages, and the system-details page the root's InfoMessage opens.
namespace PopupPages {

// A page of the given kind with its title and a close control "关闭" that closes the page it
// sits on.
ui::PopupPage *closablePage(const QString &kind, const QString &title);
// The same with one message label as its content.
ui::MessagePage *closableMessagePage(const QString &kind, const QString &title);

// The system-details page, a message page.
ui::Template *systemDetails(QObject *owner);

} // namespace PopupPages
