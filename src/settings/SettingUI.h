#pragma once

#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Setting {

// The settings page: the combat layout choice and the ways to the script store, the forum and
// the real-name page.
class SettingUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Button *battlePageSettingsButton READ layoutButton CONSTANT)

public:
    SettingUI(ui::Node *page, const core::Seams &seams);

    // Its first child is the label that names what a press does.
    QPointer<ui::Button> battlePageSettingsButton;

    Q_INVOKABLE void SetUpBattlePage();
    Q_INVOKABLE void OpenTheRobotPage();
    Q_INVOKABLE void OpenForum();
    Q_INVOKABLE void OpenCard();

    ui::Button *layoutButton() const { return battlePageSettingsButton; }

private:
    void start();
    void setLabel(const QString &text);
    // Closes this page; the component goes with it.
    void closePage();

    core::Seams m_seams;
};

} // namespace Setting
