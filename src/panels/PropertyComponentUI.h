#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Att {

// One attribute row: its text and, when the server explains the attribute, a button that opens
// the explanation.
class PropertyComponentUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *value READ valueLabel CONSTANT)
    Q_PROPERTY(ui::Button *button READ explainButton CONSTANT)

public:
    explicit PropertyComponentUI(ui::Node *row);

    // A row with its text label (child 0) and its explanation button (child 1).
    static ui::Node *create();

    QPointer<ui::Label> value;
    QPointer<ui::Button> button;
    QString info;

    Q_INVOKABLE void Onclick();

    ui::Label *valueLabel() const { return value; }
    ui::Button *explainButton() const { return button; }
};

} // namespace Att
