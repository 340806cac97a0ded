/*
 * Shows and flips the stored combat layout value and leads from the settings page to other pages.
 * start() runs on the page node's started signal, stores 0 if there is no value yet and sets the
 * button's label to match. Each later press swaps 0 and 1. The Open methods fetch the message
 * service, close this page and only then open the next one.
 */
#include "settings/SettingUI.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"

namespace Setting {

namespace {
const QString fightPlane = QStringLiteral("fight_plane");
const QString openLabel = QStringLiteral("打开多页面");
const QString closeLabel = QStringLiteral("关闭多页面");
} // namespace

SettingUI::SettingUI(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{
    // The label is set at started, not here, because the scene builder assigns the button only
    // after this constructor returns.
    connect(page, &ui::Node::started, this, &SettingUI::start);
}

void SettingUI::start()
{
    core::Preferences &prefs = *m_seams.preferences;
    if (!prefs.hasKey(fightPlane))
        prefs.setInt(fightPlane, 0);
    const int plane = prefs.getInt(fightPlane, 0);
    // Any other value is not ours to name: the label keeps the page's own text.
    if (plane == 0)
        setLabel(openLabel);
    else if (plane == 1)
        setLabel(closeLabel);
}

void SettingUI::SetUpBattlePage()
{
    core::Preferences &prefs = *m_seams.preferences;
    const int plane = prefs.getInt(fightPlane, 0);
    // A stored 0 becomes 1 and the label then offers closing; a value other than 0 or 1 leaves
    // both preference and label alone.
    if (plane == 0) {
        prefs.setInt(fightPlane, 1);
        setLabel(closeLabel);
    } else if (plane == 1) {
        prefs.setInt(fightPlane, 0);
        setLabel(openLabel);
    }
}

void SettingUI::OpenTheRobotPage()
{
    InfoMessage *info = Config::Entiy->InfoMessage;
    closePage();
    info->OpenTheAiScriptPage();
}

void SettingUI::OpenForum()
{
    InfoMessage *info = Config::Entiy->InfoMessage;
    closePage();
    info->OpenForum();
}

void SettingUI::OpenCard()
{
    InfoMessage *info = Config::Entiy->InfoMessage;
    closePage();
    info->OpenCard();
}

void SettingUI::setLabel(const QString &text)
{
    // Does nothing when the button is not set or has no label.
    if (ui::Label *label = battlePageSettingsButton ? battlePageSettingsButton->label() : nullptr)
        label->setText(text);
}

void SettingUI::closePage()
{
    // Deletes this component: callers touch no member afterwards.
    Config::Entiy->popupOpener()->close(node());
}

} // namespace Setting
