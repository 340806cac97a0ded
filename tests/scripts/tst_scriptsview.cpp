#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "scripts/AiUI.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/TestHttpServer.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using testsupport::FormParser;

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

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root->isVisible())
        return found;
    if (qmlContext(root) &&
        QQmlProperty(root, QStringLiteral("Accessible.name"), qmlContext(root)).read().toString() ==
            name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

// The text input named name (its title label carries the same name).
QQuickItem *inputNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : itemsNamed(root, name)) {
        if (item->property("placeholderText").isValid())
            return item;
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    // A page just shown is laid out by the next frame; click where it is drawn.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    frame.wait(1000);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

// The script store as the player sees it: tabs, rows and the add form in the real window.
class TestScriptsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        s_previousHandler = qInstallMessageHandler(collectQmlWarnings);
    }

    void tabsRowsAndFormReachTheScene()
    {
        TestHttpServer store;
        store.setAnswer(
            QStringLiteral("/tavo/tavoAi/list"),
            R"({"code":"200","result":{"records":[{"id":"1","name":"<b>练剑</b>","info":"每天练剑 <img src=x>"},{"id":"2","name":"打坐","info":""}]}})");
        store.setAnswer(QStringLiteral("/tavo/tavoAi/addVesk"), R"({"code":"200"})");
        ClientFixture f;
        f.preferences->setString(QStringLiteral("userName"), QStringLiteral("侠客"));
        f.useServer(store.base(), f.server.wsBase());
        QVERIFY(f.start());
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setInitialProperties(
            {{QStringLiteral("client"), QVariant::fromValue(f.client.get())}});
        engine.load(QUrl(QStringLiteral("qrc:/Jianghu/app/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *root = window->contentItem();
        // The start-up page goes first, then the store opens.
        click(window, itemsNamed(root, QStringLiteral("关闭")).first());
        QTRY_VERIFY(f.popupKinds().isEmpty());
        Config::Entiy->InfoMessage->OpenTheAiScriptPage();
        auto *ai = f.client->popups()->child(0)->component<Ai::AiUI>();

        // Server text is shown as typed, never as markup.
        QTRY_VERIFY(!itemsNamed(root, QStringLiteral("<b>练剑</b>")).isEmpty());
        int labels = 0;
        for (const QString &text :
             {QStringLiteral("<b>练剑</b>"), QStringLiteral("每天练剑 <img src=x>")}) {
            for (QQuickItem *item : itemsNamed(root, text)) {
                if (item->property("textFormat").isValid()) {
                    QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
                    ++labels;
                }
            }
        }
        QCOMPARE(labels, 2);
        QCOMPARE(itemsNamed(root, QStringLiteral("下载")).size(), 2);
        for (const char *name : {"全部脚本", "我的脚本", "添加脚本", "搜索共享脚本", "搜索"})
            QVERIFY2(!itemsNamed(root, QString::fromUtf8(name)).isEmpty(), name);
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-all.png");

        click(window, itemsNamed(root, QStringLiteral("我的脚本")).first());
        QTRY_VERIFY(ai->myP->shown());
        QVERIFY(store.waitForRequests(2));
        QCOMPARE(FormParser::value(FormParser::parseQuery(store.requests().last().url),
                                   QStringLiteral("userName")),
                 QStringLiteral("侠客"));
        QTRY_COMPARE(itemsNamed(root, QStringLiteral("离线挂机")).size(), 2);
        QVERIFY(itemsNamed(root, QStringLiteral("下载")).isEmpty());
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-my.png");

        click(window, itemsNamed(root, QStringLiteral("添加脚本")).first());
        QTRY_VERIFY(ai->addP->shown());
        ai->addNameInputField->setText(QStringLiteral("新脚本"));
        QTRY_VERIFY(inputNamed(root, QStringLiteral("名称")));
        QCOMPARE(inputNamed(root, QStringLiteral("名称"))->property("text").toString(),
                 QStringLiteral("新脚本"));
        QVERIFY(inputNamed(root, QStringLiteral("说明")));
        QVERIFY(inputNamed(root, QStringLiteral("指令")));
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-add.png");
        click(window, itemsNamed(root, QStringLiteral("添加")).first());
        QVERIFY(store.waitForRequests(3));
        QCOMPARE(FormParser::value(FormParser::parse(store.requests().last().body),
                                   QStringLiteral("name")),
                 QStringLiteral("新脚本"));
        QTRY_VERIFY(f.client->notifier()->launched().contains(
            ui::Notification{QStringLiteral("通知："), QStringLiteral("添加成功！")}));
        QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestScriptsView)
#include "tst_scriptsview.moc"
