// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LogButton.h"
#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "home/AliasTable.h"
#include "home/CommandList.h"
#include "home/QuickBar.h"
#include "panels/ShopRow.h"
#include "panels/SkillRow.h"
#include "panels/TaskRow.h"

#include <QTest>

using home::AliasTable;
using home::CommandList;

// The reader of the player's command lists and the expansion of aliases on the command line.
class TestCommandLists : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a typed text with the commands it must become. The text is cut at each
    // semicolon, blanks around a part are dropped, and a trailing × with a number repeats the
    // part.
    void readsCommandLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("one") << "look" << QStringList{"look"};
        QTest::newRow("blanks around parts")
            << "  go gate ;  look  ;ask xiao er about rumor "
            << QStringList{"go gate", "look", "ask xiao er about rumor"};
        QTest::newRow("empty parts skipped") << ";;look;; ;west;" << QStringList{"look", "west"};
        // With no part left the result is an empty list, not a list holding an empty command.
        QTest::newRow("nothing at all") << " ; ;  " << QStringList{};
        QTest::newRow("blanks inside kept") << "say 你好  朋友" << QStringList{"say 你好  朋友"};
        // The blank before the × belongs to the count, not to the command, so 练习 is repeated
        // without it.
        QTest::newRow("repeat count")
            << "练习 ×3;look" << QStringList{"练习", "练习", "练习", "look"};
        QTest::newRow("repeat without blank") << "dazuo×2" << QStringList{"dazuo", "dazuo"};
        // Only the × sign starts a count; a letter x with digits stays part of what is said.
        QTest::newRow("latin x is text") << "say x5" << QStringList{"say x5"};
        // A count of 0 does not remove the command. The part is not read as a repeat and goes out
        // as typed, sign included.
        QTest::newRow("zero is text") << "练习 ×0" << QStringList{"练习 ×0"};
        // There is no command in front to repeat, so the whole part is kept as text.
        QTest::newRow("count alone is text") << "×5" << QStringList{"×5"};
        QTest::newRow("full-width semicolon is text") << "say 好；走" << QStringList{"say 好；走"};
    }
    void readsCommandLists()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        QCOMPARE(CommandList::parse(text), commands);
    }

    void capsOneRun()
    {
        // 99 × 3 would be 297 commands; one run stops at the cap, in order.
        const QStringList commands = CommandList::parse(QStringLiteral("a ×99;b ×99;c ×99"));
        // The 99 a's come first and the b's fill what is left. With b last, the cap must lie
        // between 100 and 198, and no c is reached.
        QCOMPARE(commands.size(), CommandList::MaxCommands);
        QCOMPARE(commands.count(QStringLiteral("a")), 99);
        QCOMPARE(commands.last(), QStringLiteral("b"));
    }

    void expandsAliases_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isAlias");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("alias alone") << "gg" << true << QStringList{"go gate", "look"};
        // Words after the alias go to its last command only: "go gate;look" with 北 becomes "go
        // gate" and "look 北".
        QTest::newRow("rest goes to the last")
            << "gg 北" << true << QStringList{"go gate", "look 北"};
        // The blanks before and after the rest are dropped, while the one inside 北 门 stays.
        QTest::newRow("blanks around")
            << "  gg   北 门  " << true << QStringList{"go gate", "look 北 门"};
        QTest::newRow("one command alias") << "k 店小二" << true << QStringList{"kill 店小二"};
        // Only the first word of a line is looked up, so an alias used later on is ordinary text.
        QTest::newRow("not the first word") << "say gg" << false << QStringList{};
        QTest::newRow("prefix of a word") << "ggg" << false << QStringList{};
        QTest::newRow("case counts") << "GG" << false << QStringList{};
        QTest::newRow("backslash sends as typed") << "\\gg 北" << false << QStringList{};
        // The alias exists, but its text " ; " holds no command, so the line is treated as if it
        // were no alias.
        QTest::newRow("alias of nothing") << "empty" << false << QStringList{};
    }
    void expandsAliases()
    {
        QFETCH(QString, line);
        QFETCH(bool, isAlias);
        QFETCH(QStringList, commands);
        AliasTable table;
        table.aliases = {{"gg", "go gate;look"}, {"k", "kill"}, {"empty", " ; "}};
        // An empty optional means that the line is no alias, which is different from an expansion
        // with no commands in it. The list may be read only when a value is present.
        const std::optional<QStringList> expanded = table.expand(line);
        QCOMPARE(expanded.has_value(), isAlias);
        if (isAlias)
            QCOMPARE(*expanded, commands);
    }

    void backslashMarksALiteralLine()
    {
        // The mark itself is removed and the rest is returned as it is. A line without the mark
        // gives nullopt, so callers can tell the two apart.
        QCOMPARE(AliasTable::literal(QStringLiteral("\\gg 北")), std::optional<QString>("gg 北"));
        QCOMPARE(AliasTable::literal(QStringLiteral("gg")), std::nullopt);
    }

    void everyCommandButtonCanBeKept()
    {
        // What a long press offers to keep: the command a tap would send, of every kind of
        // command button; a button of no kind (a page's own control) offers nothing.
        std::unique_ptr<ui::Button> log(common::LogButton::create());
        // The blanks at both ends must be gone from the result: " buy jiu " is offered as "buy
        // jiu".
        log->component<common::LogButton>()->command = QStringLiteral(" buy jiu ");
        QCOMPARE(home::QuickBar::commandOf(log.get()), QStringLiteral("buy jiu"));
        std::unique_ptr<ui::Button> npc(common::NpcButton::create());
        npc->component<common::NpcButton>()->command = QStringLiteral("look xiao er");
        QCOMPARE(home::QuickBar::commandOf(npc.get()), QStringLiteral("look xiao er"));
        std::unique_ptr<ui::Button> exit(common::NavButton::create());
        // This kind takes its command through a setter; the other kinds in this test have the
        // field assigned directly.
        exit->component<common::NavButton>()->setCommand(QStringLiteral("north"));
        QCOMPARE(home::QuickBar::commandOf(exit.get()), QStringLiteral("north"));
        std::unique_ptr<ui::Button> row(panels::TaskRow::create());
        row->component<panels::TaskRow>()->command = QStringLiteral("task 1");
        QCOMPARE(home::QuickBar::commandOf(row.get()), QStringLiteral("task 1"));
        std::unique_ptr<ui::Button> goods(panels::ShopRow::create());
        goods->component<panels::ShopRow>()->command = QStringLiteral("buy jiu");
        QCOMPARE(home::QuickBar::commandOf(goods.get()), QStringLiteral("buy jiu"));
        std::unique_ptr<ui::Button> skill(panels::SkillRow::create());
        skill->component<panels::SkillRow>()->command = QStringLiteral("skill quan");
        QCOMPARE(home::QuickBar::commandOf(skill.get()), QStringLiteral("skill quan"));
        ui::Button plain(QStringLiteral("关闭"));
        QCOMPARE(home::QuickBar::commandOf(&plain), QString());
        std::unique_ptr<ui::Button> empty(common::LogButton::create());
        // A button of a known kind whose command was never set offers nothing, just like the plain
        // one.
        QCOMPARE(home::QuickBar::commandOf(empty.get()), QString());
    }

    void aliasWordsAreOneWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("valid");
        QTest::newRow("word") << "gg" << true;
        QTest::newRow("chinese") << "回城" << true;
        QTest::newRow("empty") << "" << false;
        // Expansion compares only the first word of a line, so an alias containing a blank could
        // never match.
        QTest::newRow("two words") << "g g" << false;
        // A semicolon separates commands, so it cannot be part of a word.
        QTest::newRow("semicolon") << "g;g" << false;
        // A leading backslash marks a line to be sent as typed, so an alias starting with one
        // would never be expanded.
        QTest::newRow("backslash") << "\\g" << false;
    }
    void aliasWordsAreOneWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, valid);
        QCOMPARE(AliasTable::isValidWord(word), valid);
    }
};

QTEST_MAIN(TestCommandLists)
#include "tst_commandlists.moc"
