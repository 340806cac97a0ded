/*
 * Opens each popup page from its template through the popup layer, and passes notifications to the
 * notifier, both reached through Config::Entiy. Entiy::start() must therefore have run before any
 * of these methods is called.
 */
#include "core/InfoMessage.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "ui/Label.h"
#include "ui/MessagePage.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"
#include "ui/Template.h"

InfoMessage::InfoMessage(ui::Node *root)
    : ui::Component(root)
{}

void InfoMessage::PopUpSystemNotification(const QString &t, const QString &s)
{
    Config::Entiy->notificationLauncher()->launch(t, s);
}

void InfoMessage::OpenTheSystemDetailsPage(const QString &message)
{
    openWithMessage(systemDetails, message);
}

void InfoMessage::OpenTheStartupPage(const QString &message)
{
    openWithMessage(startup, message);
}

void InfoMessage::openWithMessage(ui::Template *pageTemplate, const QString &message)
{
    // The text is written to the prototype before the page opens. A template whose prototype is
    // not a MessagePage still opens, without the message.
    if (auto *page = qobject_cast<ui::MessagePage *>(pageTemplate->prototype()))
        page->message->setText(message);
    open(pageTemplate);
}

void InfoMessage::OpenCard()
{
    open(CARDUI);
}

void InfoMessage::OpenTheAiScriptPage()
{
    open(AiUI);
}

void InfoMessage::OpenTheSettingsPage()
{
    open(SettingUI);
}

void InfoMessage::OpenTheBattlePage()
{
    // An earlier battle page is not closed; the reference simply moves on.
    emit battlePageOpened(open(BattleUi));
}

void InfoMessage::OpenForum()
{
    open(BBSUI);
}

// Returns the opened page, which OpenTheBattlePage() passes on in its signal; the other callers
// ignore it.
ui::Node *InfoMessage::open(ui::Template *pageTemplate)
{
    return Config::Entiy->popupOpener()->open(pageTemplate);
}
