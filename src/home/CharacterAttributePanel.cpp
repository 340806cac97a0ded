/*
 * Passes a status message to the inherited bars first, then fills three labels from the object
 * that updatePools returns.
 */
#include "home/CharacterAttributePanel.h"

#include "core/JsonRead.h"

namespace Home {

CharacterAttributePanel::CharacterAttributePanel(ui::Node *page, const Pools &pools, ui::Label *exp,
                                                 ui::Label *nickName, ui::Label *nickTitle)
    : StatusBars(page, pools, fullBarWidth)
    , exp(exp)
    , nickName(nickName)
    , nickTitle(nickTitle)
{}

void CharacterAttributePanel::UpdateLine(const ServerMessage &message)
{
    const QJsonObject status = updatePools(message);
    // Each label is set as its member is read, so a faulty title throws with the bars and exp
    // already changed and nickName still old.
    exp->setText(core::json::string(status, QStringLiteral("text")));
    nickTitle->setText(QStringLiteral("【") + core::json::string(status, QStringLiteral("title")) +
                       QStringLiteral("】"));
    nickName->setText(core::json::string(status, QStringLiteral("name")));
}

} // namespace Home
