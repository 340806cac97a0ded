#pragma once

#include "ui/Component.h"

// The forum page's component: the page closes itself right after it first shows.
class BBs : public ui::Component
{
    Q_OBJECT

public:
    explicit BBs(ui::Node *page);
};
