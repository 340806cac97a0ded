// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Container.h"
#include "ui/PopupLayer.h"
#include "world/AlertDialog.h"
#include "world/OccupantList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// What a hostile server may make the client hold, floods included.
constexpr qint64 MemoryBound = 400 * 1024 * 1024;

// The resident set of this process, in bytes.
qint64 residentBytes()
{
    // This file exists on Linux; elsewhere the result is -1, which init rejects.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:  123456 kB" the text after the colon is trimmed and split, and 123456 * 1024
        // gives 126418944 bytes.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

QString megabytes(qint64 bytes)
{
    // 400 * 1024 * 1024 bytes print as "400.0 MB".
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

// Floods of rows from the server: the client keeps a bounded number, says how many it left out,
// and its memory grows by less than the bound however large the flood.
class TestFloods : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh client that is already in a room. The baseline is taken after that,
    // so the cost of starting up does not count as growth.
    void init()
    {
        m_fixture = std::make_unique<ClientFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->enterHome();
        m_fixture->feed(frames::game(QStringLiteral("enterMap")));
        QVERIFY(m_fixture->sync());
        m_before = residentBytes();
        QVERIFY(m_before > 0);
    }
    void cleanup()
    {
        // Printed before the reset, while the client still holds what the flood left behind.
        qInfo("resident size grew by %s", qPrintable(megabytes(residentBytes() - m_before)));
        m_fixture.reset();
    }

    void occupants()
    {
        // A million occupants in twenty messages.
        constexpr int Messages = 20;
        // 20 messages of 50000 rows make the million.
        constexpr int PerMessage = 50000;
        for (int m = 0; m < Messages; ++m) {
            QJsonArray occupants;
            for (int i = 0; i < PerMessage; ++i) {
                // Ids run on across messages: the first row of the second message is 50000. No
                // occupant repeats, so the counts below cannot shrink through merged duplicates.
                const QString id = QString::number(m * PerMessage + i);
                occupants.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("路人") + id},
                                             {QStringLiteral("id"), id}});
            }
            m_fixture->feed(frames::game(QStringLiteral("mapDataNpc"), occupants));
            QVERIFY(m_fixture->sync());
            // Measured after every message, so a peak in the middle of the flood is noticed as
            // well.
            checkMemory();
            // A failed QVERIFY inside checkMemory returns from checkMemory alone; this stops the
            // test itself.
            if (QTest::currentTestFailed())
                return;
        }
        ui::Container *area =
            m_fixture->client->home()->roomView->component<world::OccupantList>()->container;
        QCOMPARE(area->childCount(), world::OccupantList::MaxOccupants);
        // The rows shown and the rows hidden must add up to all that were sent.
        QCOMPARE(area->hiddenCount(), Messages * PerMessage - world::OccupantList::MaxOccupants);
        QCOMPARE(area->hiddenNote(), QStringLiteral("还有 %1 项未显示").arg(area->hiddenCount()));
        // A new room starts empty again.
        m_fixture->feed(frames::game(QStringLiteral("mapName"), QStringLiteral("客栈")));
        QVERIFY(m_fixture->sync());
        QCOMPARE(area->hiddenCount(), 0);
        QVERIFY(area->hiddenNote().isEmpty());
    }

    void alertChoices()
    {
        // One oversized message this time, where the occupants came in twenty.
        constexpr int Choices = 200000;
        QJsonArray choices;
        for (int i = 0; i < Choices; ++i)
            choices.append(
                QJsonObject{{QStringLiteral("text"), QStringLiteral("选项%1").arg(i)},
                            {QStringLiteral("cmds"), QStringLiteral("choose %1").arg(i)}});
        m_fixture->feed(frames::game(QStringLiteral("alert"),
                                     QJsonObject{{QStringLiteral("type"), QStringLiteral("2")},
                                                 {QStringLiteral("title"), QStringLiteral("选吧")},
                                                 {QStringLiteral("buttonData"), choices}}));
        QVERIFY(m_fixture->sync());
        checkMemory();
        if (QTest::currentTestFailed())
            return;
        ui::Container *group =
            m_fixture->client->home()->alertPage->component<world::AlertDialog>()->choiceGroup;
        QCOMPARE(group->childCount(), world::AlertDialog::MaxChoices);
        QCOMPARE(group->hiddenNote(),
                 QStringLiteral("还有 %1 项未显示").arg(Choices - world::AlertDialog::MaxChoices));
    }

    void battlePages()
    {
        // Set before the first fight starts, so that the fights open as pages in the popup layer.
        m_fixture->preferences->setInt(QStringLiteral("fight_plane"), 1);
        ui::PopupLayer *popups = m_fixture->client->popups();
        // Popups that are open already are left out of the count of battle pages.
        const int before = popups->childCount();
        for (int i = 0; i < 2000; ++i) {
            m_fixture->feed(frames::game(QStringLiteral("fight_start")));
            // True for i = 99, 199 and so on, which gives 20 checks in 2000 fights; a sync after
            // every fight would be slow.
            if (i % 100 == 99) {
                QVERIFY(m_fixture->sync());
                checkMemory();
                if (QTest::currentTestFailed())
                    return;
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(m_fixture->sync());
        // Retried, since surplus pages may leave the layer a little after the last message.
        QTRY_COMPARE(popups->childCount(), before + InfoMessage::MaxBattlePages);
        QVERIFY(m_fixture->client->home()->battlePageOpen());
    }

private:
    void checkMemory()
    {
#ifdef JIANGHU_SANITIZE
        // AddressSanitizer keeps freed memory in quarantine and pads every allocation, so the
        // resident size says nothing about the client here; the counts above still hold.
        return;
#endif
        // May be negative when the system has taken pages back; that passes.
        const qint64 grown = residentBytes() - m_before;
        QVERIFY2(grown < MemoryBound, qPrintable(QStringLiteral("grew by ") + megabytes(grown)));
    }

    std::unique_ptr<ClientFixture> m_fixture;
    // Resident bytes at the end of init, the zero point for checkMemory and cleanup.
    qint64 m_before = 0;
};

QTEST_MAIN(TestFloods)
#include "tst_floods.moc"
