// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Appearance.h"

#include "core/Preferences.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace settings {

namespace {

const QString textSizeKey = QStringLiteral("textSize");
const QString themeKey = QStringLiteral("theme");

// Stored as a percentage, so that a step added later keeps what a player chose before.
constexpr std::array<int, 5> textPercents{85, 100, 115, 130, 150};
constexpr int standardStep = 1;

const std::array<QString, 3> themeKeys{QStringLiteral("light"), QStringLiteral("dark"),
                                       QStringLiteral("system")};

int storedTextSize(const core::Preferences *preferences)
{
    if (!preferences)
        return standardStep;
    const int percent = preferences->getInt(textSizeKey, textPercents[standardStep]);
    for (std::size_t i = 0; i < textPercents.size(); ++i) {
        if (textPercents[i] == percent)
            return int(i);
    }
    return standardStep;
}

Appearance::Theme storedTheme(const core::Preferences *preferences)
{
    const QString stored = preferences ? preferences->getString(themeKey) : QString();
    for (std::size_t i = 0; i < themeKeys.size(); ++i) {
        if (themeKeys[i] == stored)
            return Appearance::Theme(i);
    }
    return Appearance::System;
}

} // namespace

Appearance::Appearance(core::Preferences *preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_textSize(storedTextSize(preferences))
    , m_theme(storedTheme(preferences))
{
    // A palette change is how the platform tells of a switch between light and dark.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    updateDark();
}

void Appearance::setTextSize(int step)
{
    if (step < 0 || step >= int(textPercents.size()) || step == m_textSize)
        return;
    m_textSize = step;
    if (m_preferences)
        m_preferences->setInt(textSizeKey, textPercents[std::size_t(step)]);
    emit textSizeChanged();
}

qreal Appearance::textScale() const
{
    return textPercents[std::size_t(m_textSize)] / 100.0;
}

QStringList Appearance::textSizeNames()
{
    return {QStringLiteral("小"), QStringLiteral("标准"), QStringLiteral("大"),
            QStringLiteral("特大"), QStringLiteral("超大")};
}

int Appearance::defaultTextSize()
{
    return standardStep;
}

void Appearance::setTheme(Theme theme)
{
    if (theme < Light || theme > System || theme == m_theme)
        return;
    m_theme = theme;
    if (m_preferences)
        m_preferences->setString(themeKey, themeKeys[std::size_t(theme)]);
    emit themeChanged();
    updateDark();
}

QStringList Appearance::themeNames()
{
    return {QStringLiteral("浅色"), QStringLiteral("深色"), QStringLiteral("跟随系统")};
}

bool Appearance::systemIsDark()
{
    // Qt 6.4 has no colour scheme hint; a platform theme that offers a dark mode hands out a
    // dark palette for it, and a palette change event tells of a switch.
    // A process without a GUI (a headless tool or test) has no platform palette to follow.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() >
           palette.color(QPalette::Window).lightness();
}

bool Appearance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange &&
        watched == QCoreApplication::instance())
        updateDark();
    return QObject::eventFilter(watched, event);
}

void Appearance::updateDark()
{
    const bool dark = m_theme == Dark || (m_theme == System && systemIsDark());
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

} // namespace settings
