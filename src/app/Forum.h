// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"

namespace ui {
class Template;
}

// The forum page's component: the page closes itself right after it first shows.
class Forum : public ui::Component
{
    Q_OBJECT

public:
    explicit Forum(ui::Node *page);

    // The forum page template.
    static ui::Template *make(QObject *owner);
};
