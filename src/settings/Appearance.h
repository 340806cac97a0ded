// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace core {
class Preferences;
}

namespace settings {

// The player's text size and colour theme, stored in the preferences and applied live: the Theme
// singleton reads textScale and dark, so every font, control height and colour follows at once.
class Appearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the client")
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textSizeChanged)
    Q_PROPERTY(QStringList textSizeNames READ textSizeNames CONSTANT)
    Q_PROPERTY(int defaultTextSize READ defaultTextSize CONSTANT)
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QStringList themeNames READ themeNames CONSTANT)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    // In the order the settings page lists them.
    // A fixed underlying type: a stored or scripted value out of range is refused, not undefined.
    enum Theme : int { Light, Dark, System };
    Q_ENUM(Theme)

    // Reads the stored choices; preferences may be null (nothing is stored then).
    explicit Appearance(core::Preferences *preferences, QObject *parent = nullptr);

    // The step of the text size, an index into textSizeNames.
    int textSize() const { return m_textSize; }
    void setTextSize(int step);
    // The factor every font size and control height is multiplied by.
    qreal textScale() const;
    static QStringList textSizeNames();
    static int defaultTextSize();

    Theme theme() const { return m_theme; }
    void setTheme(Theme theme);
    static QStringList themeNames();

    // Whether the dark colours are drawn: the chosen theme, or the platform's for System.
    bool dark() const { return m_dark; }

    // Whether the platform draws dark: its palette's window text is lighter than its window.
    static bool systemIsDark();

signals:
    void textSizeChanged();
    void themeChanged();
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateDark();

    core::Preferences *m_preferences;
    int m_textSize;
    Theme m_theme;
    bool m_dark = false;
};

} // namespace settings
