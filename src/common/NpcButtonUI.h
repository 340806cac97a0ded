#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The plain command button of most lists: sends its command verbatim when tapped, also an empty
// one. Its bar image is hidden unless an inline fight shows it.
class NpcButtonUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Image *_Image MEMBER _Image CONSTANT)

public:
    explicit NpcButtonUI(ui::Button *button, ui::Image *image = nullptr);

    // A button with its label (child 0) and a hidden bar image (child 1) whose tap runs
    // SendInstructions.
    static ui::Button *create();

    ui::Label *text = nullptr;
    QString cmd;
    ui::Image *_Image = nullptr;

    Q_INVOKABLE void SendInstructions();
};

} // namespace MainPage
