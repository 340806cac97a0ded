#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

// One sect's details.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class MartialArtDetailsUi : public ui::Component
{
    Q_OBJECT

public:
    explicit MartialArtDetailsUi(ui::Node *page);

    void UpdatePageInformation(const ServerMessage &message);
    void Close();
};
