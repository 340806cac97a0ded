// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import Jianghu

// The forum page closes itself as soon as it shows; while it is up it is a frame with its title.
PopupFrame {
    contentHeight: 0
}
