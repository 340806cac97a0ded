#pragma once

#include "common/StatusBars.h"
#include "core/ServerMessage.h"

namespace MainPage {

// The room view's status: the three resource bars and the potential.
class Hp : public Home::StatusBars
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *pon MEMBER pon CONSTANT)

public:
    static constexpr float fullBarWidth = 360;

    Hp(ui::Node *page, const Pools &pools, ui::Label *pon);

    ui::Label *pon = nullptr;

    void UpdateLine(const ServerMessage &message);
};

} // namespace MainPage
