#include "ui/ScrollBar.h"

#include <algorithm>

namespace ui {

ScrollBar::ScrollBar(double value, bool shown)
    : Node(QStringLiteral("scrollbar"), shown)
    , m_value(value)
{
}

void ScrollBar::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 1.0);
    emit valueChanged();
}

void ScrollBar::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    if (auto *bar = qobject_cast<const ScrollBar *>(&other))
        m_value = bar->m_value;
}

} // namespace ui
