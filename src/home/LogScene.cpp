#include "home/LogScene.h"

#include "home/LogAndChat.h"
#include "ui/Node.h"

namespace LogScene {

void build(ui::Node *page)
{
    new Home::LogAndChat(page);
}

} // namespace LogScene
