#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The room view's status: the three resource bars and the potential.
class Hp : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Image *hpLine READ hpLineNode CONSTANT)
    Q_PROPERTY(ui::Label *hpText READ hpTextNode CONSTANT)
    Q_PROPERTY(ui::Image *neiLine READ neiLineNode CONSTANT)
    Q_PROPERTY(ui::Label *neiText READ neiTextNode CONSTANT)
    Q_PROPERTY(ui::Image *jingLine READ jingLineNode CONSTANT)
    Q_PROPERTY(ui::Label *jingText READ jingTextNode CONSTANT)
    Q_PROPERTY(ui::Label *pon READ ponNode CONSTANT)
    Q_PROPERTY(float withSize READ fullWidth NOTIFY withSizeChanged)

public:
    static constexpr float fullBarWidth = 360;

    // The nodes are the scene's; the component only fills them.
    Hp(ui::Node *page, ui::Image *hpLine, ui::Label *hpText, ui::Image *neiLine, ui::Label *neiText,
       ui::Image *jingLine, ui::Label *jingText, ui::Label *pon);

    QPointer<ui::Image> hpLine;
    QPointer<ui::Label> hpText;
    QPointer<ui::Image> neiLine;
    QPointer<ui::Label> neiText;
    QPointer<ui::Image> jingLine;
    QPointer<ui::Label> jingText;
    QPointer<ui::Label> pon;
    // The width of a full bar: 0 until the room view first becomes active.
    float withSize = 0;

    void UpdateLine(const ServerMessage &message);

    ui::Image *hpLineNode() const { return hpLine; }
    ui::Label *hpTextNode() const { return hpText; }
    ui::Image *neiLineNode() const { return neiLine; }
    ui::Label *neiTextNode() const { return neiText; }
    ui::Image *jingLineNode() const { return jingLine; }
    ui::Label *jingTextNode() const { return jingText; }
    ui::Label *ponNode() const { return pon; }
    float fullWidth() const { return withSize; }

signals:
    void withSizeChanged();

private:
    void start();
};

} // namespace MainPage
