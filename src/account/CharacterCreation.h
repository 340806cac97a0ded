// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace account {

// The character-creation interface: name, sex, temperament and the four starting attributes,
// sent to the server as one creation frame.
class CharacterCreation : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the creation scene")
    Q_PROPERTY(ui::Node *xinggePanel MEMBER xinggePanel CONSTANT)
    Q_PROPERTY(ui::Node *modePanel MEMBER modePanel CONSTANT)
    Q_PROPERTY(ui::Node *newcomerPanel MEMBER newcomerPanel CONSTANT)
    Q_PROPERTY(ui::Node *veteranPanel MEMBER veteranPanel CONSTANT)
    Q_PROPERTY(ui::Node *sexPanel MEMBER sexPanel CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *biliSlider MEMBER biliSlider CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *wuxingSlider MEMBER wuxingSlider CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *genguSlider MEMBER genguSlider CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *shenfaSlider MEMBER shenfaSlider CONSTANT)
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
    CharacterCreation(ui::Node *node, const core::Seams &seams);

    // Supplied by the scene.
    ui::Node *xinggePanel = nullptr;
    ui::Node *modePanel = nullptr;
    ui::Node *newcomerPanel = nullptr;
    ui::Node *veteranPanel = nullptr;
    ui::Node *sexPanel = nullptr;
    ui::SelectionSlider *biliSlider = nullptr;
    ui::SelectionSlider *wuxingSlider = nullptr;
    ui::SelectionSlider *genguSlider = nullptr;
    ui::SelectionSlider *shenfaSlider = nullptr;
    ui::InputField *playerName = nullptr;
    ui::Button *createButton = nullptr;

    // Collected when the interface first becomes active.
    QList<ui::Toggle *> xinggeToggles;
    QList<ui::Toggle *> modeToggles;
    QList<ui::Toggle *> sexToggles;
    QList<ui::Toggle *> presetToggles;

    int xingge = 1;
    QString sex = QStringLiteral("m");
    int bili = 13;
    int wuxing = 30;
    int gengu = 24;
    int shenfa = 13;
    int modeIndex = 0;

    void onXinggeToggled(bool value, int j);
    void onModeToggled(bool value, int j);
    void onSexToggled(bool value, int j);
    void onPresetToggled(bool value, int j);
    Q_INVOKABLE void createCharacter();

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
    using Handler = void (CharacterCreation::*)(bool, int);

    void start();
    QList<ui::Toggle *> collect(ui::Node *container, Handler handler);
    void setAttributes(int newBili, int newWuxing, int newGengu, int newShenfa);
    // Replaces the attributes from the sliders in order; false at the first option that is not a
    // decimal integer (those read before keep their new values).
    bool readSliders();

    core::Seams m_seams;
};

} // namespace account
