#pragma once

#include "ui/PopupPage.h"

namespace ui {

// A popup page whose content is one message label.
class MessagePage : public PopupPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneMessagePage)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(ui::Label *message MEMBER message CONSTANT)

public:
    MessagePage(const QString &kind, const QString &titleText, const QString &closeCaption);

    Label *message;
};

} // namespace ui
