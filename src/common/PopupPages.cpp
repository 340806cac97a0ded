#include "common/PopupPages.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace PopupPages {

ui::PopupPage *closablePage(const QString &kind, const QString &title)
{
    auto *page = new ui::PopupPage(kind, title, QStringLiteral("关闭"));
    QPointer<ui::Node> self(page);
    page->closeButton->setAction([self] {
        if (self && Config::Entiy)
            Config::Entiy->popupOpener()->close(self);
    });
    return page;
}

ui::Template *systemDetails(QObject *owner)
{
    return new ui::Template(
        [] {
            ui::PopupPage *page =
                closablePage(QStringLiteral("systemDetails"), QStringLiteral("系统信息"));
            page->content->addChild(new ui::Label);
            return page;
        },
        owner);
}

} // namespace PopupPages
