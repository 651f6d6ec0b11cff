// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The warning of a file not saved, with a reason of the system's.
void ExpectNotSaved(const std::optional<QString>& warning, const QString& fileName)
{
    ASSERT_TRUE(warning.has_value());
    const QString start = QStringLiteral("« %1 » : le fichier n'a pas pu être enregistré (")
                              .arg(QDir::toNativeSeparators(fileName));
    EXPECT_TRUE(warning->startsWith(start)) << warning->toStdString();
    EXPECT_TRUE(warning->endsWith(QStringLiteral(").")));
    EXPECT_GT(warning->size(), start.size() + 2) << warning->toStdString();
    EXPECT_FALSE(warning->contains(QStringLiteral("Unknown error"))) << warning->toStdString();
}

} // namespace

TEST(WholeFile, WritesEveryByteAndLeavesNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes(300'000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const QString name = dir.filePath("tout.bin");
    EXPECT_FALSE(Ui::WholeFile::Save(name, bytes).has_value());
    EXPECT_EQ(Contents(name), bytes);
    EXPECT_FALSE(Ui::WholeFile::Save(name, "plus court").has_value());
    EXPECT_EQ(Contents(name), "plus court");
    EXPECT_EQ(Entries(dir.path()), QStringList({ "tout.bin" }));
}

// The last step fails: the save is no success, the warning gives the
// system's reason, and the folder holds what it held before.
TEST(WholeFile, AFailedLastStepIsAWarningAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("ancien.txt");
    ASSERT_FALSE(Ui::WholeFile::Save(name, "ancien").has_value());

    // Given up at the last moment, as a rename refused would leave it.
    const std::optional<QString> cancelled = Ui::WholeFile::Save(name, "nouveau", [](QSaveFile& file) {
        file.cancelWriting();
        return false;
    });
    ExpectNotSaved(cancelled, name);
    EXPECT_EQ(Contents(name), "ancien");
    EXPECT_EQ(Entries(dir.path()), QStringList({ "ancien.txt" }));

    // The name taken by a folder while the file was written: the system
    // refuses the replacement.
    const QString taken = dir.filePath("pris.txt");
    const std::optional<QString> refused = Ui::WholeFile::Save(taken, "nouveau", [&](QSaveFile& file) {
        EXPECT_TRUE(QDir(dir.path()).mkpath("pris.txt/dedans"));
        return file.commit();
    });
    ExpectNotSaved(refused, taken);
    EXPECT_EQ(Entries(dir.path()), QStringList({ "ancien.txt", "pris.txt" }));
    EXPECT_EQ(Entries(taken), QStringList({ "dedans" }));
}

TEST(WholeFile, AFileThatCannotBeCreatedGivesTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : { dir.filePath("absent/f.txt"), dir.path() }) {
        SCOPED_TRACE(name.toStdString());
        ExpectNotSaved(Ui::WholeFile::Save(name, "x"), name);
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// The system refuses every byte past a size, as a full disc does (here the
// process's file size limit): the save is no success, the warning gives the
// system's own words for it, and the old file stays whole with nothing
// beside it.
TEST(WholeFile, AWriteRefusedMidwayGivesTheSystemsReasonAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("plein.bin");
    ASSERT_FALSE(Ui::WholeFile::Save(name, "ancien").has_value());

    const std::optional<QString> warning = [&] {
        const FileSizeLimit full(1000);
        return Ui::WholeFile::Save(name, QByteArray(300'000, 'x'));
    }();

    ExpectNotSaved(warning, name);
    EXPECT_TRUE(warning->contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << warning->toStdString();
    EXPECT_EQ(Contents(name), "ancien");
    EXPECT_EQ(Entries(dir.path()), QStringList({ "plein.bin" }));
}
