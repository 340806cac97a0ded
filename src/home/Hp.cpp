#include "home/Hp.h"

#include "core/JsonRead.h"
#include "home/StatusPools.h"

namespace MainPage {

Hp::Hp(ui::Node *page, ui::Image *hpLine, ui::Label *hpText, ui::Image *neiLine, ui::Label *neiText,
       ui::Image *jingLine, ui::Label *jingText, ui::Label *pon)
    : ui::Component(page)
    , hpLine(hpLine)
    , hpText(hpText)
    , neiLine(neiLine)
    , neiText(neiText)
    , jingLine(jingLine)
    , jingText(jingText)
    , pon(pon)
{
    if (page->hasStarted())
        start();
    else
        connect(page, &ui::Node::started, this, &Hp::start);
}

void Hp::start()
{
    withSize = fullBarWidth;
    emit withSizeChanged();
}

void Hp::UpdateLine(const ServerMessage &message)
{
    const QJsonObject status = StatusPools::status(message.object());
    StatusPools::update(status, {hpLine, hpText}, {neiLine, neiText}, {jingLine, jingText},
                        withSize);
    pon->setText(QStringLiteral("潜能:") +
                 QString::number(core::json::integerOrZero(status, QStringLiteral("pot"))));
}

} // namespace MainPage
