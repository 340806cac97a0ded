#include "home/Home.h"
#include "panels/AttUI.h"
#include "panels/PanelFrames.h"
#include "panels/TaskUI.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using panels::frame;
using panels::json;

namespace {

QStringList s_qmlWarnings;
QtMessageHandler s_previousHandler = nullptr;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || message.contains(QLatin1String(".qml"))))
        s_qmlWarnings.append(message);
    s_previousHandler(type, context, message);
}

QString accessibleName(QQuickItem *item)
{
    return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
        .read()
        .toString();
}

// Every visible item below root whose accessible name is name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (qmlContext(root) && accessibleName(root) == name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

// The same, without the labels, which name themselves by their text too.
QList<QQuickItem *> controlsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found = itemsNamed(root, name);
    found.removeIf([](QQuickItem *item) { return item->inherits("QQuickText"); });
    return found;
}

} // namespace

// The panels in the real window: what the player sees and taps reaches the scene.
class TestPanelViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        s_previousHandler = qInstallMessageHandler(collectQmlWarnings);
    }

    void init()
    {
        s_qmlWarnings.clear();
        m_fixture = std::make_unique<ClientFixture>(1);
        QVERIFY(m_fixture->start());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->setInitialProperties(
            {{QStringLiteral("client"), QVariant::fromValue(m_fixture->client.get())}});
        m_engine->load(QUrl(QStringLiteral("qrc:/Jianghu/app/qml/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(390, 844);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_fixture->enterHome();
        // The start-up page covers the screen until it is closed.
        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("关闭")));
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
    }

    void cleanup()
    {
        m_engine.reset();
        m_fixture.reset();
        QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
    }

    void characterPanelTabs()
    {
        Home::Home *home = m_fixture->client->home();
        m_fixture->feed(frame(QStringLiteral("newScore"),
                              json("{'items':[{'name':'姓名','value':'令狐冲'},"
                                   "{'name':'门派','value':'华山派'},"
                                   "{'name':'臂力','value':24,'explain':'臂力决定你的攻击力。'},"
                                   "{'name':'悟性','value':30},{'name':'根骨','value':null},"
                                   "{'name':'身法','value':13},{'name':'年龄','value':'18'},"
                                   "{'name':'潜能','value':1200}]}")));
        QQuickItem *panel = view("attributesView");
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(itemsNamed(panel, QStringLiteral("根骨:0")).size(), 1);
        QCOMPARE(
            itemsNamed(panel, QStringLiteral("根骨:0")).first()->property("textFormat").toInt(),
            int(Qt::PlainText));
        // Only the explained attribute has its explanation button.
        QCOMPARE(controlsNamed(panel, QStringLiteral("说明")).size(), 1);
        grab("attributes");

        QVERIFY(clickNamed(panel, QStringLiteral("说明")));
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        QTRY_COMPARE(
            itemsNamed(m_window->contentItem(), QStringLiteral("臂力决定你的攻击力。")).size(), 1);
        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("关闭")));
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());

        int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("背包")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("newBag")});
        m_fixture->feed(
            frame(QStringLiteral("newBag"),
                  json("{'money':'三两白银','items':[{'name':'长剑','cmd':'wield sword'},"
                       "{'name':'干粮','cmd':'eat liang'},{'name':'水袋','cmd':'drink'},"
                       "{'name':'火折','cmd':'use fire'}]}")));
        QTRY_COMPARE(controlsNamed(panel, QStringLiteral("长剑")).size(), 1);
        QCOMPARE(itemsNamed(panel, QStringLiteral("根骨:0")).size(), 0);
        QCOMPARE(itemsNamed(panel, QStringLiteral("银两 三两白银")).size(), 1);
        grab("bag");
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("长剑")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("wield sword")});

        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("装备")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("newEqu")});
        m_fixture->feed(
            frame(QStringLiteral("newEqu"),
                  json("{'text':'你身上穿戴着以下装备，点一下即可卸下。','items':["
                       "{'name':'武器','info':'一柄青钢长剑','cmds':'unwield sword'},"
                       "{'name':'衣服','info':'粗布衣衫，洗得发白','cmds':'remove cloth'}]}")));
        QTRY_COMPARE(controlsNamed(panel, QStringLiteral("武器")).size(), 1);
        grab("equipment");
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("衣服")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("remove cloth")});

        QVERIFY(clickNamed(panel, QStringLiteral("返回")));
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(!home->CHARACTER_ATTRIBUTE_PANEL->shown());
        QVERIFY(home->HomePage->shown());
    }

    void taskList()
    {
        Home::Home *home = m_fixture->client->home();
        m_fixture->feed(
            frame(QStringLiteral("new_task"),
                  json("[{'taskName':'送信','taskInfo':'把岳掌门的书信送到扬州醉仙楼。',"
                       "'cmd':'task songxin'},"
                       "{'taskName':'<b>除害</b>','taskInfo':'后山有恶狼出没。',"
                       "'cmd':'task chuhai'}]")));
        QQuickItem *panel = view("tasksView");
        QTRY_VERIFY(panel->isVisible());
        // Server text stays plain: the markup is shown as typed.
        QTRY_VERIFY(!itemsNamed(panel, QStringLiteral("<b>除害</b>")).isEmpty());
        bool plain = false;
        for (QQuickItem *item : itemsNamed(panel, QStringLiteral("<b>除害</b>")))
            plain = plain || item->property("textFormat").toInt() == int(Qt::PlainText);
        QVERIFY(plain);
        grab("tasks");

        const int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("送信")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("task songxin")});
        QVERIFY(clickNamed(panel, QStringLiteral("返回")));
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(home->HomePage->shown());
    }

    void sectListAndDetails()
    {
        Home::Home *home = m_fixture->client->home();
        m_fixture->feed(frame(
            QStringLiteral("new_martialArt"),
            json("[{'name':'华山派','info':'五岳剑派之一，以剑法见长。','cmd':'look huashan'},"
                 "{'name':'少林派','info':'天下武功出少林。','cmd':'look shaolin'},"
                 "{'name':'武当派','info':'以柔克刚，太极为宗。','cmd':'look wudang'}]")));
        QQuickItem *list = view("sectListView");
        QTRY_VERIFY(list->isVisible());
        QTRY_COMPARE(controlsNamed(list, QStringLiteral("少林派")).size(), 1);
        grab("sects");
        int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(list, QStringLiteral("华山派")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("look huashan")});

        m_fixture->feed(QStringLiteral("{\"code\":\"close_f1\"}"));
        m_fixture->feed(frame(
            QStringLiteral("new_martialArt_f2"),
            json("{'name':'华山派','info':'华山派为五岳剑派之一，门下弟子以剑法见长，"
                 "掌门岳不群人称君子剑。',"
                 "'buttons':[{'name':'拜师','cmd':'bai yue'},"
                 "{'name':'门派任务','cmd':'task huashan'},{'name':'离开','cmd':'leave'}],"
                 "'npcs':[{'name':'岳不群','cmd':'look yue'},"
                 "{'name':'宁中则','cmd':'look ning'},{'name':'令狐冲','cmd':'look linghu'}]}")));
        QQuickItem *details = view("sectDetailsView");
        QTRY_VERIFY(details->isVisible());
        QTRY_VERIFY(!list->isVisible());
        QTRY_COMPARE(controlsNamed(details, QStringLiteral("岳不群")).size(), 1);
        grab("sect-details");
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(details, QStringLiteral("岳不群")));
        QVERIFY(clickNamed(details, QStringLiteral("拜师")));
        QCOMPARE(panels::sentSince(*m_fixture, from),
                 (QStringList{QStringLiteral("look yue"), QStringLiteral("bai yue")}));

        QVERIFY(clickNamed(details, QStringLiteral("返回")));
        QTRY_VERIFY(!details->isVisible());
        QVERIFY(home->HomePage->shown());
    }

private:
    QQuickItem *view(const char *name) const
    {
        QQuickItem *found = findItem(m_window->contentItem(), QLatin1String(name));
        if (!found)
            qFatal("no view %s", name);
        return found;
    }
    static QQuickItem *findItem(QQuickItem *root, QLatin1String name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    bool clickNamed(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> found;
        const auto controls = [&] { return (found = controlsNamed(root, name)).size() == 1; };
        if (!QTest::qWaitFor(controls, 3000)) {
            qWarning() << "expected one" << name << "found" << found.size();
            return false;
        }
        QQuickItem *item = found.first();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    void grab(const char *name)
    {
        QTest::qWait(50);
        m_window->grabWindow().save(QStringLiteral("/tmp/panel-%1.png").arg(QLatin1String(name)));
    }

    std::unique_ptr<ClientFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestPanelViews)
#include "tst_panelviews.moc"
