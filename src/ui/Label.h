// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Node.h"

namespace ui {

// A text label. QML draws it as plain text: server text is never rich text.
class Label : public ui::Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLabel)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY displayChanged FINAL)

public:
    explicit Label(const QString &text = {}, Visibility visibility = Visibility::Shown);

    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

protected:
    Label(const QString &kind, const QString &text, Visibility visibility);
    void copyOwnState(const Node &other) override;

private:
    QString m_text;
};

} // namespace ui
