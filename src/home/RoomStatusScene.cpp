#include "home/RoomStatusScene.h"

#include "home/Hp.h"
#include "ui/Node.h"

namespace RoomStatusScene {

void build(ui::Node *page)
{
    new MainPage::Hp(page);
}

} // namespace RoomStatusScene
