#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "support/ClientFixture.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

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

// Every visible item in the window whose accessible name is name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root->isVisible())
        return found;
    if (qmlContext(root) && accessibleName(root) == name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

using Opener = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Opener)

// The real window over the headless scene: what the player sees and taps reaches the scene.
class TestViews : public QObject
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
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        m_engine.reset();
        m_fixture.reset();
        QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
    }

    void closeControlClosesTheTopPage_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("kind");
        QTest::newRow("system details") << Opener([] {
            Config::Entiy->InfoMessage->OpenTheSystemDetailsPage(QStringLiteral("<b>第二页</b>"));
        }) << QStringLiteral("systemDetails");
        QTest::newRow("settings") << Opener([] {
            Config::Entiy->InfoMessage->OpenTheSettingsPage();
        }) << QStringLiteral("settings");
        QTest::newRow("scripts") << Opener([] {
            Config::Entiy->InfoMessage->OpenTheAiScriptPage();
        }) << QStringLiteral("scripts");
    }
    void closeControlClosesTheTopPage()
    {
        QFETCH(Opener, open);
        QFETCH(QString, kind);
        QCOMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        open();
        QCOMPARE(m_fixture->popupKinds(), (QStringList{QStringLiteral("systemDetails"), kind}));

        // Both pages draw a close control; the one drawn last sits on top.
        QList<QQuickItem *> closeControls;
        QTRY_COMPARE(
            (closeControls = itemsNamed(m_window->contentItem(), QStringLiteral("关闭"))).size(),
            2);
        click(m_window, closeControls.last());
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
    }

    void systemTextIsShownAsPlainText()
    {
        const QString message = QStringLiteral("<b>粗体</b> & <img src=x>");
        Config::Entiy->InfoMessage->OpenTheSystemDetailsPage(message);
        // The markup stays visible as typed: a plain-text label names itself by its text.
        QTRY_COMPARE(itemsNamed(m_window->contentItem(), message).size(), 1);
        QCOMPARE(
            itemsNamed(m_window->contentItem(), message).first()->property("textFormat").toInt(),
            int(Qt::PlainText));
    }

    void settingsButtonOpensTheSettingsPage()
    {
        QVERIFY(itemsNamed(m_window->contentItem(), QStringLiteral("设置")).isEmpty());
        m_fixture->enterHome();
        // The start-up page covers the screen and takes its taps until it is closed.
        const QList<QQuickItem *> close =
            itemsNamed(m_window->contentItem(), QStringLiteral("关闭"));
        QCOMPARE(close.size(), 1);
        click(m_window, close.first());
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
        QList<QQuickItem *> settings;
        QTRY_COMPARE(
            (settings = itemsNamed(m_window->contentItem(), QStringLiteral("设置"))).size(), 1);
        click(m_window, settings.first());
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("settings")});
    }

    void toastIsReadAndDismissesItself()
    {
        ui::Notifier *notifier = m_fixture->client->notifier();
        Config::Entiy->InfoMessage->PopUpSystemNotification(QStringLiteral("通知："),
                                                            QStringLiteral("登录失败"));
        QTRY_COMPARE(itemsNamed(m_window->contentItem(), QStringLiteral("通知： 登录失败")).size(),
                     1);
        QCOMPARE(notifier->rowCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(notifier->rowCount(), 0, 6000);
    }

private:
    std::unique_ptr<ClientFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
