// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "app/Client.h"
#include "support/QmlWarnings.h"
#include "ui/Node.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Loads a QML window for a test, finds things in it by accessible name and clicks them with
// simulated mouse events. The loaders differ in where the QML comes from, but all of them end in
// finishLoading, which sets the window that lookups, clicks and grabs then use. Lookups take two
// routes: through the tree of Quick items, reading the attached Accessible properties, or through
// the interfaces that Qt offers to assistive tools. Call prepare before the first load, because
// the Controls style has to be chosen before any QML imports it.
MainWindowFixture::MainWindowFixture()
    : MainWindowFixture(Options{})
{}

MainWindowFixture::MainWindowFixture(Options options)
    : m_options(options)
{}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::prepare()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QmlWarnings::install();
}

// Succeeds only after finishLoading has accepted the window and the client has reported its first
// frame.
bool MainWindowFixture::load(Client *client, const QVariantMap &properties)
{
    // Replacing the engine destroys the old one together with its root objects, so the pointer to
    // the old window is dropped first.
    m_window = nullptr;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    client->loadWindow(*m_engine, properties);
    if (!finishLoading())
        return false;
    // The popup pages (the start-up notice among them) come in the frame after the first one.
    if (!QTest::qWaitFor([client] { return client->firstFrameShown(); })) {
        qWarning("the window never drew its first frame");
        return false;
    }
    return true;
}

bool MainWindowFixture::loadData(const QByteArray &qml, Client *client,
                                 const QVariantMap &properties)
{
    m_window = nullptr;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QVariantMap initial = properties;
    // This replaces a "client" entry that the caller may have put into the properties.
    initial.insert(QStringLiteral("client"), QVariant::fromValue(client));
    // Initial properties must be set before loading, since required properties have to have values
    // when the root object is created.
    m_engine->setInitialProperties(initial);
    m_engine->loadData(qml);
    return finishLoading();
}

// Wraps the view type in a minimal window and loads that as text. The type must accept client and
// page properties, and it shows only while page.shown is true. The 390 by 844 size holds unless
// the options give another.
bool MainWindowFixture::loadView(const QString &viewType, Client *client, ui::Node *page)
{
    const QString qml = QStringLiteral(R"(import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Jianghu
ApplicationWindow {
    id: window
    required property Client client
    required property SceneNode page
    width: 390
    height: 844
    visible: true
    color: Theme.paper
    Material.theme: Material.Light
    Material.accent: Theme.accent
    Material.foreground: Theme.ink
    %1 {
        anchors.fill: parent
        visible: window.page.shown
        client: window.client
        page: window.page
    }
}
)")
                            .arg(viewType);
    return loadData(qml.toUtf8(), client, {{QStringLiteral("page"), QVariant::fromValue(page)}});
}

// Checks what the engine made and waits until the window is on screen. QML that fails to load
// leaves no root object, so it ends at the first check with the window still null.
bool MainWindowFixture::finishLoading()
{
    const qsizetype roots = m_engine->rootObjects().size();
    if (roots != 1) {
        qWarning("the engine holds %d root objects, not one", int(roots));
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window) {
        qWarning("the root object is no window");
        return false;
    }
    // A default QSize is invalid, and then the size set in the QML stays.
    if (m_options.size.isValid())
        m_window->resize(m_options.size);
    if (!QTest::qWaitForWindowExposed(m_window)) {
        qWarning("the window was never exposed");
        return false;
    }
    return true;
}

QQuickItem *MainWindowFixture::root() const
{
    return m_window ? m_window->contentItem() : nullptr;
}

// With skipIgnored set, an item marked as ignored yields an empty name, so a search for a real
// name passes over it.
QString MainWindowFixture::accessibleName(QQuickItem *item) const
{
    if (m_options.skipIgnored &&
        QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item)).read().toBool())
        return {};
    return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
        .read()
        .toString();
}

QList<QQuickItem *> MainWindowFixture::itemsNamed(const QString &name) const
{
    return itemsNamed(name, root());
}

QList<QQuickItem *> MainWindowFixture::itemsNamed(const QString &name, QQuickItem *root) const
{
    QList<QQuickItem *> found;
    // A hidden item ends the search of its whole subtree.
    if (!root || !root->isVisible())
        return found;
    // Items without a QML context cannot be asked for attached properties; they are passed over,
    // but their children are still searched.
    if (qmlContext(root) && accessibleName(root) == name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(name, child);
    return found;
}

QQuickItem *MainWindowFixture::named(const QString &name) const
{
    return named(name, root());
}

// Gives null both for no match and for several, so a test never acts on an arbitrary one of two
// equal names.
QQuickItem *MainWindowFixture::named(const QString &name, QQuickItem *root) const
{
    const QList<QQuickItem *> items = itemsNamed(name, root);
    return items.size() == 1 ? items.first() : nullptr;
}

void MainWindowFixture::click(QQuickItem *item) const
{
    QVERIFY(item);
    // Drawing a frame first lets pending layout settle, so the centre is computed from current
    // positions. The wait is capped at a second and its result is ignored.
    if (m_options.clickAfterFrame) {
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        frame.wait(1000);
    }
    // An unscaled 100 by 40 item at scene position (20, 300) is clicked at (70, 320).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

namespace {

// Walks the accessibility tree depth first, parents before children. An invisible element hides
// its whole subtree, whereas an offscreen one is only left out itself, unless reach is Anywhere,
// and its children are still visited.
void collectNamed(QAccessibleInterface *element, const QString &name,
                  MainWindowFixture::Reach reach, QList<QAccessibleInterface *> &found)
{
    if (!element || !element->isValid())
        return;
    const QAccessible::State state = element->state();
    if (state.invisible)
        return;
    if ((reach == MainWindowFixture::Reach::Anywhere || !state.offscreen) &&
        element->text(QAccessible::Name) == name)
        found.append(element);
    for (int index = 0; index < element->childCount(); ++index)
        collectNamed(element->child(index), name, reach, found);
}

} // namespace

// Qt's accessibility cache owns the returned interfaces, so callers must not delete them.
QList<QAccessibleInterface *> MainWindowFixture::elementsNamed(const QString &name,
                                                               Reach reach) const
{
    QList<QAccessibleInterface *> found;
    if (m_window)
        collectNamed(QAccessible::queryAccessibleInterface(m_window), name, reach, found);
    return found;
}

QAccessibleInterface *MainWindowFixture::elementNamed(const QString &name, Reach reach) const
{
    const QList<QAccessibleInterface *> found = elementsNamed(name, reach);
    return found.size() == 1 ? found.first() : nullptr;
}

QRectF MainWindowFixture::sceneRect(const QAccessibleInterface *element) const
{
    if (!element || !m_window)
        return {};
    // Accessibility rectangles are in screen coordinates: with the window at (100, 50), an element
    // at (120, 90) maps to (20, 40).
    const QRect screen = element->rect();
    return QRectF(m_window->mapFromGlobal(screen.topLeft()), screen.size());
}

void MainWindowFixture::clickElement(const QAccessibleInterface *element) const
{
    QVERIFY(element);
    if (m_options.clickAfterFrame) {
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        frame.wait(1000);
    }
    QTest::mouseClick(m_window, Qt::LeftButton, {}, sceneRect(element).center().toPoint());
}

// Needs a loaded window, as the pointer is not checked here. False means either an empty picture
// or a failed save.
bool MainWindowFixture::grab(const QString &path) const
{
    const QImage image = m_window->grabWindow();
    return !image.isNull() && image.save(path);
}

// Waits for the given number of frames, each for up to two seconds, and gives up at the first that
// does not come. Zero frames succeed at once.
bool MainWindowFixture::settle(QQuickWindow *window, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The spy is set up before the update request so that the swap cannot be missed; the
        // request is needed because an idle window draws nothing.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        if (!drawn.wait(2000))
            return false;
    }
    return true;
}
