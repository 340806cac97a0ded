// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace ui;

namespace {

// Records every start of the given nodes, by kind, in the order they happen.
void logStarts(QStringList &log, const QList<Node *> &nodes)
{
    // The node is also the context of its connection, so the connection ends with the node. The
    // log is captured by reference and must still exist whenever one of the nodes starts.
    for (Node *node : nodes)
        QObject::connect(node, &Node::started, node, [&log, node] { log << node->kind(); });
}

// An entry like a list row: a label and a hidden bar.
Node *makeEntry()
{
    // Tests reach these children by position: child 0 is the label that labelOf() reads, child 1
    // the image that starts hidden.
    auto *entry = new Node(QStringLiteral("entry"));
    entry->addChild(new Label(QStringLiteral("default")));
    entry->addChild(new Image(1.0f, Visibility::Hidden));
    return entry;
}

// Gives null when the first child is not a label, which the check on rows about to be removed uses
// to notice an entry that is no longer whole.
Label *labelOf(Node *entry)
{
    return qobject_cast<Label *>(entry->child(0));
}

// A fatal model tester, plus spies on row insertions, removals and resets.
struct ModelWatch
{
    // The spies count from construction on, so a test builds the watch just before the changes it
    // wants to see.
    explicit ModelWatch(QAbstractItemModel *model)
        : inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , resets(model, &QAbstractItemModel::modelReset)
    {
        // The tester belongs to the model and goes on checking it for as long as the model lives.
        // In Fatal mode a broken model contract ends the run at the faulty signal rather than in a
        // later comparison.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     model);
    }
    // The row of every signal in the spy, in order; {-1} if one covered several rows.
    static QList<int> rows(const QSignalSpy &spy)
    {
        QList<int> result;
        for (const QList<QVariant> &args : spy) {
            // Arguments 1 and 2 of the row signals are the first and the last row. If they differ,
            // one signal covered several rows, and the {-1} cannot equal a list of real rows.
            if (args.at(1) != args.at(2))
                return {-1};
            result << args.at(1).toInt();
        }
        return result;
    }
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy resets;
};

// What the started handler of startedHandlerMayReshapeTree() does to the tree around it while that
// tree is still being started.
enum class Reshape { DestroySelf, DestroyParent, DestroySibling, AddChild, HideSelf, HideParent };

// How containerRemovesRowByRow() takes rows out. DestroyMiddle calls destroy() on row 2 and
// DeleteMiddle uses a plain delete on row 1, so both ways for a node to go are covered.
enum class Removal { First, FirstTwo, FirstBeyondCount, DestroyMiddle, DeleteMiddle, All };

using Make = std::function<Node *()>;

} // namespace

// The data tables store these types in QVariants, which needs them declared as metatypes.
Q_DECLARE_METATYPE(Reshape)
Q_DECLARE_METATYPE(Removal)
Q_DECLARE_METATYPE(Make)

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    // What the constructor says is how the node starts.
    void constructedNodesStartAsNamed_data()
    {
        // The column holds a factory instead of a node, so the node is made, owned and deleted
        // within the run of its own row.
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("on");
        QTest::newRow("node") << Make([] { return new Node(QStringLiteral("n")); }) << true << 0
                              << false;
        QTest::newRow("hidden node")
            << Make([] { return new Node(QStringLiteral("n"), Visibility::Hidden); }) << false << 0
            << false;
        // The caption is a child label, so captioned buttons and toggles expect one child and bare
        // buttons none.
        QTest::newRow("captioned button")
            << Make([] { return new Button(QStringLiteral("go")); }) << true << 1 << false;
        QTest::newRow("hidden captioned button")
            << Make([] { return new Button(QStringLiteral("go"), Visibility::Hidden); }) << false
            << 1 << false;
        QTest::newRow("bare button")
            << Make([] { return new Button(ButtonLabel::None); }) << true << 0 << false;
        QTest::newRow("hidden bare button")
            << Make([] { return new Button(ButtonLabel::None, Visibility::Hidden); }) << false << 0
            << false;
        QTest::newRow("toggle") << Make([] { return new Toggle(QStringLiteral("t")); }) << true << 1
                                << false;
        QTest::newRow("toggle on")
            << Make([] { return new Toggle(QStringLiteral("t"), ToggleState::On); }) << true << 1
            << true;
        QTest::newRow("hidden label")
            << Make([] { return new Label(QStringLiteral("l"), Visibility::Hidden); }) << false << 0
            << false;
    }
    void constructedNodesStartAsNamed()
    {
        QFETCH(Make, make);
        QFETCH(bool, shown);
        QFETCH(int, children);
        QFETCH(bool, on);
        std::unique_ptr<Node> node(make());
        QCOMPARE(node->shown(), shown);
        QCOMPARE(node->childCount(), children);
        if (auto *button = qobject_cast<Button *>(node.get())) {
            // The label and the child count must agree: a bare button has neither a label nor an
            // empty one standing in for it.
            QCOMPARE(button->label() != nullptr, children == 1);
            if (button->label())
                QCOMPARE(button->label()->text(), QStringLiteral("go"));
        }
        // The "on" column matters to toggles alone; the other rows carry false to fill it.
        if (auto *toggle = qobject_cast<Toggle *>(node.get()))
            QCOMPARE(toggle->isOn(), on);
    }

    // A handler that throws ends at the input event's entry: the caller (QML) sees nothing, the
    // handlers after it do not run, and the fault is logged.
    void throwingHandlerEndsAtTheInputEvent()
    {
        ui::Button button(QStringLiteral("b"));
        bool laterRan = false;
        // A button's own action runs before the added ones, so this throw is what keeps laterRan
        // false.
        button.setAction([] { throw std::runtime_error("boom"); });
        button.addAction([&laterRan] { laterRan = true; });
        QSignalSpy tapped(&button, &ui::Button::tapped);
        // Must be set up before the tap. It also makes the test fail if no warning comes that has
        // "tap" ahead of the exception's text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tap.*boom")));
        button.tap();
        QVERIFY(!laterRan);
        // The signal follows the actions, so a tap that ended in a throw does not send it.
        QCOMPARE(tapped.count(), 0);
    }

    // The slots from here on are defined after the class. Qt Test pairs them by name: a slot
    // ending in _data fills the table for the test without that ending, so both must be renamed
    // together.
    void startedOnceWhenActive_data();
    void startedOnceWhenActive();
    void addedUnderActiveParentStartsAtOnce();
    void startedHandlerSeesSettledChildren();
    void startedHandlerMayReshapeTree_data();
    void startedHandlerMayReshapeTree();
    void changeHandlersMayUndoTheChange_data();
    void changeHandlersMayUndoTheChange();
    void prototypeNeverStarts();

    void groupSwitchesOldOffFirst_data();
    void groupSwitchesOldOffFirst();
    void lonelyToggleFlips();
    void toggleOutlivesItsGroup();
    void switchOffHandlerMayDestroyThePage();

    void tapRunsOwnActionThenAdded();
    void actionDestroyingButtonStopsTheRest_data();
    void actionDestroyingButtonStopsTheRest();

    void childModelFollowsTree();
    void containerRemovesRowByRow_data();
    void containerRemovesRowByRow();
    void containerKeepsItsLimitAsARing_data();
    void containerKeepsItsLimitAsARing();
    void countIsAnnouncedOncePerBatch_data();
    void countIsAnnouncedOncePerBatch();
    void componentLookupFollowsChildren();
    void nodeReturnedToScriptStaysOwnedByTheScene();

    void popupPagesAreDistinctAndClose();
    void templateKeepsItsStateUntilChanged();

    void imageKeepsExactWidth_data();
    void imageKeepsExactWidth();
    void scrollBarClamps_data();
    void scrollBarClamps();
    void notifierShowsOneAtATimeAndLosesNone_data();
    void notifierShowsOneAtATimeAndLosesNone();
    void notifierTimesEachByItsLength();
};

void TestScene::startedOnceWhenActive_data()
{
    // A chain root -> mid -> leaf. Operations: "root" makes root the scene root, "show:x" and
    // "hide:x" toggle a node, "|" marks the log so that the moment of each start shows.
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("starts");

    // The hide and show of leaf happen before there is a scene root, so nothing may stand ahead of
    // the mark.
    QTest::newRow("nothing before scene root")
        << QStringList{} << QStringList{"hide:leaf", "show:leaf", "|", "root"}
        << QStringList{"|", "root", "mid", "leaf"};
    QTest::newRow("parent before children")
        << QStringList{} << QStringList{"root"} << QStringList{"root", "mid", "leaf"};
    QTest::newRow("hidden root waits")
        << QStringList{"root"} << QStringList{"root", "|", "show:root"}
        << QStringList{"|", "root", "mid", "leaf"};
    // The leaf is shown itself but has to wait for mid; showing mid then starts both, the parent
    // first.
    QTest::newRow("hidden middle holds back its child")
        << QStringList{"mid"} << QStringList{"root", "|", "show:mid"}
        << QStringList{"root", "|", "mid", "leaf"};
    QTest::newRow("hidden leaf under shown parent waits")
        << QStringList{"leaf"} << QStringList{"root", "|", "show:leaf"}
        << QStringList{"root", "mid", "|", "leaf"};
    QTest::newRow("leaf shown while parent hidden")
        << QStringList{"leaf"} << QStringList{"root", "hide:mid", "show:leaf", "|", "show:mid"}
        << QStringList{"root", "mid", "|", "leaf"};
    // An inner node and then the root are hidden and shown again after their start, and nothing
    // may follow the mark.
    QTest::newRow("no second start after hide and show")
        << QStringList{}
        << QStringList{"root", "|", "hide:mid", "show:mid", "hide:root", "show:root"}
        << QStringList{"root", "mid", "leaf", "|"};
}

void TestScene::startedOnceWhenActive()
{
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, ops);
    QFETCH(QStringList, starts);

    QHash<QString, Node *> byName;
    for (const QString name : {"root", "mid", "leaf"})
        byName.insert(
            name, new Node(name, hidden.contains(name) ? Visibility::Hidden : Visibility::Shown));
    // Owns the whole chain once the next line has run, since mid and leaf then hang below root.
    std::unique_ptr<Node> root(byName["root"]);
    // addChild() returns the child it was given, so this puts mid under root and leaf under mid.
    root->addChild(byName["mid"])->addChild(byName["leaf"]);

    QStringList log;
    // values() comes in hash order, which does no harm: the order of connecting does not decide
    // the order of starting.
    logStarts(log, byName.values());
    // For "leaf shown while parent hidden", "root" logs root and mid, "hide:mid" and "show:leaf"
    // log nothing, the mark is added, and "show:mid" logs leaf alone because mid has started
    // before. In "show:leaf" the part after the colon is the key into byName.
    for (const QString &op : ops) {
        if (op == "root")
            root->makeSceneRoot();
        else if (op == "|")
            log << op;
        else
            byName.value(op.section(':', 1))->setShown(op.startsWith("show:"));
    }
    QCOMPARE(log, starts);

    // Whatever the history, activity is exactly "every node up to the scene root shown".
    const bool rootMade = ops.contains("root");
    QCOMPARE(byName["leaf"]->activeInHierarchy(), rootMade && byName["root"]->shown() &&
                                                      byName["mid"]->shown() &&
                                                      byName["leaf"]->shown());
}

void TestScene::addedUnderActiveParentStartsAtOnce()
{
    Node root(QStringLiteral("root"));
    root.makeSceneRoot();

    // Built while detached, so none of its nodes has started by the time the log is connected to
    // them.
    auto *branch = new Node(QStringLiteral("branch"));
    branch->addChild(new Node(QStringLiteral("twig")));
    auto *hiddenTwig = branch->addChild(new Node(QStringLiteral("hidden"), Visibility::Hidden));
    QStringList log;
    logStarts(log, {branch, branch->child(0), hiddenTwig});

    // The starts happen inside addChild(), parent before child, and pass over the hidden twig.
    root.addChild(branch);
    QCOMPARE(log, (QStringList{"branch", "twig"}));
    QVERIFY(!hiddenTwig->hasStarted());
    // Its parent is active already, so this starts the twig alone and the other two do not start
    // again.
    hiddenTwig->show();
    QCOMPARE(log, (QStringList{"branch", "twig", "hidden"}));
}

void TestScene::startedHandlerSeesSettledChildren()
{
    // A component that collects the active toggles of its page when the page first starts.
    Node root(QStringLiteral("root"), Visibility::Hidden);
    // The root is hidden, so the page and its children stay inactive while the test puts them
    // together and connects the handler.
    root.makeSceneRoot();
    auto *page = root.addChild(new Node(QStringLiteral("page")));
    auto *shownChild = page->addChild(new Node(QStringLiteral("shown")));
    auto *hiddenChild = page->addChild(new Node(QStringLiteral("hidden"), Visibility::Hidden));
    QList<bool> seen;
    // The page starts before its children, yet the activity of both must be settled by then. The
    // flags are read inside the handler because reading them after show() would not prove that.
    connect(page, &Node::started, page, [&] {
        seen = {shownChild->activeInHierarchy(), hiddenChild->activeInHierarchy()};
    });
    root.show();
    QCOMPARE(seen, (QList<bool>{true, false}));
}

void TestScene::startedHandlerMayReshapeTree_data()
{
    QTest::addColumn<Reshape>("reshape");
    QTest::addColumn<bool>("parentAlive");
    QTest::addColumn<bool>("selfAlive");
    QTest::addColumn<bool>("siblingStarted");

    // The sibling comes after the node whose handler runs, so siblingStarted tells whether
    // starting went on to the rest of the parent's children.
    QTest::newRow("destroys itself") << Reshape::DestroySelf << true << false << true;
    // The parent takes both children with it, so the sibling is gone before its turn.
    QTest::newRow("destroys its parent") << Reshape::DestroyParent << false << false << false;
    QTest::newRow("destroys its sibling") << Reshape::DestroySibling << true << true << false;
    QTest::newRow("adds a child") << Reshape::AddChild << true << true << true;
    QTest::newRow("hides itself") << Reshape::HideSelf << true << true << true;
    // Nothing is destroyed here, but the sibling is no longer active when its turn comes.
    QTest::newRow("hides its parent") << Reshape::HideParent << true << true << false;
}

void TestScene::startedHandlerMayReshapeTree()
{
    QFETCH(Reshape, reshape);
    QFETCH(bool, parentAlive);
    QFETCH(bool, selfAlive);
    QFETCH(bool, siblingStarted);

    Node root(QStringLiteral("root"));
    // The guarded pointers turn null when a node is destroyed, which is how the checks at the end
    // tell the survivors.
    QPointer<Node> parent = root.addChild(new Node(QStringLiteral("parent")));
    QPointer<Node> self = parent->addChild(new Node(QStringLiteral("self")));
    QPointer<Node> sibling = parent->addChild(new Node(QStringLiteral("sibling")));
    QPointer<Node> added;
    bool siblingDidStart = false;
    connect(sibling, &Node::started, this, [&] { siblingDidStart = true; });
    // Runs while makeSceneRoot() is still starting the tree, so it changes or destroys the very
    // nodes that are being worked through.
    connect(self, &Node::started, this, [&] {
        switch (reshape) {
        case Reshape::DestroySelf:
            self->destroy();
            break;
        case Reshape::DestroyParent:
            parent->destroy();
            break;
        case Reshape::DestroySibling:
            sibling->destroy();
            break;
        case Reshape::AddChild:
            added = self->addChild(new Node(QStringLiteral("added")));
            break;
        case Reshape::HideSelf:
            self->hide();
            break;
        case Reshape::HideParent:
            parent->hide();
            break;
        }
    });

    root.makeSceneRoot();

    QCOMPARE(!parent.isNull(), parentAlive);
    QCOMPARE(!self.isNull(), selfAlive);
    QCOMPARE(siblingDidStart, siblingStarted);
    // Self is active when its handler runs, so a child added there has to start as well and not
    // wait for another activation.
    if (reshape == Reshape::AddChild) {
        QVERIFY(added);
        QVERIFY(added->hasStarted());
    }
    if (reshape == Reshape::HideSelf || reshape == Reshape::HideParent)
        QVERIFY(!self->activeInHierarchy());
    // The parent's list must match the survivors: 2 children when none was destroyed, 1 when self
    // or the sibling was.
    if (parent)
        QCOMPARE(parent->childCount(), int(!self.isNull()) + int(!sibling.isNull()));
}

void TestScene::changeHandlersMayUndoTheChange_data()
{
    QTest::addColumn<bool>("destroyOnShownChange");
    // In both rows the node is taken back after show() has begun but before it has started: hidden
    // from its activation signal, or destroyed from its shown signal.
    QTest::newRow("activation handler hides the node") << false;
    QTest::newRow("shown handler destroys the node") << true;
}

void TestScene::changeHandlersMayUndoTheChange()
{
    QFETCH(bool, destroyOnShownChange);

    Node root(QStringLiteral("root"));
    root.makeSceneRoot();
    QPointer<Node> node = root.addChild(new Node(QStringLiteral("node"), Visibility::Hidden));
    QSignalSpy started(node.data(), &Node::started);
    // Kept for the disconnect further down. With the handler still in place the second show()
    // would be undone just like the first, and the node would not start.
    const QMetaObject::Connection undo =
        destroyOnShownChange ? connect(node, &Node::shownChanged, this, [&] { node->destroy(); })
                             : connect(node, &Node::activeInHierarchyChanged, this, [&] {
                                   // The signal also comes on deactivation, which the hide() below
                                   // causes, so the handler acts only on the way in.
                                   if (node->activeInHierarchy())
                                       node->hide();
                               });

    node->show();
    // No start may follow a change that a handler has already undone, even though the show() that
    // began it is still running.
    QCOMPARE(started.count(), 0);
    QCOMPARE(node.isNull(), destroyOnShownChange);
    if (node) {
        // Not having started yet, it starts on the next real activation.
        QVERIFY(!node->activeInHierarchy());
        disconnect(undo);
        node->show();
        QCOMPARE(started.count(), 1);
    } else {
        // A destroyed node has to leave its parent's list as well.
        QCOMPARE(root.childCount(), 0);
    }
}

void TestScene::prototypeNeverStarts()
{
    Container list;
    list.makeSceneRoot();
    // Its parent is an active scene root, so a prototype that counted as part of the scene would
    // start here. Declared after the list, the template is destroyed first, and the list does not
    // try to delete an object on the stack.
    Template entries(makeEntry, &list);
    Node *prototype = entries.prototype();
    QSignalSpy prototypeStarted(prototype, &Node::started);
    prototype->show();
    labelOf(prototype)->show();

    // The entry made from this prototype starts at once together with its label, so the setting is
    // one where nodes do start. The prototype must stay inactive all the same, although it and its
    // label have been shown.
    Node *entry = list.create(&entries);
    QVERIFY(entry->hasStarted());
    QVERIFY(labelOf(entry)->hasStarted());
    QVERIFY(!prototype->activeInHierarchy());
    QVERIFY(!prototype->hasStarted());
    QVERIFY(!labelOf(prototype)->hasStarted());
    QCOMPARE(prototypeStarted.count(), 0);
}

void TestScene::groupSwitchesOldOffFirst_data()
{
    QTest::addColumn<bool>("byTap");
    // A tap and a call from code have to give the same order of signals, so both rows run the same
    // checks.
    QTest::newRow("tap") << true;
    QTest::newRow("set") << false;
}

void TestScene::groupSwitchesOldOffFirst()
{
    QFETCH(bool, byTap);

    Node page;
    // Declared after the page and parented to it, so it is destroyed first and the page has no
    // stack object left to delete.
    ToggleGroup group(&page);
    auto *first = page.addChild(new Toggle(QStringLiteral("first")));
    auto *second = page.addChild(new Toggle(QStringLiteral("second")));
    auto *third = page.addChild(new Toggle(QStringLiteral("third")));
    // Join out of construction order: the group lists by joining.
    for (Toggle *t : {second, first, third})
        t->setGroup(&group);
    QCOMPARE(group.toggles(), (QList<Toggle *>{second, first, third}));

    QStringList log;
    for (Toggle *t : {first, second, third}) {
        // A "!" is added when the group's current toggle is not what the handler should find: the
        // toggle itself on switching on, null on switching off. The expected logs contain no "!",
        // so comparing them checks this as well.
        connect(t, &Toggle::toggled, this, [&log, t](bool on) {
            // The handler sees the group already consistent with the value it receives.
            log << t->label()->text() + (on ? ":on" : ":off") +
                       (t->group()->current() == (on ? t : nullptr) ? "" : "!");
        });
    }
    const auto switchOn = [byTap](Toggle *t) { byTap ? t->tap() : t->setIsOn(true); };

    switchOn(first);
    QCOMPARE(log, QStringList{"first:on"});
    log.clear();
    // Here first goes off while the group has no current toggle, and then third goes on as the
    // current one.
    switchOn(third);
    QCOMPARE(log, (QStringList{"first:off", "third:on"}));
    QVERIFY(!first->isOn());
    QCOMPARE(group.current(), third);

    log.clear();
    // Inside a group a tap on the toggle that is on changes nothing and sends no signal; otherwise
    // the group could be left with none on.
    third->tap();
    QVERIFY(log.isEmpty());
    QVERIFY(third->isOn());
}

void TestScene::lonelyToggleFlips()
{
    Toggle toggle;
    QSignalSpy toggled(&toggle, &Toggle::toggled);
    // Without a group a tap inverts the state, so two taps go from off to on and back, with one
    // signal for each.
    toggle.tap();
    toggle.tap();
    QVERIFY(!toggle.isOn());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void TestScene::toggleOutlivesItsGroup()
{
    Toggle toggle;
    {
        // Destroyed at the end of this block while the toggle is still a member and switched on.
        ToggleGroup group;
        toggle.setGroup(&group);
        toggle.setIsOn(true);
    }
    QCOMPARE(toggle.group(), nullptr);
    // Switched off by a call and on again by a tap, the toggle must behave like one that has not
    // been in a group.
    toggle.setIsOn(false);
    toggle.tap();
    QVERIFY(toggle.isOn());
}

void TestScene::switchOffHandlerMayDestroyThePage()
{
    Node scene;
    QPointer<Node> page = scene.addChild(new Node(QStringLiteral("page")));
    // Belongs to the page, so destroying the page also destroys the group in the middle of its own
    // switch.
    auto *group = new ToggleGroup(page);
    // Joins the group already on, which makes it the toggle to be switched off when newTab is
    // tapped.
    auto *oldTab = page->addChild(new Toggle(QStringLiteral("old"), ToggleState::On));
    QPointer<Toggle> newTab = page->addChild(new Toggle(QStringLiteral("new")));
    oldTab->setGroup(group);
    newTab->setGroup(group);
    // Called from within newTab's tap, because the old toggle goes off first. The page goes with
    // both tabs and the group before the tap has returned, so whatever is still running must not
    // touch them afterwards.
    connect(oldTab, &Toggle::toggled, this, [&](bool on) {
        if (!on)
            page->destroy();
    });

    newTab->tap();
    QVERIFY(page.isNull());
    QVERIFY(newTab.isNull());
    QCOMPARE(scene.childCount(), 0);
}

void TestScene::tapRunsOwnActionThenAdded()
{
    Button button(QStringLiteral("go"));
    QStringList log;
    QSignalSpy tapped(&button, &Button::tapped);
    // Added before the own action is set, to show that the own one still comes first and that
    // setting it does not drop those already added.
    button.addAction([&] { log << "first added"; });
    button.setAction([&] { log << "own"; });
    button.addAction([&] { log << "second added"; });

    button.tap();
    QCOMPARE(log, (QStringList{"own", "first added", "second added"}));
    QCOMPARE(tapped.count(), 1);
    QCOMPARE(button.label()->text(), QStringLiteral("go"));
}

void TestScene::actionDestroyingButtonStopsTheRest_data()
{
    QTest::addColumn<int>("destroyingAction"); // 0 = own, then the added ones
    QTest::addColumn<QStringList>("ran");

    // The "ran" column lists the actions up to and including the one that destroys the button;
    // those after it must not run.
    QTest::newRow("own") << 0 << QStringList{"0"};
    QTest::newRow("first added") << 1 << QStringList{"0", "1"};
    QTest::newRow("last added") << 2 << QStringList{"0", "1", "2"};
}

void TestScene::actionDestroyingButtonStopsTheRest()
{
    QFETCH(int, destroyingAction);
    QFETCH(QStringList, ran);

    Node page;
    QPointer<Button> button = page.addChild(new Button(QStringLiteral("close")));
    QSignalSpy tapped(button.data(), &Button::tapped);
    QStringList log;
    // Makes one action for each position. The returned lambda outlives this call, so i is captured
    // by value, while the locals of the test are captured by reference.
    const auto action = [&](int i) {
        return [&log, &button, i, destroyingAction] {
            log << QString::number(i);
            if (i == destroyingAction)
                button->destroy();
        };
    };
    button->setAction(action(0));
    button->addAction(action(1));
    button->addAction(action(2));

    button->tap();
    QCOMPARE(log, ran);
    QVERIFY(button.isNull());
    QCOMPARE(page.childCount(), 0);
    // Holds even when the last action destroyed the button: all the actions have run, but there is
    // no button left to send the signal.
    QCOMPARE(tapped.count(), 0);
}

void TestScene::childModelFollowsTree()
{
    Node left;
    Node right;
    ChildModel *leftModel = left.childModel();
    ChildModel *rightModel = right.childModel();
    // A second request gives the same model, so the views and spies of one node share it.
    QCOMPARE(left.childModel(), leftModel);
    ModelWatch leftWatch(leftModel);
    ModelWatch rightWatch(rightModel);
    QSignalSpy leftCount(leftModel, &ChildModel::countChanged);

    auto *a = left.addChild(new Label(QStringLiteral("a")));
    auto *b = left.addChild(new Label(QStringLiteral("b")));
    // Two appends give two separate insertions, at row 0 and then at row 1.
    QCOMPARE(ModelWatch::rows(leftWatch.inserted), (QList<int>{0, 1}));
    QCOMPARE(leftModel->rowCount(), 2);
    QCOMPARE(leftCount.count(), 2);

    const QHash<int, QByteArray> roles = leftModel->roleNames();
    // Looked up by name, as a QML delegate would do it; -1 shows that the name is missing.
    const int entryRole = roles.key("entry", -1);
    QVERIFY(entryRole >= 0);
    QCOMPARE(leftModel->index(1).data(entryRole).value<Node *>(), b);
    QCOMPARE(leftModel->index(1).data(roles.key("kind")).toString(), QStringLiteral("label"));

    // Moving a node to another parent is a removal there and an insertion here.
    right.addChild(a);
    QCOMPARE(ModelWatch::rows(leftWatch.removed), QList<int>{0});
    QCOMPARE(ModelWatch::rows(rightWatch.inserted), QList<int>{0});
    QCOMPARE(a->sceneParent(), &right);
    // With a gone, b has moved up from row 1 to row 0.
    QCOMPARE(leftModel->index(0).data(entryRole).value<Node *>(), b);
    QCOMPARE(leftWatch.resets.count() + rightWatch.resets.count(), 0);
}

void TestScene::containerRemovesRowByRow_data()
{
    QTest::addColumn<Removal>("removal");
    QTest::addColumn<QList<int>>("removedRows");
    QTest::addColumn<QStringList>("removedTexts");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("first") << Removal::First << QList<int>{0} << QStringList{"0"}
                           << QStringList{"1", "2", "3"};
    // After the first removal the next entry moves up to row 0, so the rows are 0 and 0 and not 0
    // and 1.
    QTest::newRow("first two") << Removal::FirstTwo << QList<int>{0, 0} << QStringList{"0", "1"}
                               << QStringList{"2", "3"};
    QTest::newRow("first beyond count") << Removal::FirstBeyondCount << QList<int>{0, 0, 0, 0}
                                        << QStringList{"0", "1", "2", "3"} << QStringList{};
    QTest::newRow("destroy middle") << Removal::DestroyMiddle << QList<int>{2} << QStringList{"2"}
                                    << QStringList{"0", "1", "3"};
    QTest::newRow("delete middle")
        << Removal::DeleteMiddle << QList<int>{1} << QStringList{"1"} << QStringList{"0", "2", "3"};
    QTest::newRow("all") << Removal::All << QList<int>{0, 0, 0, 0}
                         << QStringList{"0", "1", "2", "3"} << QStringList{};
}

void TestScene::containerRemovesRowByRow()
{
    QFETCH(Removal, removal);
    QFETCH(QList<int>, removedRows);
    QFETCH(QStringList, removedTexts);
    QFETCH(QStringList, left);

    Container container;
    Container *list = &container;
    Template entries(makeEntry, nullptr);
    ModelWatch watch(list->childModel());
    // Each text equals the row the entry starts in, so the expected lists can name entries by
    // number even after rows have moved.
    for (int i = 0; i < 4; ++i)
        labelOf(list->create(&entries))->setText(QString::number(i));
    QCOMPARE(ModelWatch::rows(watch.inserted), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(list->childCount(), 4);
    // A view may still read a row that is about to go: it must be the whole entry.
    QStringList goingTexts;
    // Sent while the row is still in the model. A "?" in the list would stand for an entry that
    // has already lost its label.
    connect(list->childModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&](const QModelIndex &, int first) {
                auto *entry =
                    list->childModel()->index(first).data(ChildModel::EntryRole).value<Node *>();
                goingTexts << (entry && labelOf(entry) ? labelOf(entry)->text() : "?");
            });

    switch (removal) {
    case Removal::First:
        list->destroyFirst(1);
        break;
    case Removal::FirstTwo:
        list->destroyFirst(2);
        break;
    case Removal::FirstBeyondCount:
        // Asks for more than the four entries there are; the removal must stop when the list is
        // empty.
        list->destroyFirst(9);
        break;
    case Removal::DestroyMiddle:
        list->child(2)->destroy();
        break;
    case Removal::DeleteMiddle:
        // Bypasses destroy(), so the removal is announced by the deletion itself, and even then
        // the listener above must be able to read the entry's label.
        delete list->child(1);
        break;
    case Removal::All:
        list->destroyChildren();
        break;
    }

    QCOMPARE(ModelWatch::rows(watch.removed), removedRows);
    QCOMPARE(goingTexts, removedTexts);
    QCOMPARE(watch.resets.count(), 0);
    QStringList texts;
    for (int row = 0; row < list->childModel()->rowCount(); ++row) {
        auto *entry = list->childModel()->index(row).data(ChildModel::EntryRole).value<Node *>();
        // The model and the tree have to agree row by row, not just in their number of rows.
        QCOMPARE(entry, list->child(row));
        texts << labelOf(entry)->text();
    }
    QCOMPARE(texts, left);
}

void TestScene::containerKeepsItsLimitAsARing_data()
{
    // Three entries "0", "1", "2"; the oldest made as "oldest" says. A new entry within the
    // limit: the oldest of the same template and shape comes back as it, the rest are destroyed.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("oldest");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("reused"); // the old entry that is now the newest; -1 a new node
    QTest::addColumn<int>("deleted");

    // Three entries plus one fit within 4, so nothing leaves, and a fresh node shows the
    // template's "default" text.
    QTest::newRow("below the limit a new one")
        << 4 << "same" << QStringList{"0", "1", "2", "default"} << -1 << 0;
    QTest::newRow("at the limit the oldest comes back")
        << 3 << "same" << QStringList{"1", "2", "default"} << 0 << 0;
    // Two entries have to leave to make room for the new one: "0" is destroyed, then "1" is taken
    // from the front and comes back at the end. That leaves "2" followed by "default".
    QTest::newRow("over the limit the extra go")
        << 2 << "same" << QStringList{"2", "default"} << 1 << 1;
    // Both templates use the same factory, so the entries look alike; the template they came from
    // is what rules out the reuse.
    QTest::newRow("another template's entry goes")
        << 3 << "other" << QStringList{"1", "2", "default"} << -1 << 1;
    // The entry comes from the right template, but its extra label gives it three children instead
    // of two, so it cannot pass for a new one.
    QTest::newRow("an entry that grew goes")
        << 3 << "grown" << QStringList{"1", "2", "default"} << -1 << 1;
}

void TestScene::containerKeepsItsLimitAsARing()
{
    QFETCH(int, limit);
    QFETCH(QString, oldest);
    QFETCH(QStringList, texts);
    QFETCH(int, reused);
    QFETCH(int, deleted);

    Container list;
    Template entries(makeEntry, nullptr);
    Template others(makeEntry, nullptr);
    labelOf(list.create(oldest == QLatin1String("other") ? &others : &entries))->setText("0");
    if (oldest == QLatin1String("grown"))
        list.child(0)->addChild(new Label);
    labelOf(list.create(&entries))->setText("1");
    labelOf(list.create(&entries))->setText("2");
    // Guarded pointers, so that destroyed entries read as null and can be counted, while the
    // survivors can be compared with the entry that was made.
    QList<QPointer<Node>> before;
    for (Node *entry : list.sceneChildren()) {
        entry->child(1)->show(); // state the template's entries start without
        before << entry;
    }
    // Built after the first three entries are in, so its spies see nothing but the work of
    // createWithin().
    ModelWatch watch(list.childModel());

    Node *made = list.createWithin(&entries, limit);

    // The entry is the last child in all cases, also when an old node was taken from the front.
    QCOMPARE(made, list.child(list.childCount() - 1));
    QCOMPARE(made->origin(), &entries);
    // Counts the old entries that were really destroyed; a reused one is still alive and so is not
    // among them.
    QCOMPARE(int(std::count(before.cbegin(), before.cend(), nullptr)), deleted);
    if (reused >= 0)
        QCOMPARE(made, before.at(reused).data());
    else
        QVERIFY(!before.contains(made));
    // The newest reads as a new entry does, however it was made.
    QCOMPARE(made->childCount(), 2);
    // The loop above showed this image on the old entries, so a reused one passes only if it was
    // put back to the template's state. The "default" text in the expected list checks the same
    // for the label.
    QVERIFY(!made->child(1)->shown());
    QVERIFY(made->activeInHierarchy() == list.activeInHierarchy());
    QStringList now;
    for (Node *entry : list.sceneChildren())
        now << labelOf(entry)->text();
    QCOMPARE(now, texts);
    // Views see the oldest rows go one by one and the newest come at the end, as before.
    const QList<int> firstRows(4 - texts.size(), 0);
    // Three old entries and the new one make four, and what is missing from the texts left from
    // row 0. With limit 2 there are two texts, hence removals at rows 0 and 0 and an insertion at
    // row 1.
    QCOMPARE(ModelWatch::rows(watch.removed), firstRows);
    QCOMPARE(ModelWatch::rows(watch.inserted), QList<int>{int(texts.size()) - 1});
    QCOMPARE(watch.resets.count(), 0);
}

void TestScene::countIsAnnouncedOncePerBatch_data()
{
    // Steps on a container that starts with two entries: "+" creates one, "-" removes the first,
    // "clear" removes all; the batch then announces the count once if it ended elsewhere.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("count");
    // Two entries and three more make 5, announced once instead of three times.
    QTest::newRow("many appends") << QStringList{"+", "+", "+"} << 1 << 5;
    // The count goes from 2 to 0 and up to 3; the empty state in between is not announced.
    QTest::newRow("clear and refill") << QStringList{"clear", "+", "+", "+"} << 1 << 3;
    // One removed and one added bring the count back to 2, so there is nothing to announce
    // although the rows changed.
    QTest::newRow("back where it began") << QStringList{"-", "+"} << 0 << 2;
    QTest::newRow("nothing") << QStringList{} << 0 << 2;
}

void TestScene::countIsAnnouncedOncePerBatch()
{
    QFETCH(QStringList, steps);
    QFETCH(int, announced);
    QFETCH(int, count);
    Container list;
    Template entries(makeEntry, nullptr);
    list.create(&entries);
    list.create(&entries);
    ModelWatch watch(list.childModel());
    QSignalSpy counted(list.childModel(), &ChildModel::countChanged);
    // Read inside the handler, since a view asks for the count when the signal comes and must get
    // the final value.
    int seen = -1;
    connect(list.childModel(), &ChildModel::countChanged, this,
            [&] { seen = list.childModel()->count(); });
    {
        const ChildModel::CountBatch outer;
        const ChildModel::CountBatch inner; // nested batches announce with the outermost
        for (const QString &step : steps) {
            if (step == QLatin1String("+"))
                list.create(&entries);
            else if (step == QLatin1String("-"))
                list.destroyFirst(1);
            else
                list.destroyChildren();
        }
        // Both batches are still open here, so nothing may have been announced yet.
        QCOMPARE(counted.count(), 0);
    }
    QCOMPARE(counted.count(), announced);
    QCOMPARE(list.childCount(), count);
    if (announced)
        QCOMPARE(seen, count);

    // Outside a batch a removal of many still changes the count once.
    counted.clear();
    list.destroyChildren();
    // The entries leave one row at a time, yet the count is announced once, after the last of
    // them.
    QCOMPARE(counted.count(), count > 0 ? 1 : 0);
    QCOMPARE(watch.resets.count(), 0);
}

void TestScene::componentLookupFollowsChildren()
{
    Node page;
    // This first lookup finds nothing, and that answer must not stick: the lookups below have to
    // follow components that are added, deleted or moved away.
    QCOMPARE(page.component<Template>(), nullptr);
    auto *first = new Template(makeEntry, &page);
    QCOMPARE(page.component<Template>(), first);
    // A child node is no component, and adding one leaves the lookup right.
    page.addChild(new Label);
    QCOMPARE(page.component<Template>(), first);
    delete first;
    QCOMPARE(page.component<Template>(), nullptr);
    auto *second = new Template(makeEntry, &page);
    QCOMPARE(page.component<Template>(), second);
    // Without its parent it is no longer a component of the page, though it still exists. Nothing
    // else owns it now, so the test deletes it at the end.
    second->setParent(nullptr);
    QCOMPARE(page.component<Template>(), nullptr);
    delete second;
}

// A method's QObject result becomes the script's to collect unless its owner was set; nodes
// are marked where child() hands them out, not when they are made.
void TestScene::nodeReturnedToScriptStaysOwnedByTheScene()
{
    Node root;
    // The root is on the stack. Without this the engine would take ownership of the parentless
    // object it wraps and might try to delete it.
    QJSEngine::setObjectOwnership(&root, QJSEngine::CppOwnership);
    Node *leaf = root.addChild(new Node(QStringLiteral("leaf")));
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("root"), engine.newQObject(&root));
    const QJSValue got = engine.evaluate(QStringLiteral("root.child(0)"));
    QCOMPARE(got.toQObject(), leaf);
    QCOMPARE(QJSEngine::objectOwnership(leaf), QJSEngine::CppOwnership);
    // Asking past the last child reads as null in script and does not throw.
    QVERIFY(engine.evaluate(QStringLiteral("root.child(1)")).isNull());
}

void TestScene::popupPagesAreDistinctAndClose()
{
    Node scene;
    scene.makeSceneRoot();
    auto *layer = scene.addChild(new PopupLayer);
    // Parented to the scene but declared after it, so it is destroyed first.
    Template dialog(makeEntry, &scene);
    ModelWatch watch(layer->childModel());

    // One template opened twice has to give two separate pages, the later one on top.
    QPointer<Node> first = layer->open(&dialog);
    QPointer<Node> second = layer->open(&dialog);
    QVERIFY(first && second);
    QVERIFY(first != second);
    QCOMPARE(layer->sceneChildren(), (QList<Node *>{first, second}));
    QCOMPARE(layer->top(), second.data());
    QVERIFY(second->hasStarted());

    // Closes the lower page, so the upper one moves up a row and is still the top.
    layer->close(first);
    QVERIFY(first.isNull());
    QCOMPARE(layer->sceneChildren(), QList<Node *>{second});
    QCOMPARE(layer->top(), second.data());

    // Closing what the layer does not hold changes nothing.
    auto *elsewhere = scene.addChild(new Node(QStringLiteral("elsewhere")));
    layer->close(elsewhere);
    // This pointer has been null since its page closed, so closing a page twice comes to the same
    // as closing null.
    layer->close(first);
    layer->close(nullptr);
    QCOMPARE(elsewhere->sceneParent(), &scene);
    QCOMPARE(layer->sceneChildren(), QList<Node *>{second});

    // A page that closes itself reads as gone too.
    second->destroy();
    QVERIFY(second.isNull());
    QCOMPARE(layer->childCount(), 0);
    QCOMPARE(layer->top(), nullptr);
    // The first page left from row 0, and the second had moved up to row 0 by the time it closed.
    QCOMPARE(ModelWatch::rows(watch.removed), (QList<int>{0, 0}));
}

void TestScene::templateKeepsItsStateUntilChanged()
{
    // The checks below use the child numbers: 0 label, 1 image, 2 input field, 3 dropdown, 4
    // scroll bar, 5 toggle. A new child belongs at the end, or the numbers have to follow.
    const auto factory = [] {
        auto *form = new Node(QStringLiteral("form"));
        form->addChild(new Label);
        form->addChild(new Image(0.5f, Visibility::Hidden));
        form->addChild(new InputField);
        form->addChild(new Dropdown({"a", "b", "c"}));
        form->addChild(new ScrollBar);
        form->addChild(new Toggle);
        return form;
    };
    Template forms(factory, nullptr);
    // Made before the prototype changes, so it has to keep the state the factory gave it.
    std::unique_ptr<Node> before(forms.instantiate());

    // Changes a property of each kind of node and the visibility of two, one shown and one hidden,
    // so that a property missed when instantiating shows up below.
    Node *proto = forms.prototype();
    qobject_cast<Label *>(proto->child(0))->setText(QStringLiteral("你已被击败"));
    qobject_cast<Image *>(proto->child(1))->setWidth(-0.25f);
    proto->child(1)->show();
    qobject_cast<InputField *>(proto->child(2))->setText(QStringLiteral("typed"));
    qobject_cast<Dropdown *>(proto->child(3))->setCurrentIndex(2);
    qobject_cast<ScrollBar *>(proto->child(4))->setValue(0.75);
    qobject_cast<Toggle *>(proto->child(5))->setIsOn(true);
    proto->child(5)->hide();

    std::unique_ptr<Node> after(forms.instantiate());
    QCOMPARE(qobject_cast<Label *>(after->child(0))->text(), QStringLiteral("你已被击败"));
    QCOMPARE(qobject_cast<Image *>(after->child(1))->width(), -0.25f);
    QVERIFY(after->child(1)->shown());
    QCOMPARE(qobject_cast<InputField *>(after->child(2))->text(), QStringLiteral("typed"));
    QCOMPARE(qobject_cast<Dropdown *>(after->child(3))->currentIndex(), 2);
    QCOMPARE(qobject_cast<ScrollBar *>(after->child(4))->value(), 0.75);
    QVERIFY(qobject_cast<Toggle *>(after->child(5))->isOn());
    QVERIFY(!after->child(5)->shown());

    // Earlier instances keep their own state; instances never write back into the template.
    QCOMPARE(qobject_cast<Label *>(before->child(0))->text(), QString());
    QVERIFY(!before->child(1)->shown());
    // The instance and the prototype get different texts. The next instance must take the
    // prototype's "next", and this one must keep its own.
    qobject_cast<Label *>(after->child(0))->setText(QStringLiteral("instance only"));
    qobject_cast<Label *>(proto->child(0))->setText(QStringLiteral("next"));
    std::unique_ptr<Node> latest(forms.instantiate());
    QCOMPARE(qobject_cast<Label *>(latest->child(0))->text(), QStringLiteral("next"));
    QCOMPARE(qobject_cast<Label *>(after->child(0))->text(), QStringLiteral("instance only"));
}

void TestScene::imageKeepsExactWidth_data()
{
    QTest::addColumn<float>("width");
    // Widths outside 0 to 1 are kept as they are, unlike the values of a scroll bar, which are
    // clamped.
    QTest::newRow("negative") << -0.375f;
    QTest::newRow("far negative") << -12.5f;
    QTest::newRow("empty") << 0.0f;
    // Like 1.7 below, 0.3 has no exact binary form, so rounding on the way in or out would show in
    // the bits.
    QTest::newRow("partial") << 0.3f;
    QTest::newRow("full") << 1.0f;
    QTest::newRow("over-full") << 1.7f;
}

void TestScene::imageKeepsExactWidth()
{
    QFETCH(float, width);
    // Starts at 0.5, a width that no row uses, so the first call is a real change in every row.
    // The second sets the same width and must stay silent, which gives one signal in all.
    Image bar(0.5f);
    QSignalSpy changed(&bar, &Image::widthChanged);
    bar.setWidth(width);
    bar.setWidth(width);
    // Bit for bit: QCOMPARE on floats would forgive small differences.
    QCOMPARE(std::bit_cast<quint32>(bar.width()), std::bit_cast<quint32>(width));
    QCOMPARE(changed.count(), 1);
}

void TestScene::scrollBarClamps_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("below") << -0.5 << 0.0;
    QTest::newRow("newest end") << 0.0 << 0.0;
    QTest::newRow("inside") << 0.25 << 0.25;
    QTest::newRow("oldest end") << 1.0 << 1.0;
    QTest::newRow("above") << 3.0 << 1.0;
    QTest::newRow("minus infinity") << -inf << 0.0;
    QTest::newRow("infinity") << inf << 1.0;
    // NaN is neither below 0 nor above 1, so plain comparisons would let it through; the bar has
    // to end at 0.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestScene::scrollBarClamps()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    // Starts at 0.5, which no row expects as its result, so the first call changes the value
    // exactly once.
    ScrollBar bar(0.5);
    QSignalSpy changed(&bar, &ScrollBar::valueChanged);
    bar.setValue(value);
    QCOMPARE(bar.value(), expected);
    QCOMPARE(changed.count(), 1);
    // Setting it again is no change: views that follow the bar have nothing to move.
    bar.setValue(value);
    // The new value has to be compared after clamping. In the row "above" the bar holds 1.0 and is
    // given 3.0 again, which differs from 1.0 until it is clamped; NaN would differ even from
    // itself.
    QCOMPARE(bar.value(), expected);
    QCOMPARE(changed.count(), 1);
}

void TestScene::notifierShowsOneAtATimeAndLosesNone_data()
{
    QTest::addColumn<QStringList>("texts"); // launched at once, all titled "通知"
    QTest::addColumn<QStringList>("shown"); // in the order they come on screen
    QTest::newRow("one") << QStringList{"甲"} << QStringList{"甲"};
    QTest::newRow("three in order")
        << QStringList{"甲", "乙", "丙"} << QStringList{"甲", "乙", "丙"};
    // The second 甲 arrives while the first is on screen, so it is not queued, and three launches
    // show two notifications.
    QTest::newRow("a repeat of the one shown")
        << QStringList{"甲", "甲", "乙"} << QStringList{"甲", "乙"};
    // Here the repeat matches one that is still waiting; it keeps its place and is not queued
    // again at the end.
    QTest::newRow("a repeat of one waiting")
        << QStringList{"甲", "乙", "丙", "乙"} << QStringList{"甲", "乙", "丙"};
    const QStringList ten{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    QTest::newRow("ten") << ten << ten;
}

void TestScene::notifierShowsOneAtATimeAndLosesNone()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    Notifier notifier;
    // The numbers are the shortest time, the time for each character and the longest time, in
    // milliseconds. With 40 at both ends the length of the text makes no difference and the test
    // stays quick.
    notifier.setTiming({40, 0, 40});
    ModelWatch watch(&notifier);
    QStringList seen;
    // The signal also comes when the last notification leaves, so the text is noted only while one
    // is showing. The row count is checked on each change, to catch two on screen between one and
    // the next.
    QObject::connect(&notifier, &Notifier::currentChanged, &notifier, [&] {
        QVERIFY(notifier.rowCount() <= 1);
        if (notifier.showing())
            seen << notifier.text();
    });
    for (const QString &text : texts)
        notifier.launch(QStringLiteral("通知"), text);
    // The record keeps repeats, while the queue does not. For 甲, 乙, 丙, 乙 it holds 4, with one on
    // screen and 2 waiting.
    QCOMPARE(notifier.launched().size(), texts.size());
    QCOMPARE(notifier.rowCount(), 1);
    QCOMPARE(notifier.index(0).data(notifier.roleNames().key("text")).toString(), texts.first());
    QCOMPARE(notifier.waiting(), int(shown.size()) - 1);

    QTRY_VERIFY(!notifier.showing());
    QCOMPARE(seen, shown);
    QCOMPARE(notifier.waiting(), 0);
    QCOMPARE(watch.resets.count(), 0);
    // One insertion for each notification shown; a repeat adds no row.
    QCOMPARE(watch.inserted.count(), shown.size());

    // Dismissing takes the one shown off at once and brings the next; other rows do nothing.
    notifier.setTiming({60000, 0, 60000});
    notifier.launch(QStringLiteral("通知"), QStringLiteral("一"));
    notifier.launch(QStringLiteral("通知"), QStringLiteral("二"));
    // Row 0 is the one row there is, so -1 and 1 are out of range and must leave 一 in place even
    // though 二 is waiting.
    notifier.dismiss(-1);
    notifier.dismiss(1);
    QCOMPARE(notifier.text(), QStringLiteral("一"));
    notifier.dismiss(0);
    QCOMPARE(notifier.text(), QStringLiteral("二"));
    notifier.dismiss(0);
    QVERIFY(!notifier.showing());
    // Dismissing takes a notification off the screen but not out of the record.
    QCOMPARE(notifier.launched().size(), texts.size() + 2);
}

void TestScene::notifierTimesEachByItsLength()
{
    Notifier notifier;
    notifier.setTiming({2000, 100, 5000});
    // The shortest time plus 100 ms for each character of title and text, up to the longest. No
    // characters give 2000; 2 and 4 characters give 2000 + 600 = 2600; 500 would give 52000 and
    // are held to 5000.
    QCOMPARE(notifier.durationMs({QString(), QString()}), 2000);
    QCOMPARE(notifier.durationMs({QStringLiteral("通知"), QStringLiteral("登录失败")}), 2600);
    QCOMPARE(notifier.durationMs({QString(), QString(500, QLatin1Char('x'))}), 5000);

    // A repeat of the one on screen keeps it there for a full time from the repeat.
    notifier.setTiming({300, 0, 300});
    QElapsedTimer clock;
    clock.start();
    notifier.launch(QStringLiteral("通知"), QStringLiteral("甲"));
    // The repeat then comes about 200 ms into a display of 300 ms, so the notification should
    // leave at about 500 ms and not at 300. The check for 480 leaves a little room for timers that
    // fire early.
    QTest::qWait(200);
    notifier.launch(QStringLiteral("通知"), QStringLiteral("甲"));
    QTRY_VERIFY(!notifier.showing());
    QVERIFY(clock.elapsed() >= 480);
    QCOMPARE(notifier.launched().size(), 2);

    // The same text under another title is another notification.
    notifier.launch(QStringLiteral("通知"), QStringLiteral("甲"));
    // The titles differ by one character, so this one waits behind the first instead of renewing
    // it.
    notifier.launch(QStringLiteral("通知："), QStringLiteral("甲"));
    QCOMPARE(notifier.waiting(), 1);
}

// Runs on a QCoreApplication, so the scene nodes have to work without a window system; the timers
// of the notifier need just its event loop.
QTEST_GUILESS_MAIN(TestScene)
#include "tst_scene.moc"
