#include "home/CharacterAttributePanel.h"

#include "core/JsonRead.h"
#include "home/StatusPools.h"

namespace Home {

CharacterAttributePanel::CharacterAttributePanel(ui::Node *page, ui::Image *hpLine,
                                                 ui::Label *hpText, ui::Image *neiLine,
                                                 ui::Label *neiText, ui::Image *jingLine,
                                                 ui::Label *jingText, ui::Label *exp,
                                                 ui::Label *nickName, ui::Label *nickTitle)
    : ui::Component(page)
    , hpLine(hpLine)
    , hpText(hpText)
    , neiLine(neiLine)
    , neiText(neiText)
    , jingLine(jingLine)
    , jingText(jingText)
    , exp(exp)
    , nickName(nickName)
    , nickTitle(nickTitle)
{
    if (page->hasStarted())
        start();
    else
        connect(page, &ui::Node::started, this, &CharacterAttributePanel::start);
}

void CharacterAttributePanel::start()
{
    withSize = fullBarWidth;
    emit withSizeChanged();
}

void CharacterAttributePanel::UpdateLine(const ServerMessage &message)
{
    const QJsonObject status = StatusPools::status(message.object());
    StatusPools::update(status, {hpLine, hpText}, {neiLine, neiText}, {jingLine, jingText},
                        withSize);
    exp->setText(core::json::string(status, QStringLiteral("text")));
    nickTitle->setText(QStringLiteral("【") + core::json::string(status, QStringLiteral("title")) +
                       QStringLiteral("】"));
    nickName->setText(core::json::string(status, QStringLiteral("name")));
}

} // namespace Home
