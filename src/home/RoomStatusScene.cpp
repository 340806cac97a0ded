/*
 * Builds a status node holding the bars and a label that starts at zero, then passes both to the
 * component made on the page.
 */
#include "home/RoomStatusScene.h"

#include "home/Hp.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"

namespace RoomStatusScene {

void build(ui::Node *page)
{
    auto *status = page->addChild(new ui::Node(QStringLiteral("roomStatus")));
    const auto pools = Home::StatusBars::addPools(status);
    auto *pon = status->addChild(new ui::Label(QStringLiteral("潜能：0")));
    new MainPage::Hp(page, pools, pon);
}

} // namespace RoomStatusScene
