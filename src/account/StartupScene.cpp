// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/StartupScene.h"

#include "common/PopupPages.h"
#include "core/ClientRoot.h"
#include "core/Preferences.h"
#include "core/Seams.h"
#include "ui/MessagePage.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

namespace StartupScene {

// Hands a ui::Template the recipe for the page as a lambda: running it creates the page, adds the
// toggle and ties that toggle to a stored preference.
ui::Template *make(const core::Seams &seams, QObject *owner)
{
    // The lambdas capture this pointer rather than the seams reference, which may be gone when
    // they run.
    core::Preferences *preferences = seams.preferences;
    return new ui::Template(
        [preferences] {
            ui::MessagePage *page = PopupPages::closableMessagePage(QStringLiteral("systemDetails"),
                                                                    QStringLiteral("系统信息"));
            ui::Toggle *hide = page->addHideToggle(QStringLiteral("不再显示"));
            // With the toggle as context too, the connection ends with it.
            QObject::connect(hide, &ui::Toggle::toggled, hide, [preferences](bool on) {
                preferences->setInt(ClientRoot::HideStartupPageKey, on ? 1 : 0);
            });
            return page;
        },
        owner);
}

} // namespace StartupScene
