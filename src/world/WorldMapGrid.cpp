// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldMapGrid.h"

#include "ui/Button.h"
#include "ui/ChildModel.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "world/MapPlaceAccessible.h"
#include "world/WorldMapGridAccessible.h"
#include "world/WorldMapPage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace world {

namespace {

// Draws a grid of map cells as cached picture tiles and turns mouse, touch and keyboard input into
// taps on the place buttons behind them. Reading the container yields a kind for each cell and a
// list of places; polishing paints the tiles in view, and the scene graph step then wraps them in
// image nodes. Changes to cells, style or the pressed place discard the affected tiles and ask for
// another polish. Pressed, origin and current places are indices into the place list, with -1 for
// none, so they are reset whenever the cells are read again.
constexpr int Columns = WorldMapPage::ColumnCount;
constexpr int CellSize = WorldMapPage::CellSize;
constexpr int TileSize = WorldMapGrid::TileCells * CellSize;
constexpr int PlaceKind = 1;
// Tiles kept painted beyond those in view, so panning back and forth paints little again; a
// tile is a quarter to a megabyte, by the resolution.
constexpr int SpareTiles = 12;

// Packs a tile's position into one number: column 3 of row 2 gives 2 * 16 + 3 = 35. The column
// must stay below 16, because updatePaintNode unpacks it from the low four bits.
quint32 tileKey(int column, int row)
{
    return quint32(row) << 4 | quint32(column);
}

// The tiles' nodes, by tile, with the version of the picture each one shows. An identity
// transform rather than a plain node: the software renderer places a node added later by the
// state of its parent, and keeps that state only for transform, clip and opacity nodes.
class TileNodes : public QSGTransformNode
{
public:
    struct Entry
    {
        QSGImageNode *node;
        quint64 version;
    };
    QHash<quint32, Entry> entries;
};

// Returning null for other objects leaves them to the remaining accessibility factories.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<WorldMapGrid *>(object))
        return new WorldMapGridAccessible(grid);
    return nullptr;
}

} // namespace

WorldMapGrid::WorldMapGrid(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The static initialiser runs once, with the first grid, so later grids do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    m_style.placeBorder = m_style.place.darker(130);
    // Zoom decides the tiles' resolution and size decides which tiles exist in view, so each
    // change needs a new polish.
    connect(this, &QQuickItem::scaleChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

// The place interfaces return no object, so their registration does not end with the grid by
// itself and is dropped here.
WorldMapGrid::~WorldMapGrid()
{
    dropPlaceInterfaces();
}

void WorldMapGrid::setCells(ui::Container *cells)
{
    if (m_cells == cells)
        return;
    // The old container is disconnected first, or its count changes would still trigger a reread.
    // A null container is allowed and leaves the grid empty.
    disconnect(m_countConnection);
    m_cells = cells;
    if (cells)
        m_countConnection = connect(cells->childModel(), &ui::ChildModel::countChanged, this,
                                    &WorldMapGrid::readCells);
    readCells();
    emit cellsChanged();
}

// An area that is not valid counts as no restriction: the methods that use it fall back to the
// bounding rectangle.
void WorldMapGrid::setVisibleArea(const QRectF &area)
{
    if (m_visibleArea == area)
        return;
    m_visibleArea = area;
    polish();
    emit visibleAreaChanged();
}

void WorldMapGrid::readCells()
{
    // Interfaces are keyed by place index, and the same index may mean another place after the
    // reread.
    dropPlaceInterfaces();
    m_kinds.clear();
    m_places.clear();
    m_tiles.clear();
    // A press held meanwhile stood for a place of the cells before.
    m_pressedPlace = -1;
    m_pressOrigin = -1;
    if (m_cells) {
        const QList<ui::Node *> &nodes = m_cells->sceneChildren();
        m_kinds.reserve(std::size_t(nodes.size()));
        for (ui::Node *node : nodes) {
            // The kinds are "cell0" ... "cell9"; a place is a button.
            int value = 0;
            if (auto *button = qobject_cast<ui::Button *>(node)) {
                value = PlaceKind;
                // The size of m_kinds before the push is this node's cell index. Places therefore
                // end up sorted by cell, which the binary search in placeAt relies on.
                m_places.push_back({int(m_kinds.size()), button});
            } else if (const QString kind = node->kind();
                       kind.size() == 5 && kind.startsWith(u"cell")) {
                // "cell7" gives 7; a last character that is no digit gives -1, which is raised to
                // 0, open ground.
                value = std::max(0, kind.back().digitValue());
            }
            m_kinds.push_back(quint8(value));
        }
    }
    // Only a map with places is a stop of the keyboard's Tab (the item that has the focus keeps
    // its place in the chain until the focus moves on).
    if (!m_places.empty() || !hasActiveFocus())
        setActiveFocusOnTab(!m_places.empty());
    // The change is announced once the new lists are in place, so a handler that asks for
    // currentPlaceRect gets an empty rectangle and no stale one.
    const int current = m_currentPlace;
    m_currentPlace = -1;
    if (current != -1)
        emit currentPlaceChanged();
    polish();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void WorldMapGrid::dropPlaceInterfaces()
{
    for (const QAccessible::Id id : std::as_const(m_placeInterfaces))
        QAccessible::deleteAccessibleInterface(id);
    m_placeInterfaces.clear();
}

void WorldMapGrid::styleWasChanged()
{
    // Every tile is painted with the shared style, so none can be kept.
    m_tiles.clear();
    polish();
    emit styleChanged();
}

void WorldMapGrid::setPlaceColor(const QColor &colour)
{
    if (m_style.place == colour)
        return;
    m_style.place = colour;
    // As the delegates drew it: the border a shade darker than the fill.
    m_style.placeBorder = colour.darker(130);
    styleWasChanged();
}

void WorldMapGrid::setPlacePressedColor(const QColor &colour)
{
    if (m_style.placePressed == colour)
        return;
    m_style.placePressed = colour;
    styleWasChanged();
}

void WorldMapGrid::setPlaceTextColor(const QColor &colour)
{
    if (m_style.placeText == colour)
        return;
    m_style.placeText = colour;
    styleWasChanged();
}

void WorldMapGrid::setPathColor(const QColor &colour)
{
    if (m_style.path == colour)
        return;
    // Hills are drawn in the ink of the paths.
    m_style.path = colour;
    m_style.hills = colour;
    styleWasChanged();
}

void WorldMapGrid::setWaterColor(const QColor &colour)
{
    if (m_style.water == colour)
        return;
    m_style.water = colour;
    styleWasChanged();
}

void WorldMapGrid::setWoodsColor(const QColor &colour)
{
    if (m_style.woods == colour)
        return;
    m_style.woods = colour;
    styleWasChanged();
}

void WorldMapGrid::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_style.radius, radius))
        return;
    m_style.radius = radius;
    styleWasChanged();
}

void WorldMapGrid::setLabelFont(const QFont &font)
{
    if (m_style.label == font)
        return;
    m_style.label = font;
    styleWasChanged();
}

void WorldMapGrid::setGlyphFont(const QFont &font)
{
    if (m_style.glyph == font)
        return;
    m_style.glyph = font;
    styleWasChanged();
}

// An index out of range, a button that is gone or a missing label gives an empty string, for which
// the painter draws no label.
QString WorldMapGrid::placeName(int place) const
{
    if (place < 0 || place >= placeCount())
        return {};
    const ui::Button *button = m_places.at(std::size_t(place)).button;
    return button && button->label() ? button->label()->text() : QString();
}

QRectF WorldMapGrid::placeRect(int place) const
{
    if (place < 0 || place >= placeCount())
        return {};
    // Cells run row by row: index Columns is column 0 of row 1.
    const int cell = m_places.at(std::size_t(place)).cell;
    return QRectF((cell % Columns) * CellSize, (cell / Columns) * CellSize, CellSize, CellSize);
}

// A negative place stands for the whole grid. The result is clipped to the visible area, but if
// nothing of it is in view the unclipped rectangle is returned, so a place scrolled away still has
// a position.
QRectF WorldMapGrid::shownRect(int place) const
{
    const QRectF whole = place < 0 ? boundingRect() : placeRect(place);
    const QRectF shown =
        whole.intersected(m_visibleArea.isValid() ? m_visibleArea : boundingRect());
    return shown.isEmpty() ? whole : shown;
}

bool WorldMapGrid::placeInView(int place) const
{
    const QRectF rect = placeRect(place);
    const QRectF area = m_visibleArea.isValid() ? m_visibleArea : boundingRect();
    return rect.isValid() && rect.intersects(area);
}

int WorldMapGrid::placeAt(const QPointF &point) const
{
    // This check comes before the casts, which round toward zero: x = -0.5 would otherwise hit
    // column 0. An x past the last column would land in the next row.
    if (point.x() < 0 || point.y() < 0 || point.x() >= Columns * CellSize)
        return -1;
    const int cell = int(point.y() / CellSize) * Columns + int(point.x() / CellSize);
    if (cell >= int(m_kinds.size()) || m_kinds.at(std::size_t(cell)) != PlaceKind)
        return -1;
    const auto found = std::lower_bound(m_places.begin(), m_places.end(), cell,
                                        [](const Place &p, int c) { return p.cell < c; });
    return found != m_places.end() && found->cell == cell ? int(found - m_places.begin()) : -1;
}

// Taps the place's button and tells whether it did. A hidden grid, an index out of range such as
// -1, or a vanished button gives false, which keyPressEvent uses to pass the key on.
bool WorldMapGrid::activatePlace(int place)
{
    if (place < 0 || place >= placeCount() || !isVisible())
        return false;
    const QPointer<ui::Button> button = m_places.at(std::size_t(place)).button;
    if (!button)
        return false;
    // The tap may close the map, and this item's cells with it.
    button->tap();
    // No member is used after the tap, since the tap may have changed or closed what they refer
    // to.
    return true;
}

QRectF WorldMapGrid::currentPlaceRect() const
{
    return placeRect(m_currentPlace);
}

// Makes the interface on first request and returns the registered one after that. The
// accessibility registry owns it; the grid keeps just the id, and dropPlaceInterfaces deletes
// through it.
QAccessibleInterface *WorldMapGrid::placeInterface(int place)
{
    if (place < 0 || place >= placeCount())
        return nullptr;
    const auto found = m_placeInterfaces.constFind(place);
    if (found != m_placeInterfaces.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto *made = new MapPlaceAccessible(this, place);
    m_placeInterfaces.insert(place, QAccessible::registerAccessibleInterface(made));
    return made;
}

int WorldMapGrid::indexOfPlaceInterface(const QAccessibleInterface *interface) const
{
    for (auto it = m_placeInterfaces.constBegin(); it != m_placeInterfaces.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == interface)
            return it.key();
    }
    return -1;
}

// Removing the cell's tile is enough: the next polish finds it absent, paints it whole and gives
// it a new version, which makes updatePaintNode replace its node.
void WorldMapGrid::repaintCell(int cell)
{
    if (cell < 0)
        return;
    const int column = (cell % Columns) / TileCells;
    const int row = (cell / Columns) / TileCells;
    m_tiles.remove(tileKey(column, row));
    polish();
}

void WorldMapGrid::setPressedPlace(int place)
{
    if (m_pressedPlace == place)
        return;
    // Both the old and the new place lose their tiles, one to shed the pressed look and one to
    // gain it. Painting waits for the polish, by which time m_pressedPlace holds the new value.
    if (m_pressedPlace >= 0 && m_pressedPlace < placeCount())
        repaintCell(m_places.at(std::size_t(m_pressedPlace)).cell);
    m_pressedPlace = place;
    if (place >= 0)
        repaintCell(m_places.at(std::size_t(place)).cell);
}

// The tiles carry no mark of the current place, so none is repainted. Assistive technology, when
// active, is told that the focus is on the place's own interface.
void WorldMapGrid::setCurrentPlace(int place)
{
    if (m_currentPlace == place)
        return;
    m_currentPlace = place;
    emit currentPlaceChanged();
    if (place >= 0 && QAccessible::isActive()) {
        if (QAccessibleInterface *interface = placeInterface(place)) {
            QAccessibleEvent event(interface, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

qreal WorldMapGrid::paintScale() const
{
    // Mapping a unit step to the scene includes the scale of every ancestor as well as the item's
    // own.
    const qreal zoom = mapToScene(QPointF(1, 0)).x() - mapToScene(QPointF(0, 0)).x();
    // Zoom is rounded up to quarters, at least 0.25, so a pinch repaints tiles per step and not
    // per frame. Zoom 1.1 gives ceil(4.39) / 4 = 1.25; subtracting 0.01 keeps 1.0001 at 1 despite
    // rounding noise.
    const qreal step = std::max<qreal>(0.25, std::ceil(zoom * 4 - 0.01) / 4);
    const qreal pixels = window() ? window()->effectiveDevicePixelRatio() : 1;
    return step * pixels;
}

int WorldMapGrid::rowCount() const
{
    // Rounds up, so Columns + 1 cells make two rows.
    return int((m_kinds.size() + Columns - 1) / Columns);
}

QRect WorldMapGrid::tileSpan(const QRectF &area) const
{
    const QRectF map(0, 0, Columns * CellSize, rowCount() * CellSize);
    const QRectF shown = area.intersected(map);
    if (shown.isEmpty())
        return {};
    const int left = int(shown.left()) / TileSize;
    const int top = int(shown.top()) / TileSize;
    // The right and bottom edges are exclusive: an area ending exactly at TileSize gives TileSize
    // - 1 and stays in tile 0.
    const int right = int(std::ceil(shown.right()) - 1) / TileSize;
    const int bottom = int(std::ceil(shown.bottom()) - 1) / TileSize;
    // The corners are inclusive tile positions. The default rectangle returned for an empty area
    // ends before it starts, so the loops in updatePolish do not run.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void WorldMapGrid::updatePolish()
{
    m_shown.clear();
    if (!isVisible() || m_kinds.empty()) {
        // Still needed with nothing to show, so that updatePaintNode runs and removes the nodes
        // left from before.
        update();
        return;
    }
    const qreal scale = paintScale();
    const QRect span = tileSpan(m_visibleArea.isValid() ? m_visibleArea : boundingRect());
    for (int row = span.top(); row <= span.bottom(); ++row) {
        for (int column = span.left(); column <= span.right(); ++column) {
            // A missing tile is inserted here with a null image, which marks it for painting. The
            // reference must stay valid during paintTile, so nothing called there may insert into
            // m_tiles.
            Tile &tile = m_tiles[tileKey(column, row)];
            if (tile.image.isNull() || tile.scale != scale)
                paintTile(column, row, tile, scale);
            m_shown.append(tileKey(column, row));
        }
    }
    // With 4 tiles in view up to 16 are kept; the 17th makes all those out of view go at once.
    // m_shown must be complete by now, as it decides what stays.
    if (m_tiles.size() > m_shown.size() + SpareTiles) {
        for (auto it = m_tiles.begin(); it != m_tiles.end();) {
            if (m_shown.contains(it.key()))
                ++it;
            else
                it = m_tiles.erase(it);
        }
    }
    update();
}

void WorldMapGrid::paintTile(int column, int row, Tile &tile, qreal scale)
{
    const int firstColumn = column * TileCells;
    const int firstRow = row * TileCells;
    // Tiles at the right and bottom edges cover just the cells that remain, so their pictures are
    // smaller.
    const int columns = std::min(TileCells, Columns - firstColumn);
    const int rows = std::min(TileCells, rowCount() - firstRow);
    QImage image(int(std::ceil(columns * CellSize * scale)),
                 int(std::ceil(rows * CellSize * scale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is moved into the tile.
        MapTilePainter painter(&image, scale, m_style);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int cell = (firstRow + r) * Columns + firstColumn + c;
                // The last row may be partly filled; the rest of the picture stays transparent.
                if (cell >= int(m_kinds.size()))
                    break;
                MapTilePainter::Cell what{m_kinds.at(std::size_t(cell)), false, {}};
                if (what.kind == PlaceKind) {
                    // A cell's top left corner belongs to that cell, so placeAt finds the place by
                    // the same rule as for a pointer.
                    const int place =
                        placeAt(QPointF((firstColumn + c) * CellSize, (firstRow + r) * CellSize));
                    what.pressed = place >= 0 && place == m_pressedPlace;
                    what.label = placeName(place);
                }
                painter.paint(what, QRectF(c * CellSize, r * CellSize, CellSize, CellSize));
            }
        }
    }
    tile.image = std::move(image);
    tile.scale = scale;
    // Each painting gets a fresh number, by which updatePaintNode notices that a node's texture is
    // out of date.
    tile.version = m_nextVersion++;
    ++m_tilesPainted;
}

// Brings the nodes in line with m_shown. Nodes with a current version are reused, so panning
// creates textures just for tiles that are new or repainted.
QSGNode *WorldMapGrid::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<TileNodes *>(old);
    if (!root)
        root = new TileNodes;
    QQuickWindow *window = this->window();
    QHash<quint32, TileNodes::Entry> kept;
    for (const quint32 key : std::as_const(m_shown)) {
        const auto tile = m_tiles.constFind(key);
        if (tile == m_tiles.constEnd() || !window)
            continue;
        // Taking entries out leaves behind those no longer in view, which are deleted below. An
        // unknown key gives an entry with a null node.
        TileNodes::Entry entry = root->entries.take(key);
        if (entry.node && entry.version != tile->version) {
            root->removeChildNode(entry.node);
            delete entry.node;
            entry.node = nullptr;
        }
        if (!entry.node) {
            entry.node = window->createImageNode();
            entry.node->setTexture(window->createTextureFromImage(tile->image));
            // The node frees its texture when it is deleted, so deleting nodes is all the cleanup
            // needed.
            entry.node->setOwnsTexture(true);
            entry.node->setFiltering(QSGTexture::Linear);
            const int column = int(key & 0xf);
            const int row = int(key >> 4);
            // Dividing by the paint scale turns pixels back into the item's units, including any
            // pixel added by rounding up.
            entry.node->setRect(QRectF(column * TileSize, row * TileSize,
                                       tile->image.width() / tile->scale,
                                       tile->image.height() / tile->scale));
            entry.version = tile->version;
            root->appendChildNode(entry.node);
        }
        kept.insert(key, entry);
    }
    // What is no longer in view goes.
    for (const TileNodes::Entry &gone : std::as_const(root->entries)) {
        root->removeChildNode(gone.node);
        delete gone.node;
    }
    root->entries = std::move(kept);
    return root;
}

void WorldMapGrid::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged ||
        change == ItemSceneChange)
        polish();
    if (change == ItemVisibleHasChanged && !value.boolValue)
        setPressedPlace(-1);
    QQuickItem::itemChange(change, value);
}

// Returns whether a place was hit, which becomes the event's accepted state; a refused press goes
// on to the items below.
bool WorldMapGrid::press(const QPointF &point)
{
    const int place = placeAt(point);
    // Open ground: the map below pans.
    if (place < 0)
        return false;
    setPressedPlace(place);
    // The origin stays fixed for the whole press, while m_pressedPlace comes and goes as the
    // pointer leaves the place and returns.
    m_pressOrigin = place;
    return true;
}

void WorldMapGrid::moveTo(const QPointF &point)
{
    // Pressed while the pointer stays on the place, as a button shows it.
    setPressedPlace(m_pressOrigin >= 0 && placeAt(point) == m_pressOrigin ? m_pressOrigin : -1);
}

void WorldMapGrid::release(const QPointF &point)
{
    // The origin is copied because cancelPress resets it. The press is cleared before the tap,
    // which may close the map; a release away from the origin taps nothing.
    const int origin = m_pressOrigin;
    cancelPress();
    if (origin >= 0 && placeAt(point) == origin)
        activatePlace(origin);
}

void WorldMapGrid::cancelPress()
{
    m_pressOrigin = -1;
    setPressedPlace(-1);
}

void WorldMapGrid::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(press(event->position()));
}

void WorldMapGrid::mouseMoveEvent(QMouseEvent *event)
{
    moveTo(event->position());
}

void WorldMapGrid::mouseReleaseEvent(QMouseEvent *event)
{
    release(event->position());
}

void WorldMapGrid::mouseUngrabEvent()
{
    // The map took the press over to pan.
    cancelPress();
}

void WorldMapGrid::touchEvent(QTouchEvent *event)
{
    // One finger taps; a second one makes it a pinch, which the map's handler takes.
    if (event->pointCount() != 1) {
        // The first finger's press is dropped, so lifting it after the pinch does not tap a place.
        cancelPress();
        event->ignore();
        return;
    }
    const QEventPoint &point = event->point(0);
    switch (point.state()) {
    case QEventPoint::Pressed:
        event->setAccepted(press(point.position()));
        return;
    case QEventPoint::Released:
        release(point.position());
        return;
    default:
        moveTo(point.position());
        return;
    }
}

void WorldMapGrid::touchUngrabEvent()
{
    cancelPress();
}

void WorldMapGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Tab walks the places; past the last one (or before the first) the focus moves on.
        const bool back =
            event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        // With no current place, -1, Tab goes to place 0; going back from place 0 gives -1, and
        // the ignored key lets the focus leave.
        const int next = m_currentPlace + (back ? -1 : 1);
        if (next < 0 || next >= placeCount()) {
            event->ignore();
            return;
        }
        setCurrentPlace(next);
        event->accept();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no current place this fails, and the key is ignored below so that others can handle
        // it.
        if (activatePlace(m_currentPlace)) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    event->ignore();
}

void WorldMapGrid::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    if (placeCount() == 0)
        return;
    // Entering backwards starts at the last place, so further steps back walk all of them.
    if (event->reason() == Qt::BacktabFocusReason) {
        setCurrentPlace(placeCount() - 1);
        return;
    }
    // The first place in view, else the first one.
    int first = 0;
    for (int place = 0; place < placeCount(); ++place) {
        if (placeInView(place)) {
            first = place;
            break;
        }
    }
    setCurrentPlace(first);
}

void WorldMapGrid::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    // Forgetting the place lets the next focus choose its start by what is in view then.
    setCurrentPlace(-1);
}

} // namespace world
