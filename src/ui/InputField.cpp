#include "ui/InputField.h"

namespace ui {

InputField::InputField(const QString &text, bool shown)
    : Node(QStringLiteral("input"), shown)
    , m_text(text)
{
}

void InputField::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void InputField::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    if (auto *field = qobject_cast<const InputField *>(&other))
        setText(field->m_text);
}

} // namespace ui
