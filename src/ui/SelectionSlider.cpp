/*
 * A Dropdown of kind "slider" that can also give the current option's text.
 */
#include "ui/SelectionSlider.h"

namespace ui {

SelectionSlider::SelectionSlider(const QStringList &options, int currentIndex,
                                 Visibility visibility)
    : Dropdown(QStringLiteral("slider"), options, currentIndex, visibility)
{}

QString SelectionSlider::currentText() const
{
    // value() returns an empty string for an index outside the list, such as -1.
    return options().value(currentIndex());
}

} // namespace ui
