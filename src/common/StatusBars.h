// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

class ServerMessage;

namespace common {

// The three resource bars ("hp", "nei", "jing") with their current/max texts, shared by the
// home page's and the room view's status. barWidth is the width of a full bar: 0 until the page
// first becomes active, then the full width the owner gives.
class StatusBars : public ui::Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ui::Image *hpLine MEMBER hpLine CONSTANT FINAL)
    Q_PROPERTY(ui::Label *hpText MEMBER hpText CONSTANT FINAL)
    Q_PROPERTY(ui::Image *neiLine MEMBER neiLine CONSTANT FINAL)
    Q_PROPERTY(ui::Label *neiText MEMBER neiText CONSTANT FINAL)
    Q_PROPERTY(ui::Image *jingLine MEMBER jingLine CONSTANT FINAL)
    Q_PROPERTY(ui::Label *jingText MEMBER jingText CONSTANT FINAL)
    Q_PROPERTY(float barWidth READ fullWidth NOTIFY barWidthChanged FINAL)

public:
    struct Pools
    {
        ui::Image *hpLine;
        ui::Label *hpText;
        ui::Image *neiLine;
        ui::Label *neiText;
        ui::Image *jingLine;
        ui::Label *jingText;
    };

    // Adds the six nodes of the three pools (each bar, then its "0/0" text) under parent.
    static Pools addPools(ui::Node *parent);

    ui::Image *hpLine = nullptr;
    ui::Label *hpText = nullptr;
    ui::Image *neiLine = nullptr;
    ui::Label *neiText = nullptr;
    ui::Image *jingLine = nullptr;
    ui::Label *jingText = nullptr;
    float barWidth = 0;
    float fullWidth() const { return barWidth; }

signals:
    void barWidthChanged();

protected:
    // The nodes are the scene's; the component only fills them.
    StatusBars(ui::Node *page, const Pools &pools, float fullBarWidth);

    // Reads the status object of an "hp" message and sets the three pools from it; returns the
    // status object for the owner's own labels. Throws core::MalformedMessage at the first fault.
    const core::json::JsonElement &updatePools(const ServerMessage &message);

private:
    float m_fullBarWidth;
};

} // namespace common
