// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/CharacterCreation.h"
#include "account/CreationScene.h"
#include "core/ClientRoot.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/SelectionSlider.h"
#include "ui/Toggle.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the client's character creation interface without a window and checks the frame that the
// create button sends. CreationRig brings the client to that interface, taps toggles by caption,
// sets the sliders and collects the frames that follow; its start() must succeed before the other
// helpers are used. frame() builds the expected text, and the mail address here is the link
// between the two: the rig puts it into the deployment and frame() expects it back. Other tests
// call the toggle handlers directly or watch the panels, points and popup pages.
const QString mail = QStringLiteral("players@jianghu.test");

// The client on its creation interface, as after a "202".
struct CreationRig
{
    ClientFixture f;

    // The address is in place before start(), so the client never runs without it in these tests.
    CreationRig() { f.deployment.registrationMail = mail; }
    bool start()
    {
        // True only when the client started and the "202" frame really left the interface on
        // screen. ui() is tested first because it can be null.
        if (!f.start())
            return false;
        f.feed(QStringLiteral(R"({"code":"202"})"));
        return ui() && f.client->clientRoot()->creationInterface()->activeInHierarchy();
    }
    // Null while there is no creation interface. The tap, slider and create helpers use the result
    // unchecked, which is why tests verify start() first.
    account::CharacterCreation *ui() const
    {
        ui::Node *creation = f.client->clientRoot()->creationInterface();
        return creation ? creation->component<account::CharacterCreation>() : nullptr;
    }
    // Taps the toggle with this caption, wherever it sits on the interface.
    void tapToggle(const QString &caption)
    {
        // Panels are searched in this order and the first toggle with the caption is tapped;
        // children that are not toggles give null in the cast and are passed over.
        for (ui::Node *panel :
             {ui()->sexPanel, ui()->xinggePanel, ui()->modePanel, ui()->newcomerPanel}) {
            for (ui::Node *child : panel->sceneChildren()) {
                auto *toggle = qobject_cast<ui::Toggle *>(child);
                if (toggle && toggle->label()->text() == caption) {
                    toggle->tap();
                    return;
                }
            }
        }
        // QFAIL returns from this helper only: the test is marked as failed but its remaining
        // lines still run.
        QFAIL(qPrintable(QStringLiteral("no toggle ") + caption));
    }
    void setSlider(ui::SelectionSlider *slider, const QString &option)
    {
        // An option the slider lacks replaces its whole list, so that tests can put texts such as
        // "abc" or "1.5" into a slider that otherwise offers numbers. Afterwards that text is its
        // only option.
        const int index = int(slider->options().indexOf(option));
        if (index >= 0) {
            slider->setCurrentIndex(index);
        } else {
            slider->setOptions({option});
            slider->setCurrentIndex(0);
        }
    }
    void create(const QString &name)
    {
        ui()->playerName->setText(name);
        ui()->createButton->tap();
    }
    // The frames the server got, after giving a frame time to arrive.
    QStringList framesAfterCreate(const QString &name)
    {
        // Counting first lets the result hold only what this tap caused. If nothing is sent, the
        // wait runs out and mid() yields an empty list, which is what the refusal tests expect.
        const int before = int(f.sent().size());
        create(name);
        f.server.waitForFrames(0, before + 1, 1000);
        return f.sent().mid(before);
    }
};

QString frame(const QString &name, const QStringList &attributes, int xingge, const QString &sex)
{
    // The fields are joined with "✔" in the order name, a fixed "1", the four attributes,
    // temperament, mail, sex. The untouched case starts "侠客✔1✔13✔30✔24✔13✔1✔" and ends with the
    // mail and "m".
    QStringList fields{name, QStringLiteral("1")};
    fields << attributes << QString::number(xingge) << mail << sex;
    return fields.join(QStringLiteral("✔"));
}

} // namespace

class TestCreation : public QObject
{
    Q_OBJECT

private slots:
    void choicesGoIntoTheFrame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("sliders"); // 膂力, 悟性, 根骨, 身法
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<int>("xingge");
        QTest::addColumn<QString>("sex");
        const QStringList none;
        const QStringList fourTwenties{"20", "20", "20", "20"};
        // What a newcomer gets without touching a preset. Veterans instead start from four sliders
        // at 20, the values in the list above.
        const QStringList defaults{"13", "30", "24", "13"};
        QTest::newRow("untouched") << "侠客" << none << none << defaults << 1 << "m";
        QTest::newRow("blank name is sent") << "  " << none << none << defaults << 1 << "m";
        QTest::newRow("female") << "黄蓉" << QStringList{"女"} << none << defaults << 1 << "f";
        QTest::newRow("female then male")
            << "郭靖" << QStringList{"女", "男"} << none << defaults << 1 << "m";
        QTest::newRow("temperament 4")
            << "a" << QStringList{"灵性"} << none << defaults << 4 << "m";
        QTest::newRow("preset 2") << "a" << QStringList{"推荐二"} << none
                                  << QStringList{"24", "13", "30", "13"} << 1 << "m";
        QTest::newRow("preset 4") << "a" << QStringList{"推荐四"} << none
                                  << QStringList{"13", "24", "13", "30"} << 1 << "m";
        // The sliders are moved, yet newcomer mode is on again at the end, so the frame must carry
        // preset 3 chosen earlier and none of the twenties.
        QTest::newRow("preset 3, veterans, back to newcomers")
            << "a" << QStringList{"推荐三", "老手模式", "新手模式"} << fourTwenties
            << QStringList{"30", "13", "24", "13"} << 1 << "m";
        // The reverse case: a preset is chosen first, but in veteran mode the sliders win, so 25,
        // 11, 30, 14 go out instead of 30, 13, 24, 13.
        QTest::newRow("veterans take the sliders")
            << "a" << QStringList{"推荐三", "老手模式"} << QStringList{"25", "11", "30", "14"}
            << QStringList{"25", "11", "30", "14"} << 1 << "m";
        QTest::newRow("veterans with default sliders")
            << "a" << QStringList{"老手模式"} << none << fourTwenties << 1 << "m";
        QTest::newRow("everything") << "令狐冲" << QStringList{"女", "随缘", "老手模式"}
                                    << QStringList{"10", "30", "10", "30"}
                                    << QStringList{"10", "30", "10", "30"} << 6 << "f";
    }
    void choicesGoIntoTheFrame()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, taps);
        QFETCH(QStringList, sliders);
        QFETCH(QStringList, attributes);
        QFETCH(int, xingge);
        QFETCH(QString, sex);
        CreationRig rig;
        QVERIFY(rig.start());
        // Taps come before the sliders and in the order given, since a later one may undo an
        // earlier one, as with 女 followed by 男.
        for (const QString &caption : taps)
            rig.tapToggle(caption);
        if (!sliders.isEmpty()) {
            // Same order as the "sliders" column and as the attributes in the frame. Rows without
            // slider values leave all four untouched.
            const QList<ui::SelectionSlider *> order{rig.ui()->biliSlider, rig.ui()->wuxingSlider,
                                                     rig.ui()->genguSlider, rig.ui()->shenfaSlider};
            for (int i = 0; i < 4; ++i)
                rig.setSlider(order.at(i), sliders.at(i));
        }
        QCOMPARE(rig.framesAfterCreate(name), QStringList{frame(name, attributes, xingge, sex)});
        // The server has had one frame in all, so neither starting up nor tapping the toggles sent
        // anything.
        QCOMPARE(rig.f.server.peer(0).frames.size(), 1);
    }

    void emptyNameIsRefused()
    {
        CreationRig rig;
        QVERIFY(rig.start());
        // Only a name of no characters is refused; the data above has a name of two blanks that is
        // sent.
        QVERIFY(rig.framesAfterCreate(QString()).isEmpty());
        const QList<ui::Notification> expected{
            {QStringLiteral("通知"), QStringLiteral("玩家名称不可以为空")}};
        QCOMPARE(rig.f.client->notifier()->launched(), expected);
    }

    void temperamentShowsItsText_data()
    {
        // The row tag is the toggle's position counted from 0, while "xingge" is the value it
        // sets, one higher: position 2 gives 3.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("xingge");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "胆识" << 1 << "胆识相对高些，不过定力就比较低了。";
        QTest::newRow("2") << "容貌" << 3 << "容貌比较好些，别的不会太好，但也绝不太差。";
        QTest::newRow("5") << "随缘" << 6
                           << "什么都不考虑，也许有机会选到兼具上面若干项的好天赋呢。";
    }
    void temperamentShowsItsText()
    {
        QFETCH(QString, caption);
        QFETCH(int, xingge);
        QFETCH(QString, text);
        CreationRig rig;
        QVERIFY(rig.start());
        // Position 0 starts on; step away first so tapping it switches it on again.
        if (xingge == 1)
            rig.tapToggle(QStringLiteral("定力"));
        // Counted after the step away, so that the difference of one belongs to the tap under
        // test.
        const int before = rig.f.client->popups()->childCount();
        rig.tapToggle(caption);
        QCOMPARE(rig.ui()->xingge, xingge);
        QCOMPARE(rig.f.client->popups()->childCount(), before + 1);
        // The newest page is the last child of the popup layer.
        ui::Node *page = rig.f.client->popups()->sceneChildren().constLast();
        QCOMPARE(page->kind(), QStringLiteral("systemDetails"));
        QCOMPARE(qobject_cast<ui::Label *>(page->child(1)->child(0))->text(), text);
    }

    void temperamentBeyondTheTableShowsNothing()
    {
        CreationRig rig;
        QVERIFY(rig.start());
        const int before = rig.f.client->popups()->childCount();
        // Position 6 lies just past the six toggles, which run from 0 to 5. The value is still
        // stored as 6 + 1 = 7, but there is no text for it and so no page opens.
        rig.ui()->onXinggeToggled(true, 6);
        QCOMPARE(rig.ui()->xingge, 7);
        QCOMPARE(rig.f.client->popups()->childCount(), before);
    }

    void switchingOffChangesNothing()
    {
        CreationRig rig;
        QVERIFY(rig.start());
        account::CharacterCreation *ui = rig.ui();
        const int pages = rig.f.client->popups()->childCount();
        // Each call passes an index other than the current choice. A handler that overlooked the
        // false would show up below: temperament 4 instead of 1, mode 1 instead of 0, "f" instead
        // of "m", and the numbers of preset 3.
        ui->onXinggeToggled(false, 3);
        ui->onModeToggled(false, 1);
        ui->onSexToggled(false, 1);
        ui->onPresetToggled(false, 2);
        QCOMPARE(ui->xingge, 1);
        QCOMPARE(ui->modeIndex, 0);
        QVERIFY(ui->newcomerPanel->shown());
        QVERIFY(!ui->veteranPanel->shown());
        QCOMPARE(ui->sex, QStringLiteral("m"));
        QCOMPARE(QList<int>({ui->bili, ui->wuxing, ui->gengu, ui->shenfa}),
                 QList<int>({13, 30, 24, 13}));
        QCOMPARE(rig.f.client->popups()->childCount(), pages);
    }

    void modeTogglesSwitchThePanels()
    {
        CreationRig rig;
        QVERIFY(rig.start());
        rig.tapToggle(QStringLiteral("老手模式"));
        // Both panels and the index are checked in each direction, since showing one panel without
        // hiding the other would leave both on screen.
        QVERIFY(!rig.ui()->newcomerPanel->shown());
        QVERIFY(rig.ui()->veteranPanel->shown());
        QCOMPARE(rig.ui()->modeIndex, 1);
        rig.tapToggle(QStringLiteral("新手模式"));
        QVERIFY(rig.ui()->newcomerPanel->shown());
        QVERIFY(!rig.ui()->veteranPanel->shown());
        QCOMPARE(rig.ui()->modeIndex, 0);
    }

    void sliderOptionThatIsNotAnInteger_data()
    {
        // Sliders are read in this order and reading stops at the first bad option, while values
        // read before it stay. With "1.5" third, wuxing becomes 21 and bili 22; gengu keeps 24 and
        // shenfa 13. The "attributes" column lists bili first, hence 22, 21, 24, 13.
        QTest::addColumn<int>("slider"); // in reading order: 悟性, 膂力, 根骨, 身法
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<int>>("attributes"); // bili, wuxing, gengu, shenfa afterwards
        QTest::newRow("first, letters") << 0 << "abc" << QList<int>{13, 30, 24, 13};
        QTest::newRow("second, empty") << 1 << "" << QList<int>{13, 21, 24, 13};
        QTest::newRow("third, fraction") << 2 << "1.5" << QList<int>{22, 21, 24, 13};
        QTest::newRow("last, plus sign") << 3 << "+5" << QList<int>{22, 21, 23, 13};
        QTest::newRow("last, blank") << 3 << " 12" << QList<int>{22, 21, 23, 13};
        QTest::newRow("last, full-width digits") << 3 << "１２" << QList<int>{22, 21, 23, 13};
    }
    void sliderOptionThatIsNotAnInteger()
    {
        QFETCH(int, slider);
        QFETCH(QString, option);
        QFETCH(QList<int>, attributes);
        CreationRig rig;
        QVERIFY(rig.start());
        account::CharacterCreation *ui = rig.ui();
        rig.tapToggle(QStringLiteral("老手模式"));
        // Reading order, with wuxing before bili, unlike the slider lists in the other tests.
        // Swapping the two would change which values are stored before the bad one.
        const QList<ui::SelectionSlider *> order{ui->wuxingSlider, ui->biliSlider, ui->genguSlider,
                                                 ui->shenfaSlider};
        const QStringList good{"21", "22", "23", "24"};
        for (int i = 0; i < 4; ++i)
            rig.setSlider(order.at(i), i == slider ? option : good.at(i));
        // A bad option stops the creation silently: no frame goes out and, by the next check, no
        // notification appears.
        QVERIFY(rig.framesAfterCreate(QStringLiteral("侠客")).isEmpty());
        QVERIFY(rig.f.client->notifier()->launched().isEmpty());
        QCOMPARE(QList<int>({ui->bili, ui->wuxing, ui->gengu, ui->shenfa}), attributes);
    }

    void veteransSeeThePointsTheySpend_data()
    {
        QTest::addColumn<QStringList>("sliders"); // 膂力, 悟性, 根骨, 身法
        QTest::addColumn<int>("spent");
        // The sum is neither capped nor refused: 30 + 30 + 20 + 20 gives 100 although 80 are
        // available. An option that is no number counts as 0, so "abc", 30, 20, 20 gives 70.
        QTest::newRow("defaults") << QStringList() << 80;
        QTest::newRow("some left") << QStringList{"10", "20", "20", "15"} << 65;
        QTest::newRow("too many") << QStringList{"30", "30", "20", "20"} << 100;
        QTest::newRow("an option that is no number") << QStringList{"abc", "30", "20", "20"} << 70;
    }
    void veteransSeeThePointsTheySpend()
    {
        QFETCH(QStringList, sliders);
        QFETCH(int, spent);
        CreationRig rig;
        QVERIFY(rig.start());
        account::CharacterCreation *ui = rig.ui();
        QStringList captions;
        // The first child of each row of the veteran panel is its caption, so this also fixes the
        // order of the rows on screen.
        for (ui::Node *row : ui->veteranPanel->sceneChildren())
            captions.append(qobject_cast<ui::Label *>(row->child(0))->text());
        // The names the attribute panel uses.
        QCOMPARE(captions, (QStringList{"膂力", "悟性", "根骨", "身法"}));
        // The budget equals four sliders at their default of 20, so an untouched panel has spent
        // exactly all of it.
        QCOMPARE(ui->pointsTotal(), 80);
        // Attached after start-up, so that only changes made by the sliders below are counted.
        QSignalSpy changed(ui, &account::CharacterCreation::pointsSpentChanged);
        const QList<ui::SelectionSlider *> order{ui->biliSlider, ui->wuxingSlider, ui->genguSlider,
                                                 ui->shenfaSlider};
        for (qsizetype i = 0; i < sliders.size(); ++i)
            rig.setSlider(order.at(i), sliders.at(i));
        QCOMPARE(ui->pointsSpent(), spent);
        // A signal is expected just when the row moves sliders; the defaults row moves none and
        // must stay quiet.
        QCOMPARE(changed.isEmpty(), sliders.isEmpty());
    }

    void onlyTogglesActiveAtFirstShowAreCollected()
    {
        CreationRig rig;
        // Starts only the client and not the rig: the toggle must be hidden before the interface
        // is first shown, and the rig's start() would already feed the "202".
        QVERIFY(rig.f.start());
        ui::Node *creation = rig.f.client->clientRoot()->creationInterface();
        auto *ui = creation->component<account::CharacterCreation>();
        auto *female = qobject_cast<ui::Toggle *>(ui->sexPanel->child(1));
        female->hide();
        rig.f.feed(QStringLiteral(R"({"code":"202"})"));
        // Only one of the two sex toggles was active when the interface appeared, so one is
        // collected; the other groups are complete.
        QCOMPARE(ui->sexToggles.size(), 1);
        QCOMPARE(ui->xinggeToggles.size(), 6);
        QCOMPARE(ui->modeToggles.size(), 2);
        QCOMPARE(ui->presetToggles.size(), 4);
        QCOMPARE(ui->presetToggles.at(3)->label()->text(), QStringLiteral("推荐四"));
        female->show();
        // The toggle still switches itself on when tapped, but it was not collected at first show,
        // so the interface does not hear of it and sex stays "m".
        female->tap();
        QVERIFY(female->isOn());
        QCOMPARE(ui->sex, QStringLiteral("m"));
    }

    void slidersOfferDecimalOptions()
    {
        CreationRig rig;
        QVERIFY(rig.start());
        for (ui::SelectionSlider *slider : {rig.ui()->biliSlider, rig.ui()->wuxingSlider,
                                            rig.ui()->genguSlider, rig.ui()->shenfaSlider}) {
            // The options are plain decimal texts, the form that reading the sliders accepts; the
            // first, last and preselected ones must match the scene's constants.
            QCOMPARE(slider->options().first(), QString::number(CreationScene::SliderMin));
            QCOMPARE(slider->options().last(), QString::number(CreationScene::SliderMax));
            QCOMPARE(slider->currentText(), QString::number(CreationScene::SliderDefault));
        }
    }
};

// A core application without any GUI is enough, as the tests work on the client's objects directly
// and never load a window.
QTEST_GUILESS_MAIN(TestCreation)
#include "tst_creation.moc"
