/*
 * Gathers the choices for a new character and sends them as one frame. When the node starts, the
 * toggles under each panel are collected and connected together with their index, and the handlers
 * turn that index into stored fields. CreatingARole requires a name, replaces the attributes from
 * the sliders if the veterans' panel was chosen, and sends the joined fields; for a newcomer the
 * stored attributes go out as they are.
 */
#include "account/CreateUI.h"

#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/DeploymentSettings.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/SendCommand.h"
#include "ui/InputField.h"
#include "ui/SelectionSlider.h"
#include "ui/Toggle.h"

#include <algorithm>
#include <array>

using GameMain::Config::ConstantConfiguration;

namespace CreatePlayer {

namespace {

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
// A preset that misses the budget stops the build; the first one gives 13 + 30 + 24 + 13 = 80.
static_assert(std::all_of(presets.begin(), presets.end(), [](const Preset &p) {
    return p.bili + p.wuxing + p.gengu + p.shenfa == CreateUI::AttributePoints;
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
    // One hidden node on the way up is enough to rule the node out. The flag of root itself is not
    // tested.
    for (const ui::Node *n = node; n && n != root; n = n->sceneParent()) {
        if (!n->shown())
            return false;
    }
    return true;
}

// Walks depth first, a parent before its children. A toggle's place in out becomes the index its
// handler gets, so reordering toggles in the scene changes what they select.
void collectToggles(ui::Node *node, const ui::Node *root, QList<ui::Toggle *> &out)
{
    for (ui::Node *child : node->sceneChildren()) {
        if (auto *toggle = qobject_cast<ui::Toggle *>(child); toggle && activeBelow(toggle, root))
            out.append(toggle);
        collectToggles(child, root, out);
    }
}

} // namespace

CreateUI::CreateUI(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    // The panel pointers are still null here, as the scene assigns them after construction;
    // collecting therefore waits for this signal.
    connect(node, &ui::Node::started, this, &CreateUI::start);
}

void CreateUI::start()
{
    sex = QStringLiteral("m");
    xingge = 1;
    setAttributes(13, 30, 24, 13);
    togglesXingge = collect(selectTheXinggePanel, &CreateUI::SetBirthXingge);
    togglesnewPanel = collect(newPanel, &CreateUI::SwitchPanel);
    togglesSex = collect(selectTheSexPanel, &CreateUI::SetBirthSex);
    togglesNew = collect(new_panel, &CreateUI::SetUpCuteNewGameplay);
    for (ui::SelectionSlider *slider : {biligame, wuxinggame, genggugame, shenfagame}) {
        if (!slider)
            continue;
        // New options can change the current text while the index stays the same, so both signals
        // are needed to keep the sum current.
        connect(slider, &ui::Dropdown::currentIndexChanged, this, &CreateUI::pointsSpentChanged);
        connect(slider, &ui::Dropdown::optionsChanged, this, &CreateUI::pointsSpentChanged);
    }
}

int CreateUI::pointsSpent() const
{
    int spent = 0;
    for (const ui::SelectionSlider *slider : {biligame, wuxinggame, genggugame, shenfagame}) {
        bool number = false;
        const int value = slider ? slider->currentText().toInt(&number) : 0;
        spent += number ? value : 0;
    }
    return spent;
}

QList<ui::Toggle *> CreateUI::collect(ui::Node *container, Handler handler)
{
    QList<ui::Toggle *> toggles;
    if (!container)
        return toggles;
    // Toggles hidden at this moment are left out and get no handler, even if they are shown later.
    collectToggles(container, node(), toggles);
    for (int i = 0; i < toggles.size(); ++i) {
        connect(toggles.at(i), &ui::Toggle::toggled, this,
                [this, handler, i](bool value) { (this->*handler)(value, i); });
    }
    return toggles;
}

void CreateUI::SetBirthXingge(bool value, int j)
{
    if (!value)
        return;
    // Stored counting from 1, while the texts count from 0: the third toggle has j = 2, stores 3
    // and shows temperaments[2]. An index beyond the texts is still stored but opens no page.
    xingge = j + 1;
    if (j >= 0 && j < int(temperaments.size()))
        Config::Entiy->InfoMessage->OpenTheSystemDetailsPage(temperaments.at(std::size_t(j)));
}

void CreateUI::SwitchPanel(bool value, int j)
{
    // Switching a toggle off also arrives here; only the one switched on carries a choice.
    if (!value)
        return;
    const bool newcomer = j == 0;
    new_panel->setShown(newcomer);
    old_bird_panel->setShown(!newcomer);
    // CreatingARole reads the sliders only when this is 1.
    new_status = newcomer ? 0 : 1;
}

void CreateUI::SetBirthSex(bool value, int j)
{
    if (!value)
        return;
    sex = j == 0 ? QStringLiteral("m") : QStringLiteral("f");
}

void CreateUI::SetUpCuteNewGameplay(bool value, int j)
{
    if (!value || j < 0 || j >= int(presets.size()))
        return;
    // For example, j = 1 sets bili 24, wuxing 13, gengu 30 and shenfa 13.
    const Preset &p = presets.at(std::size_t(j));
    setAttributes(p.bili, p.wuxing, p.gengu, p.shenfa);
}

void CreateUI::CreatingARole()
{
    if (playerName->text().isEmpty()) {
        Config::Entiy->InfoMessage->PopUpSystemNotification(InfoMessage::noticeTitle,
                                                            QStringLiteral("玩家名称不可以为空"));
        return;
    }
    if (new_status == 1 && !readSliders())
        return;
    SendCommand(creationFrame());
}

QString CreateUI::creationFrame() const
{
    // Fields are told apart by position, so their order must stay. The initial choices give name,
    // 1, 13, 30, 24, 13, 1, mail, m, with DUI between them.
    return QStringList{playerName->text(),
                       QStringLiteral("1"),
                       QString::number(bili),
                       QString::number(wuxing),
                       QString::number(gengu),
                       QString::number(shenfa),
                       QString::number(xingge),
                       m_seams.deployment->registrationMail,
                       sex}
        .join(ConstantConfiguration::DUI);
}

bool CreateUI::readSliders()
{
    // Wuxing comes before bili here, unlike in the frame. The order decides which attributes have
    // already changed when a later option fails.
    const std::array<std::pair<ui::SelectionSlider *, int *>, 4> order{{
        {wuxinggame, &wuxing},
        {biligame, &bili},
        {genggugame, &gengu},
        {shenfagame, &shenfa},
    }};
    for (const auto &[slider, attribute] : order) {
        int value = 0;
        try {
            value = core::json::toInt(QJsonValue(slider->currentText()));
        } catch (const core::MalformedMessage &) {
            qCDebug(lcUi) << "creation not sent: a slider option is not a decimal integer";
            return false;
        }
        // Each changed attribute signals by itself, so a listener can see new and old values mixed
        // while the loop runs.
        if (*attribute != value) {
            *attribute = value;
            emit attributesChanged();
        }
    }
    return true;
}

void CreateUI::setAttributes(int newBili, int newWuxing, int newGengu, int newShenfa)
{
    // Choosing the current preset again signals nothing. Otherwise all four values are stored
    // before the one signal, so listeners see a complete set.
    if (bili == newBili && wuxing == newWuxing && gengu == newGengu && shenfa == newShenfa)
        return;
    bili = newBili;
    wuxing = newWuxing;
    gengu = newGengu;
    shenfa = newShenfa;
    emit attributesChanged();
}

} // namespace CreatePlayer
