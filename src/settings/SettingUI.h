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
    Q_PROPERTY(ui::Button *battlePageSettingsButton MEMBER battlePageSettingsButton CONSTANT)
    Q_PROPERTY(ui::Button *scriptsButton MEMBER scriptsButton CONSTANT)
    Q_PROPERTY(ui::Button *forumButton MEMBER forumButton CONSTANT)
    Q_PROPERTY(ui::Button *cardButton MEMBER cardButton CONSTANT)

public:
    SettingUI(ui::Node *page, const core::Seams &seams);

    // The page's buttons, set by the scene builder. The layout button's first child is the
    // label that names what a press does.
    ui::Button *battlePageSettingsButton = nullptr;
    ui::Button *scriptsButton = nullptr;
    ui::Button *forumButton = nullptr;
    ui::Button *cardButton = nullptr;

    Q_INVOKABLE void SetUpBattlePage();
    Q_INVOKABLE void OpenTheRobotPage();
    Q_INVOKABLE void OpenForum();
    Q_INVOKABLE void OpenCard();

private:
    void start();
    void setLabel(const QString &text);
    // Closes this page; the component goes with it.
    void closePage();

    core::Seams m_seams;
};

} // namespace Setting
