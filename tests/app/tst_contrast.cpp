// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Appearance.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <memory>

// Computes the contrast ratio of colour pairs read from the live QML theme and checks it against
// the minimum in each row. initTestCase has to come first: it reaches the Theme singleton through
// a small QML object and gives it the one Appearance that the tests then switch. Rows carry
// property names, not colours, so the values are read after the switch. The tests share that
// Appearance, and each sets the theme it needs itself, so their order does not matter.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// Relative luminance and contrast ratio as the web content accessibility guidelines define them.
double luminance(const QColor &color)
{
    // Turns a gamma-encoded channel from 0 to 1 into linear light: 0.5 gives (0.555 / 1.055) ^
    // 2.4, about 0.214. Very dark values take the straight line instead of the power.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours 1; the 0.05 also keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Every text colour of the theme against every background it is drawn on, in both themes: body
// text needs 4.5:1; the focus ring, a control's outline rather than text, needs 3:1.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent probe(&m_engine);
        // The singleton is a name in QML, so a property of a throwaway object hands it to C++.
        probe.setData("import QtQml\nimport Jianghu\nQtObject { readonly property QtObject theme: "
                      "Theme }",
                      QUrl());
        // The caller owns what create returns. It is null when the QML does not compile, and
        // errorString then says why.
        m_holder.reset(probe.create());
        QVERIFY2(m_holder, qPrintable(probe.errorString()));
        m_theme = m_holder->property("theme").value<QObject *>();
        QVERIFY(m_theme);
        m_theme->setProperty("appearance", QVariant::fromValue(&m_appearance));
    }

    void pairsAreReadable_data()
    {
        QTest::addColumn<settings::Appearance::Theme>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("minimum");

        const QList<std::pair<const char *, settings::Appearance::Theme>> themes{
            {"light", settings::Appearance::Light}, {"dark", settings::Appearance::Dark}};
        const QStringList onPaper{"ink",    "inkMuted", "inkFaint", "gold",
                                  "accent", "indigo",   "jade"};
        const QStringList papers{"paper", "card", "cardAlt"};
        const QList<std::pair<QString, QString>> own{{"accentText", "accent"},
                                                     {"accentText", "accentDown"},
                                                     {"barText", "bar"},
                                                     {"toastText", "toast"},
                                                     {"toastTitle", "toast"}};
        // Per theme 7 text colours on 3 papers, 5 pairs of their own and 3 focus rows make 29
        // rows, so 58 in all.
        for (const auto &[name, theme] : themes) {
            for (const QString &text : onPaper) {
                for (const QString &paper : papers) {
                    QTest::addRow("%s: %s on %s", name, qPrintable(text), qPrintable(paper))
                        << theme << text << paper << 4.5;
                }
            }
            for (const auto &[text, background] : own) {
                QTest::addRow("%s: %s on %s", name, qPrintable(text), qPrintable(background))
                    << theme << text << background << 4.5;
            }
            for (const QString &paper : papers) {
                QTest::addRow("%s: focus ring on %s", name, qPrintable(paper))
                    << theme << QStringLiteral("focus") << paper << 3.0;
            }
        }
    }
    void pairsAreReadable()
    {
        QFETCH(settings::Appearance::Theme, theme);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(double, minimum);
        m_appearance.setTheme(theme);
        // Proves that the theme follows m_appearance; otherwise a dark row could measure light
        // colours and pass.
        QCOMPARE(m_theme->property("dark").toBool(), theme == settings::Appearance::Dark);
        const QColor fore = m_theme->property(qPrintable(text)).value<QColor>();
        const QColor back = m_theme->property(qPrintable(background)).value<QColor>();
        // A misspelt property name yields an invalid colour, which stops here instead of being
        // measured as black.
        QVERIFY(fore.isValid() && back.isValid());
        const double ratio = contrast(fore, back);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(fore.name(), back.name())
                                                  .arg(ratio, 0, 'f', 2)));
    }

    void everyColourSwitchesWithTheTheme()
    {
        // A name the theme lacks fails too: both reads give an invalid QVariant, and two of those
        // compare equal.
        const QStringList names{"background", "card",     "cardAlt",    "ink",   "inkMuted",
                                "inkFaint",   "line",     "accent",     "gold",  "indigo",
                                "jade",       "bar",      "accentText", "toast", "toastText",
                                "toastTitle", "backdrop", "accentDown"};
        m_appearance.setTheme(settings::Appearance::Light);
        QVariantMap light;
        for (const QString &name : names)
            light.insert(name, m_theme->property(qPrintable(name)));
        m_appearance.setTheme(settings::Appearance::Dark);
        for (const QString &name : names)
            QVERIFY2(m_theme->property(qPrintable(name)) != light.value(name), qPrintable(name));
    }

private:
    // Members are destroyed from the last to the first, so the QML object goes before its engine,
    // and the engine before the Appearance that the theme points to.
    settings::Appearance m_appearance{nullptr};
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_holder;
    // Owned on the QML side and not deleted here; valid as long as m_engine lives.
    QObject *m_theme = nullptr;
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
