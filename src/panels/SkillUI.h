#pragma once

#include "core/NextTurn.h"
#include "core/ServerMessage.h"
#include "panels/SkillRecord.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Home {
class Home;
}

namespace skill {

// The skill panel: the skills of one category, the server's command buttons, six category tabs
// and the potential points. It hides the page it opens over and shows it again on Close.
class SkillUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *skillButtonGroup MEMBER skillButtonGroup CONSTANT)
    Q_PROPERTY(ui::Container *skillItemGroup MEMBER skillItemGroup CONSTANT)
    Q_PROPERTY(ui::Node *tooglesGroup MEMBER tooglesGroup CONSTANT)
    Q_PROPERTY(ui::Label *ponText MEMBER ponText CONSTANT)

public:
    explicit SkillUI(ui::Node *page);

    ui::Template *skillButton = nullptr;
    ui::Container *skillButtonGroup = nullptr;
    ui::Template *skillItem = nullptr;
    ui::Container *skillItemGroup = nullptr;
    QList<ui::Toggle *> toggles;
    ui::Node *tooglesGroup = nullptr;
    QString s1;
    QString s2;
    QString s3;
    QString s4;
    QString s5;
    QString s6;
    ui::Label *ponText = nullptr;
    // The page to return to: 1 sect details, 2 room view, 0 neither.
    qint32 status = 0;

    void UpdateSkillPanel(const ServerMessage &jsonData);
    void UpdatePotentialText(const ServerMessage &jsonData);
    void Open();
    Q_INVOKABLE void Close();
    void Clear();
    Q_INVOKABLE void SetBirthAddress(bool value, int i);

private:
    // The lists of the newest message, for the next turn of the event loop.
    struct PendingLists
    {
        QList<bean::skill::SkillsItem> skills;
        QList<bean::skill::ButtonsItem> buttons;
    };
    void showLists(const PendingLists &lists);

    core::NextTurn<PendingLists> m_lists{[this](const PendingLists &lists) { showLists(lists); }};

    void collectToggles();
    void attachTabHandlers();
    QString *tabCommand(int i);
};

} // namespace skill
