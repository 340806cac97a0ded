#pragma once

#include "core/ServerMessage.h"
#include "fight/FightItem.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace core {
class DelayQueue;
}

namespace Fight {

// The battle page of one fight: the fighter rows of both sides, the skill buttons and the fight's
// log. It lives from the start of the fight to its end.
class FightUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *logInformationContainer MEMBER logInformationContainer CONSTANT)
    Q_PROPERTY(ui::ScrollBar *logScrollBar MEMBER logScrollBar CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup MEMBER buttonGroup CONSTANT)
    Q_PROPERTY(ui::Container *killGroup MEMBER killGroup CONSTANT)
    Q_PROPERTY(ui::Container *meGroup MEMBER meGroup CONSTANT)

public:
    explicit FightUI(ui::Node *page);

    ui::Template *logInformation = nullptr;
    ui::Container *logInformationContainer = nullptr;
    ui::ScrollBar *logScrollBar = nullptr;
    ui::Container *buttonGroup = nullptr;
    ui::Template *buttonUI = nullptr;
    ui::Container *killGroup = nullptr;
    ui::Container *meGroup = nullptr;
    ui::Template *killItem = nullptr;
    ui::Template *meItem = nullptr;
    // Fighter id to its row; empty with every new page.
    QHash<QString, QPointer<FightItem>> hashMap;

    void ParseTheBattle(const ServerMessage &message);
    void AddAnEnemyToTheEnemyDisplayArea(const QString &enemyName, int info1, int maxHp1, int info2,
                                         int maxHp2, int info3, int maxHp3, int status,
                                         const QString &id);
    void AddButton(const ServerMessage &message);
    void AddLogInformationToTheLogContainer(const ServerMessage &message);
    void InsSrollBarLog();

    // The wait before the log scrolls to its newest line, in milliseconds.
    static constexpr int scrollDelay = 200;

private:
    core::DelayQueue *m_scroll = nullptr;

    static void update(FightItem &row, int info1, int maxHp1, int info2, int maxHp2, int info3,
                       int maxHp3);
};

} // namespace Fight
