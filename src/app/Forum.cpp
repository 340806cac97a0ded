// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Forum.h"

#include "common/PopupPages.h"
#include "core/ClientRoot.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

#include <QTimer>

Forum::Forum(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, [this] {
        // Close on the next turn of the event loop, once the page has been shown for a frame.
        QTimer::singleShot(0, this,
                           [this] { ClientRoot::of(node())->popupOpener()->close(node()); });
    });
}

ui::Template *Forum::make(QObject *owner)
{
    return new ui::Template(
        [] {
            ui::Node *page =
                PopupPages::closablePage(QStringLiteral("forum"), QStringLiteral("论坛"));
            new Forum(page);
            return page;
        },
        owner);
}
