// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Image.h"

namespace ui {

// Keeps a width exactly as given; setting an equal one announces nothing, and copying from another
// Image goes through setWidth(), so the same rule holds there.
Image::Image(float width, Visibility visibility)
    : Node(QStringLiteral("image"), visibility)
    , m_width(width)
{}

void Image::setWidth(float width)
{
    if (m_width == width)
        return;
    m_width = width;
    notifyDisplay();
    emit widthChanged();
}

void Image::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    if (auto *image = qobject_cast<const Image *>(&other))
        setWidth(image->m_width);
}

} // namespace ui
