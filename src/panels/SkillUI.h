#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QList>
#include <QPointer>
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
    Q_PROPERTY(ui::Container *skillButtonGroup READ buttonGroup CONSTANT)
    Q_PROPERTY(ui::Container *skillItemGroup READ itemGroup CONSTANT)
    Q_PROPERTY(ui::Node *tooglesGroup READ tabs CONSTANT)
    Q_PROPERTY(ui::Label *ponText READ potential CONSTANT)

public:
    explicit SkillUI(ui::Node *page);

    QPointer<ui::Template> skillButton;
    QPointer<ui::Container> skillButtonGroup;
    QPointer<ui::Template> skillItem;
    QPointer<ui::Container> skillItemGroup;
    QList<QPointer<ui::Toggle>> toggles;
    QPointer<ui::Node> tooglesGroup;
    QString s1;
    QString s2;
    QString s3;
    QString s4;
    QString s5;
    QString s6;
    QPointer<ui::Label> ponText;
    // The page to return to: 1 sect details, 2 room view, 0 neither.
    qint32 status = 0;

    void UpdateSkillPanel(const ServerMessage &jsonData);
    void UpdatePotentialText(const ServerMessage &jsonData);
    void Open();
    Q_INVOKABLE void Close();
    void Clear();
    Q_INVOKABLE void SetBirthAddress(bool value, int i);

    ui::Container *buttonGroup() const { return skillButtonGroup; }
    ui::Container *itemGroup() const { return skillItemGroup; }
    ui::Node *tabs() const { return tooglesGroup; }
    ui::Label *potential() const { return ponText; }

private:
    void collectToggles();
    void attachTabHandlers();
    QString *tabCommand(int i);
};

} // namespace skill
