#include "ui/InputField.h"

namespace ui {

InputField::InputField(const QString &text, bool shown)
    : Label(QStringLiteral("input"), text, shown)
{}

} // namespace ui
