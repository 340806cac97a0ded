#include "app/BBs.h"

#include "common/PopupPages.h"
#include "core/Config.h"
#include "core/Entiy.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

#include <QTimer>

BBs::BBs(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, [this] {
        // Close on the next turn of the event loop, once the page has been shown for a frame.
        QTimer::singleShot(0, this, [this] { Config::Entiy->popupOpener()->close(node()); });
    });
}

ui::Template *BBs::make(QObject *owner)
{
    return new ui::Template(
        [] {
            ui::Node *page =
                PopupPages::closablePage(QStringLiteral("forum"), QStringLiteral("论坛"));
            new BBs(page);
            return page;
        },
        owner);
}
