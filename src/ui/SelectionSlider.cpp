#include "ui/SelectionSlider.h"

namespace ui {

SelectionSlider::SelectionSlider(const QStringList &options, int currentIndex, bool shown)
    : Dropdown(QStringLiteral("slider"), options, currentIndex, shown)
{}

QString SelectionSlider::currentText() const
{
    return options().value(currentIndex());
}

} // namespace ui
