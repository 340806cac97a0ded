// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <QUrl>

namespace ui {
class Template;
}

namespace settings {

// The forum page's component: when the page first shows it opens the configured forum in the
// system browser, then closes itself.
class Forum : public ui::Component
{
    Q_OBJECT

public:
    Forum(ui::Node *page, const core::Seams &seams);

    // The forum page template.
    static ui::Template *make(const core::Seams &seams, QObject *owner);
    // The configured forum address when it is one a browser may be sent to (http or https),
    // else an empty URL: then there is no forum entry.
    static QUrl address(const core::Seams &seams);

private:
    core::Seams m_seams;
};

} // namespace settings
