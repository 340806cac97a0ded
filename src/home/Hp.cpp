/*
 * Shows the room view's resource bars and potential from one status message.
 */
#include "home/Hp.h"

#include "core/JsonRead.h"

namespace MainPage {

Hp::Hp(ui::Node *page, const Pools &pools, ui::Label *pon)
    : StatusBars(page, pools, fullBarWidth)
    , pon(pon)
{}

void Hp::UpdateLine(const ServerMessage &message)
{
    // updatePools returns the status it used, so bars and potential match.
    const QJsonObject status = updatePools(message);
    pon->setText(QStringLiteral("潜能：") +
                 QString::number(core::json::integerOrZero(status, QStringLiteral("pot"))));
}

} // namespace MainPage
