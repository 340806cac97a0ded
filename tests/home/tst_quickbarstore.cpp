// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickBarStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using home::QuickBarStore;

namespace {
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
ino_t inode(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The file of the quick buttons and aliases: kept per server and character, rewritten whole,
// and a damaged one kept aside.
class TestQuickBarStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QuickBarStore::FileName); }

private slots:
    void init()
    {
        QFile::remove(path());
        QFile::remove(path() + ".bad");
    }

    void keepsEachServerAndCharacterApart()
    {
        const QString mine = QuickBarStore::key("ws://a/wsTest", "小虾米");
        const QString other = QuickBarStore::key("ws://b/wsTest", "小虾米");
        const QuickBarStore::Profile profile{{{"练功", "练习 ×5"}, {"回城", "recall;look"}},
                                             {{"gg", "go gate;look"}}};
        {
            QuickBarStore store(path());
            QCOMPARE(store.load(), QuickBarStore::LoadResult::Missing);
            QVERIFY(store.setProfile(mine, profile));
            QVERIFY(store.setProfile(other, {{{"看", "look"}}, {}}));
        }
        QuickBarStore again(path());
        QCOMPARE(again.load(), QuickBarStore::LoadResult::Read);
        QCOMPARE(again.profile(mine), profile);
        QCOMPARE(again.profile(other).buttons.size(), 1);
        QCOMPARE(again.profile(QuickBarStore::key("ws://a/wsTest", "别人")),
                 QuickBarStore::Profile{});
    }

    void writesAtomically()
    {
        QuickBarStore store(path());
        store.load();
        QVERIFY(store.setProfile("k", {{{"看", "look"}}, {}}));
        const QByteArray before = read(path());
        const ino_t oldNode = inode(path());
        QFile reader(path());
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QVERIFY(store.setProfile("k", {{{"看", "look"}, {"走", "west"}}, {}}));
        // The new text went into a file of its own that then took the name: a reader of the
        // old one still reads it whole, and a crash mid-write could never leave half a file.
        QVERIFY(inode(path()) != oldNode);
        QCOMPARE(reader.readAll(), before);
        QVERIFY(read(path()).contains("west"));
        // No temporary file is left beside the real one.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QuickBarStore::FileName});
    }

    void reportsAFailedWrite()
    {
        // A plain file where the folder should be: nothing can be written there.
        QVERIFY(write(m_dir.filePath("notAFolder"), "x"));
        QuickBarStore store(m_dir.filePath("notAFolder/" + QuickBarStore::FileName));
        QCOMPARE(store.load(), QuickBarStore::LoadResult::Missing);
        QVERIFY(!store.setProfile("k", {{{"看", "look"}}, {}}));
        QVERIFY(QFile::remove(m_dir.filePath("notAFolder")));
    }

    void keepsADamagedFileAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray("{\"version\":1,\"profiles\":{\"k\":{\"butt");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("no version") << QByteArray("{\"profiles\":{}}");
        QTest::newRow("label a number")
            << QByteArray("{\"version\":1,\"profiles\":{\"k\":{\"buttons\":[{\"label\":5,"
                          "\"commands\":\"look\"}]}}}");
        QTest::newRow("buttons an object")
            << QByteArray("{\"version\":1,\"profiles\":{\"k\":{\"buttons\":{}}}}");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
    }
    void keepsADamagedFileAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(write(path(), bytes));
        QuickBarStore store(path());
        QCOMPARE(store.load(), QuickBarStore::LoadResult::Damaged);
        QCOMPARE(read(store.damagedPath()), bytes);
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(store.profile("k"), QuickBarStore::Profile{});
        // The next change starts a fresh file; the damaged one stays as it was.
        QVERIFY(store.setProfile("k", {{{"看", "look"}}, {}}));
        QuickBarStore again(path());
        QCOMPARE(again.load(), QuickBarStore::LoadResult::Read);
        QCOMPARE(again.profile("k").buttons.size(), 1);
        QCOMPARE(read(store.damagedPath()), bytes);
    }

    void inMemoryWithoutAPath()
    {
        QuickBarStore store{QString()};
        QCOMPARE(store.load(), QuickBarStore::LoadResult::Missing);
        QVERIFY(store.setProfile("k", {{{"看", "look"}}, {}}));
        QCOMPARE(store.profile("k").buttons.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestQuickBarStore)
#include "tst_quickbarstore.moc"
