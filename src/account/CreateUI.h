#pragma once

#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"
#include "ui/SelectionSlider.h"
#include "ui/Toggle.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace CreatePlayer {

// The character-creation interface: name, sex, temperament and the four starting attributes,
// sent to the server as one creation frame.
class CreateUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the creation scene")
    Q_PROPERTY(ui::Node *selectTheXinggePanel MEMBER selectTheXinggePanel CONSTANT)
    Q_PROPERTY(ui::Node *newPanel MEMBER newPanel CONSTANT)
    Q_PROPERTY(ui::Node *new_panel MEMBER new_panel CONSTANT)
    Q_PROPERTY(ui::Node *old_bird_panel MEMBER old_bird_panel CONSTANT)
    Q_PROPERTY(ui::Node *selectTheSexPanel MEMBER selectTheSexPanel CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *biligame MEMBER biligame CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *wuxinggame MEMBER wuxinggame CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *genggugame MEMBER genggugame CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *shenfagame MEMBER shenfagame CONSTANT)
    Q_PROPERTY(ui::InputField *playerName MEMBER playerName CONSTANT)
    Q_PROPERTY(ui::Button *createButton MEMBER createButton CONSTANT)
    Q_PROPERTY(int bili READ getBili NOTIFY attributesChanged)
    Q_PROPERTY(int wuxing READ getWuxing NOTIFY attributesChanged)
    Q_PROPERTY(int gengu READ getGengu NOTIFY attributesChanged)
    Q_PROPERTY(int shenfa READ getShenfa NOTIFY attributesChanged)
    // The veterans' points: what every preset spends, and what the four sliders spend now.
    Q_PROPERTY(int pointsTotal READ pointsTotal CONSTANT)
    Q_PROPERTY(int pointsSpent READ pointsSpent NOTIFY pointsSpentChanged)

public:
    CreateUI(ui::Node *node, const core::Seams &seams);

    // Supplied by the scene.
    ui::Node *selectTheXinggePanel = nullptr;
    ui::Node *newPanel = nullptr;
    ui::Node *new_panel = nullptr;
    ui::Node *old_bird_panel = nullptr;
    ui::Node *selectTheSexPanel = nullptr;
    ui::SelectionSlider *biligame = nullptr;
    ui::SelectionSlider *wuxinggame = nullptr;
    ui::SelectionSlider *genggugame = nullptr;
    ui::SelectionSlider *shenfagame = nullptr;
    ui::InputField *playerName = nullptr;
    ui::Button *createButton = nullptr;

    // Collected when the interface first becomes active.
    QList<ui::Toggle *> togglesXingge;
    QList<ui::Toggle *> togglesnewPanel;
    QList<ui::Toggle *> togglesSex;
    QList<ui::Toggle *> togglesNew;

    int xingge = 1;
    QString sex = QStringLiteral("m");
    int bili = 13;
    int wuxing = 30;
    int gengu = 24;
    int shenfa = 13;
    int new_status = 0;

    void SetBirthXingge(bool value, int j);
    void SwitchPanel(bool value, int j);
    void SetBirthSex(bool value, int j);
    void SetUpCuteNewGameplay(bool value, int j);
    Q_INVOKABLE void CreatingARole();

    // The creation frame from the current choices.
    QString creationFrame() const;

    int getBili() const { return bili; }
    int getWuxing() const { return wuxing; }
    int getGengu() const { return gengu; }
    int getShenfa() const { return shenfa; }
    static constexpr int pointsTotal() { return AttributePoints; }
    // The sum of the sliders' current options; an option that is no number counts 0.
    int pointsSpent() const;

    // The points of each newcomer preset; the veterans' sliders share the same budget.
    static constexpr int AttributePoints = 80;

signals:
    void attributesChanged();
    void pointsSpentChanged();

private:
    using Handler = void (CreateUI::*)(bool, int);

    void start();
    QList<ui::Toggle *> collect(ui::Node *container, Handler handler);
    void setAttributes(int newBili, int newWuxing, int newGengu, int newShenfa);
    // Replaces the attributes from the sliders in order; false at the first option that is not a
    // decimal integer (those read before keep their new values).
    bool readSliders();

    core::Seams m_seams;
};

} // namespace CreatePlayer
