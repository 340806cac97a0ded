#include "app/BBs.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "ui/PopupLayer.h"

#include <QTimer>

BBs::BBs(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, [this] {
        // Close on the next turn of the event loop, once the page has been shown for a frame.
        QTimer::singleShot(0, this, [this] { Config::Entiy->popupOpener()->close(node()); });
    });
}
