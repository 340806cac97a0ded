#include "ui/Container.h"

#include "ui/Template.h"

namespace ui {

Container::Container(const QString &kind, bool shown)
    : Node(kind, shown)
{}

Node *Container::create(Template *entryTemplate)
{
    return addChild(entryTemplate->instantiate());
}

void Container::destroyChildren()
{
    destroyFirst(childCount());
}

void Container::destroyFirst(int count)
{
    for (int i = 0; i < count && childCount() > 0; ++i)
        child(0)->destroy();
}

} // namespace ui
