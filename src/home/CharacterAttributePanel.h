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
    Q_PROPERTY(ui::Label *exp READ expNode CONSTANT)
    Q_PROPERTY(ui::Label *nickName READ nickNameNode CONSTANT)
    Q_PROPERTY(ui::Label *nickTitle READ nickTitleNode CONSTANT)

public:
    static constexpr float fullBarWidth = 280;

    CharacterAttributePanel(ui::Node *page, const Pools &pools, ui::Label *exp, ui::Label *nickName,
                            ui::Label *nickTitle);

    QPointer<ui::Label> exp;
    QPointer<ui::Label> nickName;
    QPointer<ui::Label> nickTitle;

    void UpdateLine(const ServerMessage &message);

    ui::Label *expNode() const { return exp; }
    ui::Label *nickNameNode() const { return nickName; }
    ui::Label *nickTitleNode() const { return nickTitle; }
};

} // namespace Home
