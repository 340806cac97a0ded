// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PopupPages.h"

#include "core/ClientRoot.h"
#include "ui/Button.h"
#include "ui/MessagePage.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace PopupPages {

namespace {

// Page can be any type with this three-string constructor and a closeButton member.
template <class Page> Page *closable(const QString &kind, const QString &title)
{
    auto *page = new Page(kind, title, QStringLiteral("关闭"));
    // The action holds a guarded pointer, so it neither keeps the page alive nor dangles after the
    // page is deleted.
    QPointer<ui::Node> self(page);
    page->closeButton->setAction([self] {
        // The root is looked up at the tap, not when the page is built; without a root the tap
        // does nothing.
        if (ClientRoot *root = ClientRoot::of(self))
            root->popupOpener()->close(self);
    });
    return page;
}

} // namespace

ui::PopupPage *closablePage(const QString &kind, const QString &title)
{
    return closable<ui::PopupPage>(kind, title);
}

ui::MessagePage *closableMessagePage(const QString &kind, const QString &title)
{
    return closable<ui::MessagePage>(kind, title);
}

ui::Template *systemDetails(QObject *owner)
{
    // Passes a function instead of a page: every call of it builds a fresh one.
    return new ui::Template(
        [] {
            return closableMessagePage(QStringLiteral("systemDetails"), QStringLiteral("系统信息"));
        },
        owner);
}

} // namespace PopupPages
