#pragma once

#include "common/StatusBars.h"
#include "core/ServerMessage.h"

namespace Home {

// The home page's status: the three resource bars, the character's name and title, and a line
// of text from the server.
class CharacterAttributePanel : public StatusBars
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *exp MEMBER exp CONSTANT)
    Q_PROPERTY(ui::Label *nickName MEMBER nickName CONSTANT)
    Q_PROPERTY(ui::Label *nickTitle MEMBER nickTitle CONSTANT)

public:
    static constexpr float fullBarWidth = 280;

    CharacterAttributePanel(ui::Node *page, const Pools &pools, ui::Label *exp, ui::Label *nickName,
                            ui::Label *nickTitle);

    ui::Label *exp = nullptr;
    ui::Label *nickName = nullptr;
    ui::Label *nickTitle = nullptr;

    void UpdateLine(const ServerMessage &message);
};

} // namespace Home
