// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Forum.h"

#include "common/PopupPages.h"
#include "core/ClientRoot.h"
#include "core/DeploymentSettings.h"
#include "core/Logging.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

#include <QTimer>

namespace settings {

Forum::Forum(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{
    connect(page, &ui::Node::started, this, [this] {
        const QUrl forum = address(m_seams);
        if (forum.isEmpty() || !m_seams.openUrl || !m_seams.openUrl(forum))
            qCWarning(lcUi) << "no forum could be opened";
        // Close on the next turn of the event loop, once the page has been shown for a frame.
        QTimer::singleShot(0, this,
                           [this] { ClientRoot::of(node())->popupOpener()->close(node()); });
    });
}

ui::Template *Forum::make(const core::Seams &seams, QObject *owner)
{
    return new ui::Template(
        [seams] {
            ui::Node *page =
                PopupPages::closablePage(QStringLiteral("forum"), QStringLiteral("论坛"));
            new Forum(page, seams);
            return page;
        },
        owner);
}

QUrl Forum::address(const core::Seams &seams)
{
    if (!seams.deployment || seams.deployment->forumUrl.isEmpty())
        return {};
    const QUrl url(seams.deployment->forumUrl, QUrl::StrictMode);
    // Only a web page: the system would run a handler for any other scheme (file:, a custom one).
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url;
}

} // namespace settings
