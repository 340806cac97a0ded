#include "common/PopupPages.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Template.h"

namespace PopupPages {

ui::Node *closablePage(const QString &kind, const QString &title)
{
    auto *page = new ui::Node(kind);
    page->addChild(new ui::Label(title));
    page->addChild(new ui::Node(QStringLiteral("content")));
    auto *close = page->addChild(new ui::Button(QStringLiteral("关闭")));
    QPointer<ui::Node> self(page);
    close->setAction([self] {
        if (self && Config::Entiy)
            Config::Entiy->popupOpener()->close(self);
    });
    return page;
}

ui::Template *systemDetails(QObject *owner)
{
    return new ui::Template(
        [] {
            ui::Node *page =
                closablePage(QStringLiteral("systemDetails"), QStringLiteral("系统信息"));
            page->child(1)->addChild(new ui::Label);
            return page;
        },
        owner);
}

} // namespace PopupPages
