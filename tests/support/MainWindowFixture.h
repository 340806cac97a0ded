// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>

class Client;
class QAccessibleInterface;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
namespace ui {
class Node;
}

// A QML window (the real Main.qml unless told otherwise) over a headless Client, found and tapped
// through accessible names the way the player reaches it.
class MainWindowFixture
{
public:
    struct Options
    {
        // Items with Accessible.ignored set are left out, as assistive technology leaves them.
        bool skipIgnored = false;
        // A tap waits for the next frame first: a page just shown is laid out by then.
        bool clickAfterFrame = false;
        // When valid, the window takes this size before it is exposed.
        QSize size;
    };

    MainWindowFixture();
    explicit MainWindowFixture(Options options);
    ~MainWindowFixture();

    // The Material style and the QML warning collector; from initTestCase.
    static void prepare();

    // Loads Main.qml with client and any further initial properties; false (with a warning)
    // unless exactly one window came up and was exposed.
    bool load(Client *client, const QVariantMap &properties = {});
    bool loadData(const QByteArray &qml, Client *client, const QVariantMap &properties = {});
    // Loads one view of the module (a type such as "SkillsView", with client and page
    // properties) over page in a phone-sized window, shown while the page is.
    bool loadView(const QString &viewType, Client *client, ui::Node *page);

    QQuickWindow *window() const { return m_window; }
    QQuickItem *root() const;

    // Every visible item (in the window, or below root) whose accessible name is name.
    QList<QQuickItem *> itemsNamed(const QString &name) const;
    QList<QQuickItem *> itemsNamed(const QString &name, QQuickItem *root) const;
    // The one visible item with that name, or null when there are none or several.
    QQuickItem *named(const QString &name) const;
    QQuickItem *named(const QString &name, QQuickItem *root) const;

    // Taps the centre of item; a null item fails the running test and is not tapped.
    void click(QQuickItem *item) const;
    void clickNamed(const QString &name) const { click(named(name)); }

    // What assistive technology finds in the window by accessible name, through its interfaces:
    // items and the parts an item draws itself (the world map's places). InView leaves out what
    // is scrolled out of its view; Anywhere takes every element that is shown.
    enum class Reach { InView, Anywhere };
    QList<QAccessibleInterface *> elementsNamed(const QString &name,
                                                Reach reach = Reach::InView) const;
    // The one element with that name, or null when there are none or several.
    QAccessibleInterface *elementNamed(const QString &name, Reach reach = Reach::InView) const;
    // Its rectangle in the window's coordinates.
    QRectF sceneRect(const QAccessibleInterface *element) const;
    // Taps the centre of element; a null one fails the running test and is not tapped.
    void clickElement(const QAccessibleInterface *element) const;

    // Saves what the window shows; false when nothing was drawn or the file was not written.
    bool grab(const QString &path) const;

    // Lets the window lay out and draw what the scene now holds (a few frames), so taps land
    // where things are; false when a frame does not come within 2 s.
    static bool settle(QQuickWindow *window, int frames = 3);

private:
    bool finishLoading();
    QString accessibleName(QQuickItem *item) const;

    Options m_options;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
