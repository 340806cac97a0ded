#pragma once

#include "core/Seams.h"
#include "scripts/Confirmation.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

#include <QByteArray>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui {
class Template;
}

namespace Ai {

// The script store page: the shared scripts, the player's own scripts and the form for a new
// one, on three tabs; each list is fetched again whenever its tab is chosen.
class AiUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the script store template")
    Q_PROPERTY(ui::InputField *NameInputField MEMBER NameInputField CONSTANT)
    Q_PROPERTY(ui::InputField *MyNameInputField MEMBER MyNameInputField CONSTANT)
    Q_PROPERTY(ui::InputField *addNameInputField MEMBER addNameInputField CONSTANT)
    Q_PROPERTY(ui::InputField *addInfoInputField MEMBER addInfoInputField CONSTANT)
    Q_PROPERTY(ui::InputField *addCmdInputField MEMBER addCmdInputField CONSTANT)
    Q_PROPERTY(ui::Container *allRobotGroups MEMBER allRobotGroups CONSTANT)
    Q_PROPERTY(ui::Container *myRobotGroups MEMBER myRobotGroups CONSTANT)
    Q_PROPERTY(ui::Node *tooglesGroup MEMBER tooglesGroup CONSTANT)
    Q_PROPERTY(ui::Node *allP MEMBER allP CONSTANT)
    Q_PROPERTY(ui::Node *myP MEMBER myP CONSTANT)
    Q_PROPERTY(ui::Node *addP MEMBER addP CONSTANT)
    Q_PROPERTY(ui::Button *searchButton MEMBER searchButton CONSTANT)
    Q_PROPERTY(ui::Button *mySearchButton MEMBER mySearchButton CONSTANT)
    Q_PROPERTY(ui::Button *addButton MEMBER addButton CONSTANT)
    Q_PROPERTY(Ai::Confirmation *confirmation MEMBER confirmation CONSTANT)

public:
    AiUI(ui::Node *page, const core::Seams &seams);

    ui::InputField *NameInputField = nullptr;
    ui::InputField *MyNameInputField = nullptr;
    ui::InputField *addNameInputField = nullptr;
    ui::InputField *addInfoInputField = nullptr;
    ui::InputField *addCmdInputField = nullptr;
    ui::Template *AllIteamUI = nullptr;
    ui::Template *MyIteamUI = nullptr;
    ui::Container *allRobotGroups = nullptr;
    ui::Container *myRobotGroups = nullptr;
    QList<ui::Toggle *> toggles;
    ui::Node *tooglesGroup = nullptr;
    ui::Node *allP = nullptr;
    ui::Node *myP = nullptr;
    ui::Node *addP = nullptr;
    // The search controls of the two list tabs and the add form's submit control.
    ui::Button *searchButton = nullptr;
    ui::Button *mySearchButton = nullptr;
    ui::Button *addButton = nullptr;
    // The question before a row operation that deletes, shares or runs a script.
    Confirmation *confirmation = nullptr;

    Q_INVOKABLE void RequestData();
    Q_INVOKABLE void MyRequestData();
    Q_INVOKABLE void AddScript();
    Q_INVOKABLE void SetBirthAddress(bool value, int i);

private:
    void start();
    void clearAddForm();
    void rebuild(const std::optional<QByteArray> &body, ui::Container *list,
                 ui::Template *rowTemplate);

    core::Seams m_seams;
};

} // namespace Ai
