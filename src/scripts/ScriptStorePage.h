// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace scripts {

// The script store page: the shared scripts, the player's own scripts and the form for a new
// one, on three tabs; each list is fetched again whenever its tab is chosen.
class ScriptStorePage : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the script store template")
    Q_PROPERTY(ui::InputField *searchField MEMBER searchField CONSTANT)
    Q_PROPERTY(ui::InputField *mySearchField MEMBER mySearchField CONSTANT)
    Q_PROPERTY(ui::InputField *addNameField MEMBER addNameField CONSTANT)
    Q_PROPERTY(ui::InputField *addInfoField MEMBER addInfoField CONSTANT)
    Q_PROPERTY(ui::InputField *addCommandsField MEMBER addCommandsField CONSTANT)
    Q_PROPERTY(ui::Container *allScriptList MEMBER allScriptList CONSTANT)
    Q_PROPERTY(ui::Container *myScriptList MEMBER myScriptList CONSTANT)
    Q_PROPERTY(ui::Node *tabStrip MEMBER tabStrip CONSTANT)
    Q_PROPERTY(ui::Node *allScriptsTab MEMBER allScriptsTab CONSTANT)
    Q_PROPERTY(ui::Node *myScriptsTab MEMBER myScriptsTab CONSTANT)
    Q_PROPERTY(ui::Node *addScriptTab MEMBER addScriptTab CONSTANT)
    Q_PROPERTY(ui::Button *searchButton MEMBER searchButton CONSTANT)
    Q_PROPERTY(ui::Button *mySearchButton MEMBER mySearchButton CONSTANT)
    Q_PROPERTY(ui::Button *addButton MEMBER addButton CONSTANT)
    Q_PROPERTY(scripts::Confirmation *confirmation MEMBER confirmation CONSTANT)

public:
    ScriptStorePage(ui::Node *page, const core::Seams &seams);

    ui::InputField *searchField = nullptr;
    ui::InputField *mySearchField = nullptr;
    ui::InputField *addNameField = nullptr;
    ui::InputField *addInfoField = nullptr;
    ui::InputField *addCommandsField = nullptr;
    ui::Template *allRowTemplate = nullptr;
    ui::Template *myRowTemplate = nullptr;
    ui::Container *allScriptList = nullptr;
    ui::Container *myScriptList = nullptr;
    QList<ui::Toggle *> toggles;
    ui::Node *tabStrip = nullptr;
    ui::Node *allScriptsTab = nullptr;
    ui::Node *myScriptsTab = nullptr;
    ui::Node *addScriptTab = nullptr;
    // The search controls of the two list tabs and the add form's submit control.
    ui::Button *searchButton = nullptr;
    ui::Button *mySearchButton = nullptr;
    ui::Button *addButton = nullptr;
    // The question before a row operation that deletes, shares or runs a script.
    Confirmation *confirmation = nullptr;

    Q_INVOKABLE void fetchAllScripts();
    Q_INVOKABLE void fetchMyScripts();
    Q_INVOKABLE void addScript();
    Q_INVOKABLE void onTabToggled(bool value, int i);

private:
    void start();
    void clearAddForm();
    void rebuild(const std::optional<QByteArray> &body, ui::Container *list,
                 ui::Template *rowTemplate);

    core::Seams m_seams;
};

} // namespace scripts
