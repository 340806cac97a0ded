// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsPanel.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "settings/Forum.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"

namespace settings {

namespace {
// Ties the settings page's buttons to the stored layout value, where 0 and 1 each have their own
// label text and a press flips value and label together. Setup waits for the page's started
// signal, because the scene builder fills in the control pointers only after the constructor has
// returned. The three ways out share one order: fetch the InfoMessage, close the page, then open
// the destination through that pointer.
const QString fightPlane = QStringLiteral("fight_plane");
const QString openLabel = QStringLiteral("打开多页面");
const QString closeLabel = QStringLiteral("关闭多页面");
} // namespace

SettingsPanel::SettingsPanel(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{
    connect(page, &ui::Node::started, this, &SettingsPanel::start);
}

void SettingsPanel::start()
{
    core::Preferences &prefs = *m_seams.preferences;
    // No forum configured: no entry that would do nothing.
    forumButton->setShown(!Forum::address(m_seams).isEmpty());
    cardStatus->setShown(prefs.getInt(QStringLiteral("cardliness"), 0) == 1);
    // Writes the default once, so the key exists from the first visit on; a value already stored
    // stays as it is, even one other than 0 or 1.
    if (!prefs.hasKey(fightPlane))
        prefs.setInt(fightPlane, 0);
    const int plane = prefs.getInt(fightPlane, 0);
    // Any other value is not ours to name: the label keeps the page's own text.
    if (plane == 0)
        setLabel(openLabel);
    else if (plane == 1)
        setLabel(closeLabel);
}

void SettingsPanel::toggleBattlePages()
{
    core::Preferences &prefs = *m_seams.preferences;
    const int plane = prefs.getInt(fightPlane, 0);
    // The label names the next press, not the present state: at 0 a press stores 1 and shows the
    // closing text. A value such as 2 matches neither branch, so the press changes nothing.
    if (plane == 0) {
        prefs.setInt(fightPlane, 1);
        setLabel(closeLabel);
    } else if (plane == 1) {
        prefs.setInt(fightPlane, 0);
        setLabel(openLabel);
    }
}

void SettingsPanel::openScriptStore()
{
    // Fetched first, since node() is out of reach once closePage() has deleted this component; the
    // last call then needs only the local pointer.
    InfoMessage *info = ClientRoot::of(node())->infoMessage();
    closePage();
    info->openScriptStore();
}

void SettingsPanel::openForum()
{
    InfoMessage *info = ClientRoot::of(node())->infoMessage();
    closePage();
    info->openForum();
}

void SettingsPanel::openCard()
{
    InfoMessage *info = ClientRoot::of(node())->infoMessage();
    closePage();
    info->openCard();
}

void SettingsPanel::setLabel(const QString &text)
{
    // A button built without a caption has no label, and the text is then dropped.
    if (ui::Label *label = battlePagesButton ? battlePagesButton->label() : nullptr)
        label->setText(text);
}

void SettingsPanel::closePage()
{
    // Deletes this component: callers touch no member afterwards.
    ClientRoot::of(node())->popupOpener()->close(node());
}

} // namespace settings
