// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the HTTP requests: the login, the identity check and the script store. The
// first byte chooses what the player does, the second the answer's status; the rest is the body
// of every answer. Whatever comes back, nothing may crash, leak or hang.
#include "account/Login.h"
#include "account/RealNameCheck.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "scripts/ScriptStorePage.h"
#include "support/AnswerServer.h"
#include "support/FuzzClient.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

AnswerServer *server = nullptr;

// Waits until the request that step makes has been answered and its answer handled.
void answered(FuzzClient &fuzz, const std::function<void()> &step)
{
    const int before = server->answered();
    const int handledBefore = FuzzClient::answersHandled();
    step();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const int requests = server->answered() - before;
        // A step may make no request at all (a control that is already on); a request that is
        // made reaches the server within milliseconds.
        if (clock.elapsed() > (requests > 0 ? 2000 : 250))
            break;
        if (requests > 0 && FuzzClient::answersHandled() - handledBefore >= requests)
            break;
    }
    fuzz.settle();
}

// The newest page of that kind: the one this input opened.
ui::Node *popup(FuzzClient &fuzz, const QString &kind)
{
    const QList<ui::Node *> &pages = fuzz.client().popups()->sceneChildren();
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        if ((*it)->kind() == kind)
            return *it;
    }
    return nullptr;
}

scripts::ScriptStorePage *openStore(FuzzClient &fuzz)
{
    answered(fuzz, [&fuzz] { fuzz.client().clientRoot()->infoMessage()->openScriptStore(); });
    ui::Node *page = popup(fuzz, QStringLiteral("scripts"));
    return page ? page->component<scripts::ScriptStorePage>() : nullptr;
}

void act(FuzzClient &fuzz, int scenario)
{
    switch (scenario) {
    case 0: {
        auto *login = fuzz.client().clientRoot()->loginInterface()->component<account::Login>();
        login->userNameField->setText(QStringLiteral("侠客"));
        login->passwordField->setText(QStringLiteral("pw"));
        answered(fuzz, [login] { login->loginButton->tap(); });
        break;
    }
    case 1: {
        fuzz.client().clientRoot()->infoMessage()->openCard();
        ui::Node *page = popup(fuzz, QStringLiteral("card"));
        auto *card = page ? page->component<RealNameCheck>() : nullptr;
        if (!card)
            break;
        card->nameField->setText(QStringLiteral("张三"));
        card->idCardField->setText(QStringLiteral("11010519491231002X"));
        answered(fuzz, [card] { card->confirmButton->tap(); });
        break;
    }
    case 2:
        openStore(fuzz);
        break;
    case 3:
        if (scripts::ScriptStorePage *ai = openStore(fuzz))
            answered(fuzz, [ai] { ai->toggles.at(1)->tap(); });
        break;
    case 4:
        if (scripts::ScriptStorePage *ai = openStore(fuzz)) {
            ai->toggles.at(2)->tap();
            ai->addNameField->setText(QStringLiteral("挂机"));
            ai->addInfoField->setText(QStringLiteral("说明"));
            ai->addCommandsField->setText(QStringLiteral("look"));
            answered(fuzz, [ai] { ai->addButton->tap(); });
        }
        break;
    default:
        // Every action of the first listed script, each answered with the same body.
        // An action may close the store (运行 does): the page is asked for again each time.
        if (QPointer<scripts::ScriptStorePage> ai = openStore(fuzz)) {
            for (int i = 0; i < 4 && ai; ++i) {
                ui::Node *row = ai->allScriptList->child(0);
                ui::Node *actions = row ? row->findByKind(QStringLiteral("actions")) : nullptr;
                auto *button = actions ? qobject_cast<ui::Button *>(actions->child(i)) : nullptr;
                if (!button)
                    break;
                answered(fuzz, [button] { button->tap(); });
            }
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzClient::initialize();
    server = new AnswerServer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const int statuses[] = {200, 400, 404, 500};
    server->setAnswer(statuses[data[1] % 4],
                      QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)));
    // As in the frame targets, one client serves a run of inputs.
    static std::unique_ptr<FuzzClient> fuzz;
    static int served = 0;
    if (!fuzz || ++served > FuzzClient::InputsPerClient) {
        fuzz.reset();
        fuzz = std::make_unique<FuzzClient>(server->base());
        served = 0;
    }
    act(*fuzz, data[0] % 6);
    return 0;
}
