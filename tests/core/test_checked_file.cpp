#include "TempDir.h"

#include "storage/CheckedFile.h"

#include "dbf/Error.h"
#include "dbf/File.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The one writer of files that are not tables.

namespace
{

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList namesIn(const TempDir& dir)
{
    return QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files);
}

// A write, a flush or the rename failing: the old file stays whole, no
// temporary is left, and the message names the file and the cause.
TEST(CheckedFile, AFailureAtAnyStepLeavesTheOldFile)
{
    TempDir dir;
    const QString path = QString::fromStdString((dir / "gendefs.ini").string());
    CheckedFile::write(path, "[Club]\nName=Old\n");
    for (int step = 1; step <= 3; ++step) { // write, flush, rename
        SCOPED_TRACE(step);
        dbf::DiskFaults::failAt(step);
        try {
            CheckedFile::write(path, QByteArray(100000, 'x'));
            ADD_FAILURE() << "the write should have failed";
        } catch (const dbf::Error& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(
                "Cannot write " + QDir::toNativeSeparators(path) + ": Input/output error."))
                << e.what();
        }
        dbf::DiskFaults::clear();
        EXPECT_EQ(read(path), "[Club]\nName=Old\n");
        EXPECT_EQ(namesIn(dir), QStringList{"gendefs.ini"});
    }
}

// A temporary file of the target whose writer died goes with the next
// write; one still being written, locked by its writer, stays.
TEST(CheckedFile, ATemporaryLeftByADeadWriterGoes)
{
    TempDir dir;
    const QString path = QString::fromStdString((dir / "backup.zip").string());
    QFile dead(path + ".tmp-dead01");
    ASSERT_TRUE(dead.open(QIODevice::WriteOnly));
    dead.close();
    dbf::File live = dbf::File::createTemporary((dir / "backup.zip").string());
    CheckedFile::write(path, "zip");
    const QString liveName = QString::fromStdString(live.path().filename().string());
    EXPECT_EQ(namesIn(dir), (QStringList{"backup.zip", liveName}));
    live.discard();
}

} // namespace
