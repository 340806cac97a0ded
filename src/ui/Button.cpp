// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Button.h"

#include "ui/InputGuard.h"
#include "ui/Label.h"

namespace ui {

// Delegates with None so that the other constructor does not add an empty label first.
Button::Button(const QString &caption, Visibility visibility)
    : Button(ButtonLabel::None, visibility)
{
    m_label = addChild(new Label(caption));
}

Button::Button(ButtonLabel label, Visibility visibility)
    : Node(QStringLiteral("button"), visibility)
{
    if (label == ButtonLabel::Caption)
        m_label = addChild(new Label);
}

void Button::tap()
{
    guardInput("tap", [this] {
        // An action may destroy the button (a page closing itself); stop there.
        QPointer<Button> self(this);
        // Copies keep the closures alive if the button is destroyed while they run; an action
        // added during the tap waits for the next one.
        const Action own = m_own;
        const QList<Action> added = m_added;
        if (own)
            own();
        for (const Action &action : added) {
            if (!self)
                return;
            action();
        }
        if (self)
            emit tapped();
    });
}

} // namespace ui
