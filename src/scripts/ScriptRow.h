// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace scripts {

// One listed script: its name, its description, and the operations of its row, which ask the
// store to copy, share, delete or run the script.
class ScriptRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the script rows")
    Q_PROPERTY(ui::Label *nameLabel MEMBER nameLabel CONSTANT)
    Q_PROPERTY(ui::Label *infoLabel MEMBER infoLabel CONSTANT)
    Q_PROPERTY(ui::Node *actions MEMBER actions CONSTANT)

public:
    ScriptRow(ui::Node *row, const core::Seams &seams);

    ui::Label *nameLabel = nullptr;
    ui::Label *infoLabel = nullptr;
    QString id;
    // The script's command list, in the quick bar's format; empty when the list did not send it.
    QString commands;
    // The row's controls, one button per operation the row offers.
    ui::Node *actions = nullptr;

    Q_INVOKABLE void downloadScript();
    Q_INVOKABLE void shareScript();
    Q_INVOKABLE void deleteScript();
    Q_INVOKABLE void runOffline();
    // Runs the commands now in this session, paced like the quick bar; false when nothing ran.
    bool runHere();
    // The quick bar's dialog, filled with the script's name and commands.
    void addToQuickBar();
    // What "查看" shows before anything runs: name, description and each command.
    QString details() const;

private:
    void changeStatus(int status, const QString &success);

    core::Seams m_seams;
};

} // namespace scripts
