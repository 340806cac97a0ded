// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/CharacterPanel.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "world/AlertDialog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Both keys are always written, even for an empty string. A choice that lacks "text" or "cmds"
// therefore has to be built by hand, as the malformed rows do.
QJsonObject choice(const QString &text, const QString &cmds)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("cmds"), cmds}};
}

// An "alert" frame whose "data" is the given value, for payloads that break the rules.
QString alertFrame(const QJsonValue &data)
{
    // The value goes in just as it is, so a string here is the JSON text itself and an object
    // stays an object, which the dialog does not accept as an alert.
    return frames::raw(QStringLiteral("alert"), data);
}

// The argument's static type picks the overload. A QJsonObject lands here and is sent as JSON
// text, while the same object wrapped in a QJsonValue goes to the raw overload above and is
// refused.
QString alertFrame(const QJsonObject &alert)
{
    return frames::game(QStringLiteral("alert"), alert);
}

} // namespace

// Drives the alert dialog through server frames and checks two things: the state of its scene
// nodes, and the exact list of commands a tap sends. The dialog keeps its text, parts and input
// command from one alert to the next, so several tests first feed an "old" alert and then check
// which of its values survive.
class TestAlert : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as each plain test, so no dialog state leaks between rows.
    // The layer has to start hidden, or a later check that it is shown would prove nothing about
    // the alert just fed.
    void init()
    {
        m_rig = std::make_unique<PanelRig<world::AlertDialog>>("alertPage");
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        QVERIFY(!layer()->shown());
    }
    void cleanup() { m_rig.reset(); }

    // The payload below is the same for all rows and has both a command and three choices, so any
    // difference in what appears comes from "type" alone.
    void typeChoosesTheParts_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("cmds");

        const QStringList labels{"拜师", "离开", "再想想"};
        // The command is kept only for types with an input. Types "2" and "4" leave it empty
        // although the frame carries "give $text".
        QTest::newRow("1 input") << QJsonValue("1") << false << true << QStringList{}
                                 << "give $text";
        QTest::newRow("2 choices") << QJsonValue("2") << true << false << labels << "";
        QTest::newRow("3 both") << QJsonValue("3") << true << true << labels << "give $text";
        QTest::newRow("4 text") << QJsonValue("4") << false << false << QStringList{} << "";
        // A JSON number is taken like its text, so 2 acts as "2".
        QTest::newRow("number 2") << QJsonValue(2) << true << false << labels << "";
    }
    void typeChoosesTheParts()
    {
        QFETCH(QJsonValue, type);
        QFETCH(bool, choices);
        QFETCH(bool, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, cmds);

        m_fixture->feed(alertFrame(QJsonObject{
            {"type", type},
            {"title", "<b>老者</b>看着你。\n第二行"},
            {"cmds", "give $text"},
            {"buttonData", QJsonArray{choice("拜师", "bai laozhe"), choice("离开", "leave"),
                                      choice("再想想", "")}}}));

        QVERIFY(layer()->activeInHierarchy());
        // The markup and the line break come through unchanged; nothing is stripped or interpreted
        // on the way to the text node.
        QCOMPARE(alert()->text->text(), QStringLiteral("<b>老者</b>看着你。\n第二行"));
        QCOMPARE(alert()->choiceGroup->shown(), choices);
        QCOMPARE(alert()->inputGroup->shown(), input);
        QCOMPARE(buttonLabels(), labels);
        QCOMPARE(alert()->inputCommand, cmds);
    }

    void choiceSendsItsCommandAndCloses_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("command");
        // The double space and the trailing space must reach the server, so trimming or
        // simplifying the command would fail this row.
        QTest::newRow("second") << 1 << "bai  laozhe ";
        // Index 2 is the choice with empty "cmds". The expected list holds one empty string, which
        // differs from an empty list: something is sent.
        QTest::newRow("empty command is sent too") << 2 << "";
    }
    void choiceSendsItsCommandAndCloses()
    {
        QFETCH(int, index);
        QFETCH(QString, command);
        m_fixture->feed(alertFrame(QJsonObject{
            {"type", "2"},
            {"title", "拜师？"},
            {"buttonData", QJsonArray{choice("问路", "ask road"), choice("拜师", "bai  laozhe "),
                                      choice("离开", "")}}}));
        // The index counts from 0 in the order of "buttonData". The cast gives null for a child
        // that is not a button, and the check below stops the test before the tap.
        auto *button = qobject_cast<ui::Button *>(alert()->choiceGroup->child(index));
        QVERIFY(button);

        QCOMPARE(m_fixture->sentBy([button] { button->tap(); }), QStringList{command});
        QVERIFY(!layer()->shown());
        // The buttons are removed at once, not just hidden with the layer; otherwise the next
        // alert would add its choices to stale ones.
        QCOMPARE(alert()->choiceGroup->childCount(), 0);
    }

    void inputReplacesEveryPlaceholder_data()
    {
        QTest::addColumn<QString>("cmds");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("twice") << "give $text to $text"
                               << "长剑"
                               << "give 长剑 to 长剑";
        // Only the placeholder goes and the spaces around it stay, which leaves two spaces before
        // "to" and one at the end.
        QTest::newRow("empty input removes it") << "give $text to $text"
                                                << ""
                                                << "give  to ";
        QTest::newRow("no placeholder") << "name confirm"
                                        << "张三"
                                        << "name confirm";
        // Replacement must be a single pass over the command. "say $text!" with "$text $TEXT"
        // typed gives "say $text $TEXT!", and the inserted "$text" is left alone.
        QTest::newRow("typed placeholder is not expanded again") << "say $text!"
                                                                 << "$text $TEXT"
                                                                 << "say $text $TEXT!";
        // Matching is case-sensitive and needs the whole token, so "$Text" and "$tex" stay and
        // only the last word becomes "a".
        QTest::newRow("only the exact text") << "$Text $tex $text"
                                             << "a"
                                             << "$Text $tex a";
    }
    void inputReplacesEveryPlaceholder()
    {
        QFETCH(QString, cmds);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        m_fixture->feed(alertFrame(QJsonObject{{"type", "1"}, {"title", "输入"}, {"cmds", cmds}}));
        alert()->input->setText(typed);

        QCOMPARE(m_fixture->sentBy([this] { alert()->confirmButton->tap(); }), QStringList{sent});
        // Confirming also empties the field, so typed text does not turn up in the next alert.
        QCOMPARE(alert()->input->text(), QString());
        QVERIFY(!layer()->shown());
    }

    void digitsOnlyInputSendsOnlyDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("digits") << "12" << QStringList{"inn 12"};
        // Input with any other character is refused whole; it is not cut down to "inn 3".
        QTest::newRow("a word among them") << "3晚" << QStringList{};
        QTest::newRow("a sign") << "-1" << QStringList{};
        QTest::newRow("nothing") << "" << QStringList{};
        // A full-width digit is a digit to Unicode, and QChar::isDigit would accept it, so the
        // check has to be limited to 0 to 9.
        QTest::newRow("full-width digits") << "３" << QStringList{};
    }
    void digitsOnlyInputSendsOnlyDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        m_fixture->feed(alertFrame(QJsonObject{
            {"type", "1"}, {"title", "住几晚？"}, {"cmds", "inn $text"}, {"input", "digits"}}));
        // The mark comes from "input": "digits" in the frame, not from the type or the command.
        QVERIFY(alert()->digitsOnly());
        alert()->input->setText(typed);
        QCOMPARE(m_fixture->sentBy([this] { alert()->confirm(); }), sent);
        // Refused input stays for the player to mend.
        QCOMPARE(layer()->shown(), sent.isEmpty());

        // The next alert without the mark takes any text.
        m_fixture->feed(
            alertFrame(QJsonObject{{"type", "1"}, {"title", "口令？"}, {"cmds", "say $text"}}));
        // In the refused rows the first alert is still open when the second arrives, so the mark
        // has to be reset by the new alert and not only by closing.
        QVERIFY(!alert()->digitsOnly());
    }

    void inputAndChoicesTogether()
    {
        m_fixture->feed(
            alertFrame(QJsonObject{{"type", "3"},
                                   {"title", "买多少？"},
                                   {"cmds", "buy $text"},
                                   {"buttonData", QJsonArray{choice("十个", "buy 10")}}}));
        alert()->input->setText("3");
        // Confirming sends the input's command alone; the choice's "buy 10" must not go out with
        // it.
        QCOMPARE(m_fixture->sentBy([this] { alert()->confirmButton->tap(); }),
                 QStringList{"buy 3"});
        QVERIFY(!layer()->shown());
        // Closing by the input also removes the choices.
        QCOMPARE(alert()->choiceGroup->childCount(), 0);
    }

    // Closing asks for "newBag" only if the character panel and its backpack tab are both shown,
    // whichever way the dialog is closed. The player's command goes first, so the refreshed bag
    // can reflect it.
    void closingRefreshesAnOpenBag_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("bag");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("choice, bag open")
            << "choice" << true << true << QStringList{"buy", "newBag"};
        QTest::newRow("input, bag open")
            << "input" << true << true << QStringList{"sell 2", "newBag"};
        // Closing without a choice has no command of its own, yet the bag is still refreshed.
        QTest::newRow("close, bag open") << "close" << true << true << QStringList{"newBag"};
        QTest::newRow("choice, other tab") << "choice" << true << false << QStringList{"buy"};
        // The tab's own flag is set here but its parent panel is hidden, so nothing is asked for.
        QTest::newRow("close, panel hidden") << "close" << false << true << QStringList{};
        QTest::newRow("input, panel hidden") << "input" << false << false << QStringList{"sell 2"};
    }
    void closingRefreshesAnOpenBag()
    {
        QFETCH(QString, way);
        QFETCH(bool, panel);
        QFETCH(bool, bag);
        QFETCH(QStringList, sent);
        home::Home *home = m_fixture->client->home();
        auto *att = home->characterPanel->component<panels::CharacterPanel>();
        QVERIFY(att && att->backpackPanel);
        // Both flags are set before the measured step, so anything sent by showing the panels is
        // not counted.
        home->characterPanel->setShown(panel);
        att->backpackPanel->setShown(bag);
        m_fixture->feed(alertFrame(QJsonObject{{"type", "3"},
                                               {"title", "当铺"},
                                               {"cmds", "sell $text"},
                                               {"buttonData", QJsonArray{choice("买", "buy")}}}));
        // Text is typed for all three ways, but "sell 2" is expected only for "input"; a choice or
        // the close button drops it.
        alert()->input->setText("2");

        // The lists are compared in order, so "newBag" ahead of the command would fail.
        QCOMPARE(m_fixture->sentBy([&] {
            if (way == QLatin1String("choice"))
                qobject_cast<ui::Button *>(alert()->choiceGroup->child(0))->tap();
            else if (way == QLatin1String("input"))
                alert()->confirmButton->tap();
            else
                alert()->closeButton->tap();
        }),
                 sent);
        QVERIFY(!layer()->shown());
    }

    // An alert that arrives while another is open replaces the text and the input command but adds
    // its buttons after those already there. Only closing clears them.
    void secondAlertAppendsItsChoices()
    {
        m_fixture->feed(alertFrame(QJsonObject{
            {"type", "2"}, {"title", "一"}, {"buttonData", QJsonArray{choice("甲", "a")}}}));
        m_fixture->feed(alertFrame(QJsonObject{{"type", "3"},
                                               {"title", "二"},
                                               {"cmds", "c $text"},
                                               {"buttonData", QJsonArray{choice("乙", "b")}}}));
        QCOMPARE(alert()->text->text(), QStringLiteral("二"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(buttonLabels(), (QStringList{"甲", "乙"}));
        QVERIFY(alert()->inputGroup->shown());

        // A text-only alert hides both parts but keeps the buttons until the dialog closes.
        m_fixture->feed(alertFrame(QJsonObject{{"type", "4"}, {"title", "三"}}));
        QVERIFY(!alert()->choiceGroup->shown());
        QVERIFY(!alert()->inputGroup->shown());
        QCOMPARE(alert()->choiceGroup->childCount(), 2);
        QCOMPARE(m_fixture->sentBy([this] { alert()->closeButton->tap(); }), QStringList{});
        QCOMPARE(alert()->choiceGroup->childCount(), 0);
    }

    void unknownTypeOnlyShowsTheLayer_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::newRow("5") << QJsonValue("5");
        // The type is compared as it stands, without trimming, so " 2" is not "2".
        QTest::newRow("blank around") << QJsonValue(" 2");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    }
    void unknownTypeOnlyShowsTheLayer()
    {
        QFETCH(QJsonValue, type);
        // Leaves known values behind. close() hides the layer but keeps the text, the input part's
        // shown state and the command, so a change made by the unknown type would show.
        m_fixture->feed(alertFrame(QJsonObject{{"type", "1"}, {"title", "旧"}, {"cmds", "old"}}));
        alert()->close();
        QVERIFY(!layer()->shown());

        m_fixture->feed(alertFrame(QJsonObject{{"type", type},
                                               {"title", "新"},
                                               {"cmds", "new"},
                                               {"buttonData", QJsonArray{choice("甲", "a")}}}));
        // The layer opens before the type is judged, so the player sees the previous alert's
        // content again.
        QVERIFY(layer()->shown());
        QCOMPARE(alert()->text->text(), QStringLiteral("旧"));
        QVERIFY(alert()->inputGroup->shown());
        QVERIFY(!alert()->choiceGroup->shown());
        QCOMPARE(alert()->inputCommand, QStringLiteral("old"));
        QCOMPARE(alert()->choiceGroup->childCount(), 0);
    }

    // The rows pin the order in which an alert is applied: the layer is shown, the type picks the
    // parts, then come title, command and choices one by one. The first fault ends the work and
    // nothing already done is undone, so a row's expected values mix "old" and new up to that
    // point.
    void malformedAlertStopsAtTheFault_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("cmds");

        // Both choices are valid, so a row that uses them and still expects no labels shows that
        // the fault came before the choices were read.
        const QJsonArray two{choice("甲", "a"), choice("乙", "b")};
        // Before each row: a type "1" alert with text "旧" and cmds "old", then closed.
        QTest::newRow("not JSON") << QJsonValue("{\"type\":\"4\"") << "旧" << false << true
                                  << QStringList{} << "old";
        QTest::newRow("an array") << QJsonValue("[]") << "旧" << false << true << QStringList{}
                                  << "old";
        QTest::newRow("object in place of its text")
            << QJsonValue(QJsonObject{{"type", "4"}, {"title", "新"}}) << "旧" << false << true
            << QStringList{} << "old";
        QTest::newRow("no type") << QJsonValue(frames::compact(QJsonObject{{"title", "新"}}))
                                 << "旧" << false << true << QStringList{} << "old";
        // The parts have already switched to choices, but the text is still the old one and no
        // button is made.
        QTest::newRow("2 without title")
            << QJsonValue(frames::compact(QJsonObject{{"type", "2"}, {"buttonData", two}})) << "旧"
            << true << false << QStringList{} << "old";
        QTest::newRow("1 without cmds")
            << QJsonValue(frames::compact(QJsonObject{{"type", "1"}, {"title", "新"}})) << "新"
            << false << true << QStringList{} << "old";
        // The command is read before the choices: the title is new, yet neither of the two valid
        // buttons appears.
        QTest::newRow("3 without cmds")
            << QJsonValue(frames::compact(
                   QJsonObject{{"type", "3"}, {"title", "新"}, {"buttonData", two}}))
            << "新" << true << true << QStringList{} << "old";
        QTest::newRow("2 without buttonData")
            << QJsonValue(frames::compact(QJsonObject{{"type", "2"}, {"title", "新"}})) << "新"
            << true << false << QStringList{} << "old";
        QTest::newRow("buttonData as text")
            << QJsonValue(frames::compact(
                   QJsonObject{{"type", "2"}, {"title", "新"}, {"buttonData", "[]"}}))
            << "新" << true << false << QStringList{} << "old";
        // The first choice is kept, the second has no "cmds" and stops the loop, so the valid
        // third is never added. The command was read earlier and is already "new".
        QTest::newRow("choice without cmds")
            << QJsonValue(frames::compact(QJsonObject{
                   {"type", "3"},
                   {"title", "新"},
                   {"cmds", "new"},
                   {"buttonData", QJsonArray{choice("甲", "a"), QJsonObject{{"text", "乙"}},
                                             choice("丙", "c")}}}))
            << "新" << true << true << QStringList{"甲"} << "new";
        QTest::newRow("choice without text")
            << QJsonValue(frames::compact(
                   QJsonObject{{"type", "2"},
                               {"title", "新"},
                               {"buttonData", QJsonArray{QJsonObject{{"cmds", "a"}}}}}))
            << "新" << true << false << QStringList{} << "old";
        QTest::newRow("choice not an object")
            << QJsonValue(
                   frames::compact(QJsonObject{{"type", "2"},
                                               {"title", "新"},
                                               {"buttonData", QJsonArray{choice("甲", "a"), "b"}}}))
            << "新" << true << false << QStringList{"甲"} << "old";
    }
    void malformedAlertStopsAtTheFault()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QString, text);
        QFETCH(bool, choices);
        QFETCH(bool, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, cmds);
        m_fixture->feed(alertFrame(QJsonObject{{"type", "1"}, {"title", "旧"}, {"cmds", "old"}}));
        alert()->close();

        m_fixture->feed(alertFrame(data));

        // Holds for all rows, even for data that cannot be parsed.
        QVERIFY(layer()->shown());
        QCOMPARE(alert()->text->text(), text);
        QCOMPARE(alert()->choiceGroup->shown(), choices);
        QCOMPARE(alert()->inputGroup->shown(), input);
        QCOMPARE(buttonLabels(), labels);
        QCOMPARE(alert()->inputCommand, cmds);

        // The next alert is handled normally.
        m_fixture->feed(alertFrame(QJsonObject{{"type", "4"}, {"title", "再"}}));
        QCOMPARE(alert()->text->text(), QStringLiteral("再"));
    }

private:
    world::AlertDialog *alert() const { return m_rig->panel; }
    ui::Node *layer() const { return m_rig->page; }

    // Reads the labels in child order and does not look at whether the group is shown, so buttons
    // left in a hidden group count too. It expects an NpcButton component on each child.
    QStringList buttonLabels() const
    {
        QStringList labels;
        for (ui::Node *entry : alert()->choiceGroup->sceneChildren())
            labels.append(entry->component<common::NpcButton>()->text->text());
        return labels;
    }

    // Owns the client and the dialog; the pointers from alert(), layer() and m_fixture are valid
    // only between init and cleanup.
    std::unique_ptr<PanelRig<world::AlertDialog>> m_rig;
    ClientFixture *m_fixture = nullptr;
};

QTEST_MAIN(TestAlert)
#include "tst_alert.moc"
