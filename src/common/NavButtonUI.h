#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace Home {

// A command button that sends its command only when it has one (navigation bar, compass exits,
// combat skills).
class NavButtonUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(QString cmd MEMBER cmd NOTIFY cmdChanged)

public:
    explicit NavButtonUI(ui::Button *button);

    // A button with its label whose tap runs SendInstructions.
    static ui::Button *create(ui::Visibility visibility = ui::Visibility::Shown);

    ui::Label *text = nullptr;
    QString cmd;

    void setCmd(const QString &command);
    Q_INVOKABLE void SendInstructions();

signals:
    void cmdChanged();
};

} // namespace Home
