/*
 * Builds an attribute row from a label and a button, and opens the stored explanation on a tap.
 */
#include "panels/PropertyComponentUI.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"

namespace Att {

PropertyComponentUI::PropertyComponentUI(ui::Node *row)
    : ui::Component(row)
    , value(row->addChild(new ui::Label))
    , button(row->addChild(new ui::Button(QStringLiteral("说明"))))
{
    button->setAction([this] { Onclick(); });
}

ui::Node *PropertyComponentUI::create()
{
    auto *row = new ui::Node(QStringLiteral("propertyRow"));
    new PropertyComponentUI(row);
    return row;
}

void PropertyComponentUI::Onclick()
{
    // The text is read at the tap, so AttUI can set it after the row is made.
    Config::Entiy->InfoMessage->OpenTheSystemDetailsPage(info);
}

} // namespace Att
