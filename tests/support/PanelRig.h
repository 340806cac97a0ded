// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home/Home.h"
#include "support/ClientFixture.h"
#include "ui/Node.h"

#include <QTest>
#include <QTimer>

// One panel of the home interface as its tests need it: the headless client at home and the
// panel's page (the Home property named at construction, e.g. "taskPanel") with its component.
// MainWindowFixture::loadView draws the panel's own view over that page.
template <class Component> class PanelRig
{
public:
    explicit PanelRig(const char *pageProperty)
        : m_pageProperty(pageProperty)
    {}

    ClientFixture f;
    home::Home *home = nullptr;
    ui::Node *page = nullptr;
    Component *panel = nullptr;

    // Starts the client and enters the home interface; false unless the page has the component.
    bool start()
    {
        if (!f.start())
            return false;
        f.enterHome();
        home = f.client->home();
        page = home->property(m_pageProperty).template value<ui::Node *>();
        panel = page ? page->template component<Component>() : nullptr;
        return panel != nullptr;
    }

    // Lets the event loop turn once, which shows the newest lists of a panel that waits for the
    // next turn (the bag, the skills): a zero timer started after the panel's fires after it.
    static bool turn()
    {
        QTimer after;
        after.setSingleShot(true);
        bool turned = false;
        QObject::connect(&after, &QTimer::timeout, [&turned] { turned = true; });
        after.start(0);
        return QTest::qWaitFor([&turned] { return turned; });
    }

private:
    const char *m_pageProperty;
};
