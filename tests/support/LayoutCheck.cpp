// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LayoutCheck.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Less than a pixel is rounding, not a fault.
constexpr qreal tolerance = 0.5;
// Two boxes that share at most a pixel's strip (a border) do not overlap.
constexpr qreal overlapAllowed = 1.0;

bool inside(const QRectF &rect, const QRectF &bounds)
{
    return bounds.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(rect);
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

QString attached(const QQuickItem *item, const char *name)
{
    QQmlContext *context = qmlContext(item);
    if (!context)
        return {};
    return QQmlProperty(const_cast<QQuickItem *>(item), QString::fromLatin1(name), context)
        .read()
        .toString();
}

// Whether the scroll bar or indicator shows at rest: one that is always on (its fade-in may still
// run), or one whose handle is drawn while nothing moves. A bar that shows only while the finger
// moves the content tells the player nothing.
bool drawn(const QQuickItem *bar)
{
    if (!bar->isVisible() || bar->opacity() <= 0)
        return false;
    constexpr int alwaysOn = 2; // ScrollBar.AlwaysOn
    if (bar->inherits("QQuickScrollBar") && bar->property("policy").toInt() == alwaysOn)
        return true;
    const auto *handle = bar->property("contentItem").value<QQuickItem *>();
    return !bar->property("active").toBool() && handle && handle->isVisible() &&
           handle->opacity() > 0;
}

// A scroll bar or indicator of that orientation beside the flickable (attached to it, or to the
// scroll view around it) that shows the player there is more.
bool hasScrollCue(const QQuickItem *flickable, Qt::Orientation orientation)
{
    QList<QQuickItem *> near = flickable->childItems();
    if (flickable->parentItem())
        near += flickable->parentItem()->childItems();
    return std::any_of(near.cbegin(), near.cend(), [orientation](const QQuickItem *bar) {
        return (bar->inherits("QQuickScrollBar") || bar->inherits("QQuickScrollIndicator")) &&
               bar->property("orientation").toInt() == orientation &&
               bar->property("size").toReal() < 1 && drawn(bar);
    });
}

// Whether the flickable can bring rect (scene coordinates) into its view, and shows that it can;
// why not otherwise.
bool reachable(const QRectF &rect, const QQuickItem *flickable, QString *why)
{
    const QRectF view = LayoutCheck::sceneRect(flickable);
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return false;
    const qreal contentWidth = flickable->property("contentWidth").toReal();
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    QRectF extent = content->mapRectToScene(QRectF(flickable->property("originX").toReal(),
                                                   flickable->property("originY").toReal(),
                                                   contentWidth, contentHeight)) |
                    view;
    // An item view's origin and length are estimates until it scrolls there (delegates of other
    // heights above the view); the delegates it has laid out are its content all the same.
    if (flickable->inherits("QQuickItemView"))
        extent |= content->mapRectToScene(content->childrenRect());
    if (!inside(rect, extent)) {
        *why = QStringLiteral("beyond the content of ") + LayoutCheck::describe(flickable);
        return false;
    }
    const int direction = flickable->property("flickableDirection").toInt();
    const bool interactive = flickable->property("interactive").toBool();
    const auto check = [&](Qt::Orientation orientation, bool beyond, qreal length, qreal size,
                           int flag) {
        if (!beyond)
            return true;
        // The automatic directions (0, 0xc) scroll wherever the content is longer.
        const bool allowed = direction == 0 || direction == 0xc || (direction & flag) != 0;
        if (!interactive || !allowed || length <= size + tolerance) {
            *why = QStringLiteral("out of view in ") + LayoutCheck::describe(flickable) +
                   QStringLiteral(", which cannot scroll there");
            return false;
        }
        if (!hasScrollCue(flickable, orientation)) {
            *why = QStringLiteral("out of view in ") + LayoutCheck::describe(flickable) +
                   QStringLiteral(", which shows no scroll bar");
            return false;
        }
        return true;
    };
    return check(Qt::Horizontal,
                 rect.left() < view.left() - tolerance || rect.right() > view.right() + tolerance,
                 contentWidth, flickable->width(), 1) &&
           check(Qt::Vertical,
                 rect.top() < view.top() - tolerance || rect.bottom() > view.bottom() + tolerance,
                 contentHeight, flickable->height(), 2);
}

// Where item lies beyond what the player can see or scroll to; empty when it is reachable.
QString placementFault(const QQuickItem *item, const QRectF &bounds)
{
    QRectF rect = LayoutCheck::drawnRect(item);
    // Flickables passed on the way up that have not yet had to scroll.
    QList<const QQuickItem *> scrolling;
    // Each flickable on the way, innermost first, scrolls what it holds into its view; then its
    // view has to fit in what lies above it.
    const auto fits = [&](const QRectF &limit, QString *why) {
        while (!inside(rect, limit)) {
            if (scrolling.isEmpty() || !reachable(rect, scrolling.first(), why))
                return false;
            rect = LayoutCheck::sceneRect(scrolling.takeFirst());
        }
        return true;
    };
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (isFlickable(above))
            scrolling.append(above);
        if (!above->clip())
            continue;
        QString why;
        if (!fits(LayoutCheck::sceneRect(above), &why)) {
            return why.isEmpty() ? QStringLiteral("cut by ") + LayoutCheck::describe(above) : why;
        }
    }
    QString why;
    if (!fits(bounds, &why))
        return why.isEmpty() ? QStringLiteral("outside the window") : why;
    return {};
}

// Whether an elided text's full text is still there for the player: in the accessible name or
// tool tip of the text or of the control it labels.
bool carriesFullText(const QQuickItem *text)
{
    const QString full = text->property("text").toString();
    int levels = 0;
    for (const QQuickItem *item = text; item && levels < 4; item = item->parentItem(), ++levels) {
        // A field's placeholder is read out as its description.
        if (attached(item, "Accessible.name").contains(full) ||
            attached(item, "Accessible.description").contains(full) ||
            attached(item, "ToolTip.text").contains(full))
            return true;
        if (item != text && LayoutCheck::isControl(item))
            break;
    }
    return false;
}

struct Seen
{
    const QQuickItem *item;
    QRectF rect;
};

// A mouse area that takes every button stops taps from reaching what lies under it: the
// backdrop of a dialog over the page, the notice strip.
bool blocks(const QQuickItem *item)
{
    return item->inherits("QQuickMouseArea") && item->isEnabled() &&
           item->property("acceptedButtons").toInt() == Qt::AllButtons;
}

// The counted items below item, and the blockers, in the order they are drawn.
void collect(const QQuickItem *item, QList<const QQuickItem *> *found)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    // Popups are layers of their own.
    if (item->inherits("QQuickOverlay"))
        return;
    if (LayoutCheck::isControl(item) || LayoutCheck::isText(item) || blocks(item))
        found->append(item);
    for (const QQuickItem *child : item->childItems())
        collect(child, found);
}

// Leaves out what a blocker drawn later lies over: the player neither sees nor reaches it.
QList<const QQuickItem *> uncovered(const QList<const QQuickItem *> &drawn)
{
    QList<const QQuickItem *> shown;
    QList<QRectF> covers;
    for (auto item = drawn.crbegin(); item != drawn.crend(); ++item) {
        if (blocks(*item)) {
            covers.append(LayoutCheck::seenRect(*item));
            continue;
        }
        // Scrolled out of view or not, what lies under the blocker stays under it.
        const QRectF rect = LayoutCheck::drawnRect(*item);
        const bool covered = std::any_of(covers.cbegin(), covers.cend(), [&](const QRectF &c) {
            const QRectF both = c & rect;
            return both.width() > overlapAllowed && both.height() > overlapAllowed;
        });
        if (!covered)
            shown.prepend(*item);
    }
    return shown;
}

bool isAncestor(const QQuickItem *above, const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up == above)
            return true;
    }
    return false;
}

// The item of that object name nearest below root (the window's own items lie a few levels down).
QQuickItem *itemNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> level{root};
    for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : level) {
            if (item->objectName() == objectName)
                return item;
            next += item->childItems();
        }
        level = next;
    }
    return nullptr;
}

} // namespace

QRectF LayoutCheck::sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QRectF LayoutCheck::drawnRect(const QQuickItem *item)
{
    const QRectF box = sceneRect(item);
    // A text input scrolls its text inside its box; a label draws all of it unless it clips.
    if (!isText(item) || item->clip())
        return box;
    return box | item->mapRectToScene(item->boundingRect());
}

QRectF LayoutCheck::seenRect(const QQuickItem *item)
{
    QRectF seen = drawnRect(item) & QRectF(QPointF(0, 0), item->window()->size());
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            seen &= sceneRect(above);
    }
    return seen;
}

bool LayoutCheck::wholly(const QQuickItem *item)
{
    const QRectF seen = seenRect(item);
    const QRectF all = drawnRect(item);
    return !all.isEmpty() && qAbs(seen.width() - all.width()) < 1 &&
           qAbs(seen.height() - all.height()) < 1;
}

bool LayoutCheck::isControl(const QQuickItem *item)
{
    static const char *const kinds[] = {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit",
                                        "QQuickComboBox",       "QQuickSpinBox",   "QQuickSlider"};
    return item->width() > 0 && item->height() > 0 &&
           std::any_of(std::begin(kinds), std::end(kinds),
                       [item](const char *kind) { return item->inherits(kind); });
}

bool LayoutCheck::isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

QString LayoutCheck::describe(const QRectF &rect)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString LayoutCheck::describe(const QQuickItem *item)
{
    QString name = attached(item, "Accessible.name");
    if (name.isEmpty())
        name = item->property("text").toString();
    if (name.size() > 24)
        name = name.left(23) + QChar(0x2026);
    QString kind = QString::fromLatin1(item->metaObject()->className());
    kind = kind.section(QLatin1Char('_'), 0, 0);
    if (!item->objectName().isEmpty())
        kind += QLatin1Char('#') + item->objectName();
    return QStringLiteral("%1 \"%2\" %3").arg(kind, name, describe(drawnRect(item)));
}

QList<QQuickItem *> LayoutCheck::frontLayers(QQuickWindow *window)
{
    QList<QQuickItem *> layers;
    QQuickItem *content = window->contentItem();

    // Open popups, bottom first. A modal or dimming one has the overlay's dimmer under it,
    // which covers everything below.
    QList<QQuickItem *> popups;
    bool modal = false;
    QQuickItem *overlay = nullptr;
    for (QQuickItem *child : content->childItems()) {
        if (child->inherits("QQuickOverlay"))
            overlay = child;
    }
    if (overlay) {
        QList<QQuickItem *> stacked = overlay->childItems();
        std::stable_sort(stacked.begin(), stacked.end(),
                         [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *child : stacked) {
            if (!child->isVisible() || child->opacity() <= 0.01)
                continue;
            if (child->inherits("QQuickPopupItem")) {
                popups.append(child);
            } else if (child->width() > 0 && child->height() > 0) {
                modal = true;
                popups.clear();
            }
        }
    }
    layers = popups;
    if (!modal) {
        // The topmost popup page, else the interfaces it would cover.
        QQuickItem *base = nullptr;
        if (QQuickItem *pages = itemNamed(content, QStringLiteral("popupLayer"))) {
            for (QQuickItem *page : pages->childItems()) {
                if (page->isVisible() && page->width() > 0 && page->height() > 0)
                    base = page;
            }
        }
        if (!base)
            base = itemNamed(content, QStringLiteral("interfaces"));
        layers.prepend(base ? base : content);
    }
    if (QQuickItem *notices = itemNamed(content, QStringLiteral("notices")))
        layers.append(notices);
    if (auto *header = window->property("header").value<QQuickItem *>())
        layers.append(header);
    return layers;
}

QStringList LayoutCheck::faults(QQuickWindow *window)
{
    QStringList found;
    const QRectF bounds(QPointF(0, 0), window->size());
    for (QQuickItem *layer : frontLayers(window))
        found += faults(layer, bounds);
    return found;
}

QStringList LayoutCheck::faults(QQuickItem *root, const QRectF &bounds)
{
    QStringList found;
    QList<const QQuickItem *> drawn;
    collect(root, &drawn);
    const QList<const QQuickItem *> items = uncovered(drawn);

    QList<Seen> seen;
    for (const QQuickItem *item : items) {
        const QString placement = placementFault(item, bounds);
        if (!placement.isEmpty())
            found.append(describe(item) + QStringLiteral(": ") + placement);
        if (isText(item) && item->property("truncated").toBool() && !carriesFullText(item))
            found.append(describe(item) +
                         QStringLiteral(": elided, and its full text is nowhere to be found"));
        const QRectF rect = seenRect(item);
        if (!rect.isEmpty())
            seen.append({item, rect});
    }
    for (qsizetype i = 0; i < seen.size(); ++i) {
        for (qsizetype j = i + 1; j < seen.size(); ++j) {
            const QRectF both = seen[i].rect & seen[j].rect;
            if (both.width() <= overlapAllowed || both.height() <= overlapAllowed)
                continue;
            if (isAncestor(seen[i].item, seen[j].item) || isAncestor(seen[j].item, seen[i].item))
                continue;
            found.append(describe(seen[i].item) + QStringLiteral(" overlaps ") +
                         describe(seen[j].item));
        }
    }
    return found;
}
