#include "ui/MessagePage.h"

#include "ui/Label.h"

namespace ui {

MessagePage::MessagePage(const QString &kind, const QString &titleText, const QString &closeCaption)
    : PopupPage(kind, titleText, closeCaption)
    , message(content->addChild(new Label))
{}

} // namespace ui
