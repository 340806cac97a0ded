// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

class Button;
class Component;
class Label;

// A popup page: a title label, a content node that the page fills, and a close control, as its
// first three scene children. Views bind to the three by name; they are fixed for the page's life.
class PopupPage : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenePopupPage)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(ui::Label *title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(ui::Node *content MEMBER content CONSTANT FINAL)
    Q_PROPERTY(ui::Button *closeButton MEMBER closeButton CONSTANT FINAL)
    // The page's own component (a settings page's SettingsPanel, for example), set by its builder.
    Q_PROPERTY(ui::Component *component MEMBER component CONSTANT FINAL)
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Component.h")
    Q_MOC_INCLUDE("ui/Label.h")

public:
    PopupPage(const QString &kind, const QString &titleText, const QString &closeCaption);

    Label *title;
    Node *content;
    Button *closeButton;
    Component *component = nullptr;
};

} // namespace ui
