// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/BattlePage.h"

#include "core/ClientRoot.h"
#include "core/DelayQueue.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "fight/SkillButtons.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"

#include <QTimer>

namespace fight {

namespace {

using namespace core::json;

// One entry of "fight_object", read whole before any row changes, so a faulty entry leaves no
// half-filled row behind.
struct Fighter
{
    int status;
    QString id;
    int infoHp;
    int maxHp;
    QString name;
    int infoInternalForce;
    int maxInternalForce;
    int maxSpirit;
    int infoSpirit;
};

QString fighterName(const QJsonObject &object)
{
    const QJsonValue value = member(object, QStringLiteral("characterName"));
    if (isNull(value))
        return QStringLiteral("无名称");
    if (!value.isString())
        throw core::MalformedMessage(QStringLiteral("member \"characterName\" is not a string"));
    return value.toString();
}

Fighter readFighter(const QJsonValue &entry)
{
    const QJsonObject object = asObject(entry);
    Fighter f;
    f.status = integer(object, QStringLiteral("status"));
    f.id = string(object, QStringLiteral("id"));
    f.infoHp = integer(object, QStringLiteral("infoHp"));
    f.maxHp = integer(object, QStringLiteral("maxHp"));
    f.name = fighterName(object);
    f.infoInternalForce = integerOrZero(object, QStringLiteral("infoInternalForce"));
    f.maxInternalForce = integerOrZero(object, QStringLiteral("maxInternalForce"));
    f.maxSpirit = integerOrZero(object, QStringLiteral("maxSpirit"));
    f.infoSpirit = integerOrZero(object, QStringLiteral("infoSpirit"));
    return f;
}

} // namespace

BattlePage::BattlePage(ui::Node *page)
    : ui::Component(page)
    // Tied to this component, so pending scrolls go with the page.
    , m_scroll(new core::DelayQueue(
          std::chrono::milliseconds(scrollDelay), [this] { logScrollBar->setValue(0); }, this))
    , m_close(new QTimer(this))
{
    m_close->setSingleShot(true);
    m_close->setInterval(closeDelay);
    connect(m_close, &QTimer::timeout, this, &BattlePage::leave);
}

void BattlePage::updateFighters(const ServerMessage &message)
{
    const QJsonArray fighters = message.dataArray();
    enemyRows->setCapacity(MaxFightersPerSide);
    allyRows->setCapacity(MaxFightersPerSide);
    int enemiesLeftOut = 0;
    int alliesLeftOut = 0;
    for (const QJsonValue &entry : fighters) {
        const Fighter f = readFighter(entry);
        if (!fightersById.value(f.id) && (f.status == 1 ? enemyRows : allyRows)->full()) {
            ++(f.status == 1 ? enemiesLeftOut : alliesLeftOut);
            continue;
        }
        // A fight's first message lists every fighter once and later ones list fighters already
        // shown, a newcomer first: "fewer rows than entries" then marks exactly the ids without a
        // row. Deciding by the row itself gives the same for such input, and for any other input
        // a fighter never shows twice and a fighter without a row is not dropped.
        if (FighterRow *row = fightersById.value(f.id)) {
            update(*row, f.infoHp, f.maxHp, f.infoInternalForce, f.maxInternalForce, f.infoSpirit,
                   f.maxSpirit);
        } else {
            addFighter(f.name, f.infoHp, f.maxHp, f.infoInternalForce, f.maxInternalForce,
                       f.infoSpirit, f.maxSpirit, f.status, f.id);
        }
    }
    enemyRows->setLeftOut(enemiesLeftOut);
    allyRows->setLeftOut(alliesLeftOut);
}

void BattlePage::addFighter(const QString &enemyName, int info1, int maxHp1, int info2, int maxHp2,
                            int info3, int maxHp3, int status, const QString &id)
{
    ui::Container *group = status == 1 ? enemyRows : allyRows;
    ui::Template *rowTemplate = status == 1 ? enemyRowTemplate : allyRowTemplate;
    auto *row = group->create(rowTemplate)->component<FighterRow>();
    row->showName(enemyName);
    update(*row, info1, maxHp1, info2, maxHp2, info3, maxHp3);
    row->id = id;
    fightersById.insert(id, row);
}

void BattlePage::update(FighterRow &row, int info1, int maxHp1, int info2, int maxHp2, int info3,
                        int maxHp3)
{
    row.showInternalForceNumbers(info2, maxHp2);
    row.sizeInternalForceBar(info2, maxHp2);
    row.showHpNumbers(info1, maxHp1);
    row.sizeHpBar(info1, maxHp1);
    row.showSpiritNumbers(info3, maxHp3);
    row.sizeSpiritBar(info3, maxHp3);
}

void BattlePage::showSkills(const ServerMessage &message)
{
    fillSkillButtons(buttonGroup, buttonTemplate, message);
}

void BattlePage::addGameText(const ServerMessage &message)
{
    const QString text = message.string(QStringLiteral("msg"));
    if (!text.isEmpty()) {
        logLines->create<ui::Label>(logLineTemplate)->setText(text);
        if (logLines->childCount() > MaxLogLines)
            logLines->destroyFirst(logLines->childCount() - MaxLogLines);
    }
    scrollLogToEnd();
}

void BattlePage::scrollLogToEnd()
{
    m_scroll->request();
}

void BattlePage::finish()
{
    if (finished())
        return;
    buttonGroup->destroyChildren();
    buttonGroup->hide();
    endTitle->show();
    leaveButton->show();
    m_close->start();
}

bool BattlePage::finished() const
{
    return endTitle->shown();
}

void BattlePage::leave()
{
    m_close->stop();
    if (ClientRoot *root = ClientRoot::of(node()))
        root->popupOpener()->close(node());
}

} // namespace fight
