/*
 * Gives Label the kind "input"; text and signals are inherited.
 */
#include "ui/InputField.h"

namespace ui {

InputField::InputField(const QString &text, Visibility visibility)
    : Label(QStringLiteral("input"), text, visibility)
{}

} // namespace ui
