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
    Q_PROPERTY(ui::Label *pon READ ponNode CONSTANT)

public:
    static constexpr float fullBarWidth = 360;

    Hp(ui::Node *page, const Pools &pools, ui::Label *pon);

    QPointer<ui::Label> pon;

    void UpdateLine(const ServerMessage &message);

    ui::Label *ponNode() const { return pon; }
};

} // namespace MainPage
