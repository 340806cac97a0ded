// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QmlWarnings.h"
#include "ui/FrameGate.h"
#include "ui/Label.h"
#include "ui/Node.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using namespace ui;

namespace {

// A view that records every state it was shown of a title and a panel: one message sets both.
const QByteArray viewQml = R"(import QtQuick
import Jianghu
Item {
    id: view
    required property SceneLabel title
    required property SceneNode panel
    property var seen: []
    readonly property string state: view.title.text + (view.panel.shown ? " shown" : " hidden")
    onStateChanged: view.seen.push(view.state)
    Text { objectName: "caption"; text: view.title.text }
}
)";

} // namespace

// Views hear of scene changes at most once a frame, in its polish phase, and never see half a
// message; C++ hears at once.
class TestFrameGate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlWarnings::install(); }

    void init()
    {
        QmlWarnings::clear();
        m_root = std::make_unique<Node>(QStringLiteral("root"));
        m_title = m_root->addChild(new Label(QStringLiteral("old")));
        m_panel = m_root->addChild(new Node(QStringLiteral("panel"), Visibility::Hidden));
        m_root->makeSceneRoot();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(200, 100);
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(viewQml, QUrl(QStringLiteral("qrc:/test/View.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_view.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("title"), QVariant::fromValue(m_title)},
             {QStringLiteral("panel"), QVariant::fromValue(m_panel)}})));
        QVERIFY(m_view);
        m_view->setParentItem(m_window->contentItem());
        m_gate = new FrameGate(m_window.get(), m_root.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_window.reset();
        m_engine.reset();
        m_root.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void aMessageReachesTheViewWholeInTheNextFrame()
    {
        QSignalSpy textChanged(m_title, &Label::textChanged);
        // Two messages within one frame: the first is never drawn, the second only whole.
        m_title->setText(QStringLiteral("first"));
        m_panel->show();
        m_title->setText(QStringLiteral("new"));
        m_panel->hide();
        m_panel->show();
        QCOMPARE(textChanged.count(), 2);
        QCOMPARE(seen(), QStringList{"old hidden"});
        QCOMPARE(m_gate->heldCount(), 2);

        // Released in the polish phase: the caption has its text before the frame is drawn.
        QString captionBeforeSync;
        QQuickItem *caption = m_view->findChild<QQuickItem *>(QStringLiteral("caption"));
        QVERIFY(caption);
        connect(m_window.get(), &QQuickWindow::afterAnimating, caption,
                [&] { captionBeforeSync = caption->property("text").toString(); });
        QTRY_COMPARE(seen(), (QStringList{"old hidden", "new shown"}));
        QCOMPARE(captionBeforeSync, QStringLiteral("new"));
        QCOMPARE(m_gate->heldCount(), 0);
    }

    void aNodeDestroyedWhileHeldIsLeftOut()
    {
        m_title->setText(QStringLiteral("gone soon"));
        m_panel->show();
        m_view->setProperty(
            "title", QVariant::fromValue(m_root->addChild(new Label(QStringLiteral("kept")))));
        delete m_title;
        QTRY_COMPARE(m_gate->heldCount(), 0);
        QCOMPARE(seen().constLast(), QStringLiteral("kept shown"));
    }

    // However many held nodes come and go before a frame (a minimised window draws none), the
    // gate holds no more than the nodes alive.
    void nodesThatGoLeaveNothingHeld()
    {
        m_panel->show();
        for (int i = 0; i < 100; ++i) {
            auto *label = m_root->addChild(new Label(QStringLiteral("brief")));
            m_view->setProperty("title", QVariant::fromValue(label));
            label->setText(QString::number(i));
            m_view->setProperty("title", QVariant::fromValue(m_title));
            delete label;
        }
        QCOMPARE(m_gate->heldCount(), 1);
        QTRY_COMPARE(seen().constLast(), QStringLiteral("old shown"));
    }

    void aHiddenWindowHoldsNothing()
    {
        m_title->setText(QStringLiteral("held"));
        m_window->hide();
        // What was held goes when the window hides; from then on every change goes at once.
        QCOMPARE(seen(), (QStringList{"old hidden", "held hidden"}));
        m_panel->show();
        QCOMPARE(seen().constLast(), QStringLiteral("held shown"));
        QCOMPARE(m_gate->heldCount(), 0);
    }

    void withoutGateViewsHearAtOnce()
    {
        delete m_gate;
        m_title->setText(QStringLiteral("direct"));
        QCOMPARE(seen().constLast(), QStringLiteral("direct hidden"));
    }

private:
    QStringList seen() const { return m_view->property("seen").toStringList(); }

    std::unique_ptr<Node> m_root;
    Label *m_title = nullptr;
    Node *m_panel = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_view;
    FrameGate *m_gate = nullptr;
};

QTEST_MAIN(TestFrameGate)
#include "tst_framegate.moc"
