#pragma once

#include "ui/Node.h"

namespace ui {

// A text input field, two-way bound to a QML TextField.
class InputField : public Node
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneInputField)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit InputField(const QString &text = {}, bool shown = true);

    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

protected:
    void copyOwnState(const Node &other) override;

private:
    QString m_text;
};

} // namespace ui
