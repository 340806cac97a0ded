// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/CharacterCreation.h"

#include "core/ClientRoot.h"
#include "core/DeploymentSettings.h"
#include "core/FieldSeparator.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "ui/InputField.h"
#include "ui/SelectionSlider.h"
#include "ui/Toggle.h"

#include <algorithm>
#include <array>

namespace account {

namespace {

// Turns the choices on the creation screen into one message for the server. When the node starts,
// start sets the default choices and connects the toggles shown at that moment, each with its
// index; the handlers then store sex, xingge, mode and attributes in the component. A preset
// writes the attributes as soon as it is chosen, while the sliders reach them only when
// createCharacter runs with modeIndex 1. createCharacter checks the name, calls readSliders if
// needed and sends creationFrame. The tables here are matched to toggles by position, so their
// order must follow the panels.
struct Preset
{
    int bili, wuxing, gengu, shenfa;
};

constexpr std::array<Preset, 4> presets{{
    {13, 30, 24, 13},
    {24, 13, 30, 13},
    {30, 13, 24, 13},
    {13, 24, 13, 30},
}};
// Stops the build if a preset leaves the shared budget; the first one gives 13 + 30 + 24 + 13 =
// 80.
static_assert(std::all_of(presets.begin(), presets.end(), [](const Preset &p) {
    return p.bili + p.wuxing + p.gengu + p.shenfa == CharacterCreation::AttributePoints;
}));

const std::array<QString, 6> temperaments{
    QStringLiteral("胆识相对高些，不过定力就比较低了。"),
    QStringLiteral("定力相对高些，不过胆识就比较低了。"),
    QStringLiteral("容貌比较好些，别的不会太好，但也绝不太差。"),
    QStringLiteral("灵性高些，能学到比较多的功夫。别的虽然一般，却也都过得去。"),
    QStringLiteral("耐力高些，但是你选的根骨不宜太低。"),
    QStringLiteral("什么都不考虑，也许有机会选到兼具上面若干项的好天赋呢。"),
};

// Active at this moment below root. Called while root starts, before its children have been
// told they are active, so the shown flags up to root decide.
bool activeBelow(const ui::Node *node, const ui::Node *root)
{
    // Tests the node itself and its ancestors but stops before root, so a hidden root does not
    // rule out what is below it.
    for (const ui::Node *n = node; n && n != root; n = n->sceneParent()) {
        if (!n->shown())
            return false;
    }
    return true;
}

void collectToggles(ui::Node *node, const ui::Node *root, QList<ui::Toggle *> &out)
{
    for (ui::Node *child : node->sceneChildren()) {
        // Depth first, a toggle before its own descendants. The position in the list becomes the
        // index the handlers receive, so a toggle hidden now takes no index and those after it
        // move up.
        if (auto *toggle = qobject_cast<ui::Toggle *>(child); toggle && activeBelow(toggle, root))
            out.append(toggle);
        collectToggles(child, root, out);
    }
}

} // namespace

CharacterCreation::CharacterCreation(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    connect(node, &ui::Node::started, this, &CharacterCreation::start);
}

void CharacterCreation::start()
{
    // A toggle that is already on when it is connected reports nothing, so these defaults must
    // agree with the first toggle of each panel.
    sex = QStringLiteral("m");
    xingge = 1;
    setAttributes(13, 30, 24, 13);
    xinggeToggles = collect(xinggePanel, &CharacterCreation::onXinggeToggled);
    modeToggles = collect(modePanel, &CharacterCreation::onModeToggled);
    sexToggles = collect(sexPanel, &CharacterCreation::onSexToggled);
    presetToggles = collect(newcomerPanel, &CharacterCreation::onPresetToggled);
    for (ui::SelectionSlider *slider : {biliSlider, wuxingSlider, genguSlider, shenfaSlider}) {
        if (!slider)
            continue;
        // Either signal can mean a different current text, which is what pointsSpent adds up.
        connect(slider, &ui::Dropdown::currentIndexChanged, this,
                &CharacterCreation::pointsSpentChanged);
        connect(slider, &ui::Dropdown::optionsChanged, this,
                &CharacterCreation::pointsSpentChanged);
    }
}

int CharacterCreation::pointsSpent() const
{
    int spent = 0;
    for (const ui::SelectionSlider *slider :
         {biliSlider, wuxingSlider, genguSlider, shenfaSlider}) {
        bool number = false;
        // toInt clears the flag for empty or non-numeric text; a missing slider leaves it false as
        // well.
        const int value = slider ? slider->currentText().toInt(&number) : 0;
        spent += number ? value : 0;
    }
    return spent;
}

QList<ui::Toggle *> CharacterCreation::collect(ui::Node *container, Handler handler)
{
    QList<ui::Toggle *> toggles;
    if (!container)
        return toggles;
    collectToggles(container, node(), toggles);
    for (int i = 0; i < toggles.size(); ++i) {
        // The index is captured by value, and with this as context the connection ends together
        // with the component.
        connect(toggles.at(i), &ui::Toggle::toggled, this,
                [this, handler, i](bool value) { (this->*handler)(value, i); });
    }
    return toggles;
}

void CharacterCreation::onXinggeToggled(bool value, int j)
{
    if (!value)
        return;
    // Counts from 1 in the frame: the toggle at index 2 gives xingge 3.
    xingge = j + 1;
    if (j >= 0 && j < int(temperaments.size()))
        ClientRoot::of(node())->infoMessage()->openSystemDetails(temperaments.at(std::size_t(j)));
}

void CharacterCreation::onModeToggled(bool value, int j)
{
    if (!value)
        return;
    // Index 0 alone means newcomer. The panels and modeIndex change together, since modeIndex
    // decides whether createCharacter reads the sliders.
    const bool newcomer = j == 0;
    newcomerPanel->setShown(newcomer);
    veteranPanel->setShown(!newcomer);
    modeIndex = newcomer ? 0 : 1;
}

void CharacterCreation::onSexToggled(bool value, int j)
{
    if (!value)
        return;
    sex = j == 0 ? QStringLiteral("m") : QStringLiteral("f");
}

void CharacterCreation::onPresetToggled(bool value, int j)
{
    if (!value || j < 0 || j >= int(presets.size()))
        return;
    const Preset &p = presets.at(std::size_t(j));
    setAttributes(p.bili, p.wuxing, p.gengu, p.shenfa);
}

void CharacterCreation::createCharacter()
{
    if (playerName->text().isEmpty()) {
        ClientRoot::of(node())->infoMessage()->showNotification(
            InfoMessage::noticeTitle, QStringLiteral("玩家名称不可以为空"));
        return;
    }
    // A slider that cannot be read ends the attempt here, before a frame is built.
    if (modeIndex == 1 && !readSliders())
        return;
    sendToServer(node(), creationFrame());
}

QString CharacterCreation::creationFrame() const
{
    // The receiver tells the fields apart by position alone, so neither order nor count may
    // change. The defaults give 13, 30, 24, 13, 1 from the third field on.
    return QStringList{playerName->text(),
                       QStringLiteral("1"),
                       QString::number(bili),
                       QString::number(wuxing),
                       QString::number(gengu),
                       QString::number(shenfa),
                       QString::number(xingge),
                       m_seams.deployment->registrationMail,
                       sex}
        .join(core::fieldSeparator());
}

bool CharacterCreation::readSliders()
{
    // Pairs each slider with the member it fills. The order matters on failure: if the second text
    // is bad, wuxing is already replaced and bili, gengu and shenfa are not.
    const std::array<std::pair<ui::SelectionSlider *, int *>, 4> order{{
        {wuxingSlider, &wuxing},
        {biliSlider, &bili},
        {genguSlider, &gengu},
        {shenfaSlider, &shenfa},
    }};
    for (const auto &[slider, attribute] : order) {
        int value = 0;
        try {
            value = core::json::toInt(QJsonValue(slider->currentText()));
        } catch (const core::MalformedMessage &) {
            qCDebug(lcUi) << "creation not sent: a slider option is not a decimal integer";
            return false;
        }
        if (*attribute != value) {
            *attribute = value;
            emit attributesChanged();
        }
    }
    return true;
}

void CharacterCreation::setAttributes(int newBili, int newWuxing, int newGengu, int newShenfa)
{
    // Choosing the values already held emits nothing.
    if (bili == newBili && wuxing == newWuxing && gengu == newGengu && shenfa == newShenfa)
        return;
    bili = newBili;
    wuxing = newWuxing;
    gengu = newGengu;
    shenfa = newShenfa;
    // Emitted once after all four are stored, so a listener does not see a mix of two presets.
    emit attributesChanged();
}

} // namespace account
