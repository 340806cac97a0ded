// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "scripts/Confirmation.h"
#include "scripts/ScriptStorePage.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestHttpServer.h"
#include "support/WindowRig.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the script store through the main window while a local HTTP server hands out canned
// answers and records what is asked of it. One long test walks through listing, own scripts,
// deleting and adding, and each stage starts from the tab, dialog state and request count the
// previous one left, so the steps can't be reordered freely. Clicks go through the window, and
// results are read from three places: items in the scene, the page object behind them, and the
// server's request log.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using testsupport::FormParser;

namespace {

// The text input named name (its title label carries the same name).
QQuickItem *inputNamed(const MainWindowFixture &view, const QString &name)
{
    // An undeclared property reads back as an invalid QVariant, so the title label sharing the
    // name is skipped and only an item with a placeholder matches.
    for (QQuickItem *item : view.itemsNamed(name)) {
        if (item->property("placeholderText").isValid())
            return item;
    }
    // Null lets a QTRY check keep polling until the form has been built.
    return nullptr;
}

} // namespace

// The script store as the player sees it: tabs, rows and the add form in the real window.
class TestScriptsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void tabsRowsAndFormReachTheScene()
    {
        // Declared before the rig, so it is destroyed after it and outlasts the client that talks
        // to it.
        TestHttpServer store;
        // The first record carries markup in both name and info; the second has an empty info, so
        // a row without a description is covered too.
        store.setAnswer(
            QStringLiteral("/tavo/tavoAi/list"),
            R"({"code":"200","result":{"records":[{"id":"1","name":"<b>练剑</b>","info":"每天练剑 <img src=x>"},{"id":"2","name":"打坐","info":""}]}})");
        store.setAnswer(QStringLiteral("/tavo/tavoAi/addVesk"), R"({"code":"200"})");
        // A page just shown is laid out by the next frame; taps land where it is drawn.
        MainWindowFixture::Options options;
        options.clickAfterFrame = true;
        WindowRig rig(options);
        ClientFixture &f = rig.f;
        MainWindowFixture &view = rig.view;
        // Set before the start, because the own-scripts request is later expected to carry this
        // name.
        f.preferences->setString(QStringLiteral("userName"), QStringLiteral("侠客"));
        // HTTP goes to the store server, while the web socket stays with the fixture's own server.
        f.useServer(store.base(), f.server.wsBase());
        QVERIFY(rig.start());
        QQuickWindow *window = view.window();
        // The start-up page goes first, then the store opens.
        view.click(view.itemsNamed(QStringLiteral("关闭")).first());
        // The layer has to be empty before the store opens, since the page is then fetched as
        // child 0.
        QTRY_VERIFY(f.popupKinds().isEmpty());
        f.client->clientRoot()->infoMessage()->openScriptStore();
        auto *ai = f.client->popups()->child(0)->component<scripts::ScriptStorePage>();

        // Server text is shown as typed, never as markup.
        QTRY_VERIFY(!view.itemsNamed(QStringLiteral("<b>练剑</b>")).isEmpty());
        int labels = 0;
        for (const QString &text :
             {QStringLiteral("<b>练剑</b>"), QStringLiteral("每天练剑 <img src=x>")}) {
            for (QQuickItem *item : view.itemsNamed(text)) {
                // Items can share the text without being text items, and those have no format to
                // compare.
                if (item->property("textFormat").isValid()) {
                    QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
                    ++labels;
                }
            }
        }
        // One name label plus one info label. Without this count the loop would pass even if it
        // compared nothing.
        QCOMPARE(labels, 2);
        QCOMPARE(view.itemsNamed(QStringLiteral("下载")).size(), 2);
        for (const char *name : {"全部脚本", "我的脚本", "添加脚本", "搜索共享脚本", "搜索"})
            QVERIFY2(!view.itemsNamed(QString::fromUtf8(name)).isEmpty(), name);
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-all.png");

        view.click(view.itemsNamed(QStringLiteral("我的脚本")).first());
        QTRY_VERIFY(ai->myScriptsTab->shown());
        // The count runs from the server's start: request 1 filled the first list, request 2 comes
        // from this tab, so the last one logged is the one to inspect.
        QVERIFY(store.waitForRequests(2));
        QCOMPARE(FormParser::value(FormParser::parseQuery(store.requests().last().url),
                                   QStringLiteral("userName")),
                 QStringLiteral("侠客"));
        QTRY_COMPARE(view.itemsNamed(QStringLiteral("离线挂机")).size(), 2);
        QVERIFY(view.itemsNamed(QStringLiteral("下载")).isEmpty());
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-my.png");

        // Deleting asks first: Esc declines and nothing goes out; the dialog's own button goes
        // ahead.
        const qsizetype listed = store.requests().size();
        view.click(view.itemsNamed(QStringLiteral("删除")).last());
        QTRY_VERIFY(ai->confirmation->pending());
        const QString question = ai->confirmation->question();
        // Either row may be the last match, so both names are accepted; the markup name must
        // appear unaltered here as well.
        QVERIFY2(question == QStringLiteral("删除脚本“打坐”？删除后无法恢复。") ||
                     question == QStringLiteral("删除脚本“<b>练剑</b>”？删除后无法恢复。"),
                 qPrintable(question));
        QTRY_COMPARE(view.itemsNamed(question).size(), 1);
        QVERIFY(view.named(QStringLiteral("取消")));
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS")) {
            QTest::qWait(400); // the dialog fades in
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") +
                                      "/scripts-confirm.png");
        }
        QTest::keyClick(window, Qt::Key_Escape);
        // The dialog must have left the scene before the next click, or that click could land on
        // it.
        QTRY_VERIFY(view.itemsNamed(question).isEmpty());
        QVERIFY(!ai->confirmation->pending());
        // Esc closed only the question; the store beneath stays open.
        QCOMPARE(f.popupKinds(), QStringList{QStringLiteral("scripts")});
        view.click(view.itemsNamed(QStringLiteral("删除")).last());
        QTRY_COMPARE(view.itemsNamed(question).size(), 1);
        // Checked once the second dialog is up, which gives a stray request from the declined one
        // time to arrive.
        QCOMPARE(store.requests().size(), listed);
        const QList<QQuickItem *> deletes = view.itemsNamed(QStringLiteral("删除"));
        // Two row buttons plus the dialog's own, which is expected last in the list.
        QCOMPARE(deletes.size(), 3);
        view.click(deletes.last());
        // With 2 requests logged before, this waits for the third.
        QVERIFY(store.waitForRequests(int(listed) + 1));
        QCOMPARE(store.requests().last().url.path(), QStringLiteral("/tavo/tavoAi/veskDeleteById"));
        // The add tab is clicked next, so the dialog has to be gone first.
        QTRY_VERIFY(view.itemsNamed(QStringLiteral("取消")).isEmpty());

        view.click(view.itemsNamed(QStringLiteral("添加脚本")).first());
        QTRY_VERIFY(ai->addScriptTab->shown());
        // Filled in through the page object; the checks below prove that the input in the scene
        // follows it.
        ai->addNameField->setText(QStringLiteral("新脚本"));
        QTRY_VERIFY(inputNamed(view, QStringLiteral("名称")));
        QCOMPARE(inputNamed(view, QStringLiteral("名称"))->property("text").toString(),
                 QStringLiteral("新脚本"));
        QVERIFY(inputNamed(view, QStringLiteral("说明")));
        QVERIFY(inputNamed(view, QStringLiteral("指令")));
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("JIANGHU_SHOTS") + "/scripts-add.png");
        view.click(view.itemsNamed(QStringLiteral("添加")).first());
        // Counted from before the deletion: one request for the delete, one for the add.
        QVERIFY(store.waitForRequests(int(listed) + 2));
        QCOMPARE(FormParser::value(FormParser::parse(store.requests().last().body),
                                   QStringLiteral("name")),
                 QStringLiteral("新脚本"));
        QTRY_VERIFY(f.client->notifier()->launched().contains(
            ui::Notification{QStringLiteral("通知："), QStringLiteral("添加成功！")}));
        // The form is ready for the next script.
        QTRY_COMPARE(inputNamed(view, QStringLiteral("名称"))->property("text").toString(),
                     QString());
        // Kept last so that it covers warnings raised during any of the stages above.
        QVERIFY_NO_QML_WARNINGS();
    }
};

// Supplies main with an application object and runs the private slots; the moc output is included
// below because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestScriptsView)
#include "tst_scriptsview.moc"
