#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The plain command button of most lists: sends its command verbatim when tapped, also an empty
// one. Its bar image is hidden unless an inline fight shows it.
class NpcButtonUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Image *_Image READ image CONSTANT)

public:
    explicit NpcButtonUI(ui::Button *button, ui::Image *image = nullptr);

    // A button with its label (child 0) and a hidden bar image (child 1) whose tap runs
    // SendInstructions.
    static ui::Button *create();

    QPointer<ui::Label> text;
    QString cmd;
    QPointer<ui::Image> _Image;

    Q_INVOKABLE void SendInstructions();

    ui::Image *image() const { return _Image; }
};

} // namespace MainPage
