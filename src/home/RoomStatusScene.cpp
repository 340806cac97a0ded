#include "home/RoomStatusScene.h"

#include "home/Hp.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"

namespace RoomStatusScene {

void build(ui::Node *page)
{
    auto *status = page->addChild(new ui::Node(QStringLiteral("roomStatus")));
    auto *hpLine = status->addChild(new ui::Image());
    auto *hpText = status->addChild(new ui::Label(QStringLiteral("0/0")));
    auto *neiLine = status->addChild(new ui::Image());
    auto *neiText = status->addChild(new ui::Label(QStringLiteral("0/0")));
    auto *jingLine = status->addChild(new ui::Image());
    auto *jingText = status->addChild(new ui::Label(QStringLiteral("0/0")));
    auto *pon = status->addChild(new ui::Label(QStringLiteral("潜能:0")));
    new MainPage::Hp(page, hpLine, hpText, neiLine, neiText, jingLine, jingText, pon);
}

} // namespace RoomStatusScene
