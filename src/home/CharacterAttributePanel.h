#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Home {

// The home page's status: the three resource bars, the character's name and title, and a line
// of text from the server.
class CharacterAttributePanel : public ui::Component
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
    Q_PROPERTY(ui::Label *exp READ expNode CONSTANT)
    Q_PROPERTY(ui::Label *nickName READ nickNameNode CONSTANT)
    Q_PROPERTY(ui::Label *nickTitle READ nickTitleNode CONSTANT)
    Q_PROPERTY(float withSize READ fullWidth NOTIFY withSizeChanged)

public:
    static constexpr float fullBarWidth = 280;

    // The nodes are the scene's; the component only fills them.
    CharacterAttributePanel(ui::Node *page, ui::Image *hpLine, ui::Label *hpText,
                            ui::Image *neiLine, ui::Label *neiText, ui::Image *jingLine,
                            ui::Label *jingText, ui::Label *exp, ui::Label *nickName,
                            ui::Label *nickTitle);

    QPointer<ui::Image> hpLine;
    QPointer<ui::Label> hpText;
    QPointer<ui::Image> neiLine;
    QPointer<ui::Label> neiText;
    QPointer<ui::Image> jingLine;
    QPointer<ui::Label> jingText;
    QPointer<ui::Label> exp;
    QPointer<ui::Label> nickName;
    QPointer<ui::Label> nickTitle;
    // The width of a full bar: 0 until the page first becomes active.
    float withSize = 0;

    void UpdateLine(const ServerMessage &message);

    ui::Image *hpLineNode() const { return hpLine; }
    ui::Label *hpTextNode() const { return hpText; }
    ui::Image *neiLineNode() const { return neiLine; }
    ui::Label *neiTextNode() const { return neiText; }
    ui::Image *jingLineNode() const { return jingLine; }
    ui::Label *jingTextNode() const { return jingText; }
    ui::Label *expNode() const { return exp; }
    ui::Label *nickNameNode() const { return nickName; }
    ui::Label *nickTitleNode() const { return nickTitle; }
    float fullWidth() const { return withSize; }

signals:
    void withSizeChanged();

private:
    void start();
};

} // namespace Home
