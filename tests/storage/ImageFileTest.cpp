/*
 * Tests the reading and writing of fixed-size settings images. A file is taken only when its size
 * matches the record exactly. Reserved bytes survive a read and a write-back. The program folder
 * is looked at before the data folder. Each failure comes back as a status together with the path
 * involved. Records are compared whole with memcmp, so any byte the reader or writer drops or
 * alters shows up. Each case gets its own TemporaryFolder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Defaults.h"
#include "storage/SettingsFiles.h"
#include "support/QtPrinters.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::ImageBytes;
using velmora::testing::TemporaryFolder;

namespace {

// Defaults plus test-chosen values, including a pattern in every reserved byte. A reader that
// skips or zeroes the reserved area would fail the memcmp checks below.
ProgramSettings settingsWithMarks()
{
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    settings.AlarmSchwelle = 2;
    settings.EigeneVorlage = 1;
    // Byte i gets i*7+3, wrapping modulo 256 through the cast, so neighbouring bytes always
    // differ: 3, 10, 17 and so on.
    for (std::size_t i = 0; i < sizeof settings.reserved; ++i)
        settings.reserved[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return settings;
}

}  // namespace

TEST(ImageFileTest, FileOfExactSizeIsReadWholeWithReservedBytes)
{
    TemporaryFolder folder;
    const ProgramSettings stored = settingsWithMarks();
    folder.write(kProgramSettingsFile, ImageBytes(stored));

    ProgramSettings read;
    SetDefaultProgramSettings(read);
    // Program and data folder are the same path here, so fromDataFolder being false shows the
    // program folder is read first.
    const ImageRead result = ReadProgramSettings(folder.path(), folder.path(), read);
    EXPECT_EQ(result.status, ImageReadStatus::Loaded);
    EXPECT_FALSE(result.fromDataFolder);
    // Compares the entire struct, reserved bytes included, rather than chosen fields.
    EXPECT_EQ(std::memcmp(&read, &stored, sizeof read), 0);

    // Written back unchanged, reserved bytes included.
    ASSERT_TRUE(WriteProgramSettings(folder.path(), read).ok());
    // Comparing with the image of the stored record proves the write-back is byte-for-byte
    // identical.
    EXPECT_EQ(folder.read(kProgramSettingsFile), ImageBytes(stored));
}

// The image is 298 bytes, which is what "one byte short" (297) implies. Every case is therefore
// one size away from or a multiple of it, and each must be refused as WrongSize.
TEST(ImageFileTest, DamagedFilesLeaveTheRecordUntouched)
{
    const QByteArray whole = ImageBytes(settingsWithMarks());
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 size;
    } cases[] = {
        {"empty", QByteArray(), 0},
        {"one byte short", whole.left(297), 297},
        {"one byte more", whole + 'x', 299},
        {"twice the record", whole + whole, 596},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        folder.write(kProgramSettingsFile, c.bytes);
        ProgramSettings read;
        SetDefaultProgramSettings(read);
        // A copy taken before the read, to prove a refused file leaves the target exactly as it
        // was.
        const ProgramSettings before = read;
        const ImageRead result = ReadProgramSettings(folder.path(), folder.path(), read);
        EXPECT_EQ(result.status, ImageReadStatus::WrongSize);
        EXPECT_EQ(result.actualSize, c.size);
        // The status names the rejected file itself, not just the folder.
        EXPECT_EQ(result.path, folder.file(kProgramSettingsFile));
        EXPECT_EQ(std::memcmp(&read, &before, sizeof read), 0);
    }
}

TEST(ImageFileTest, ProgramFolderFirstThenDataFolder)
{
    TemporaryFolder program;
    TemporaryFolder data;
    SchoolSettings inData;
    SetDefaultSchoolSettings(inData);
    inData.Schulort.set("Datenort");
    data.write(kSchoolSettingsFile, ImageBytes(inData));

    SchoolSettings read;
    SetDefaultSchoolSettings(read);
    // The program folder holds no file, so the data folder's copy is loaded and reported as such.
    ImageRead result = ReadSchoolSettings(program.path(), data.path(), read);
    EXPECT_EQ(result.status, ImageReadStatus::Loaded);
    EXPECT_TRUE(result.fromDataFolder);
    EXPECT_EQ(read.Schulort, "Datenort");

    // A damaged file in the program folder is not passed over for the one in the data folder.
    program.write(kSchoolSettingsFile, "kurz");
    // Reset to defaults so that "Schulort" below proves nothing from either file was loaded.
    SetDefaultSchoolSettings(read);
    result = ReadSchoolSettings(program.path(), data.path(), read);
    // The four-byte file in the program folder is refused. The search stops there instead of
    // falling through to the valid data-folder copy.
    EXPECT_EQ(result.status, ImageReadStatus::WrongSize);
    EXPECT_FALSE(result.fromDataFolder);
    EXPECT_EQ(read.Schulort, "Schulort");

    // No data folder known yet: only the program folder is looked at.
    TemporaryFolder empty;
    // An empty QString as data folder means only the program folder is searched, giving Missing.
    EXPECT_EQ(ReadSchoolSettings(empty.path(), QString(), read).status, ImageReadStatus::Missing);
}

TEST(ImageFileTest, UnreadableFileAndFailedWrites)
{
    TemporaryFolder folder;
    folder.blockWithFolder(kProgramSettingsFile);
    ProgramSettings settings = settingsWithMarks();
    // A blocked file name reads as Unreadable, not Missing.
    EXPECT_EQ(ReadProgramSettings(folder.path(), QString(), settings).status, ImageReadStatus::Unreadable);
    EXPECT_EQ(WriteProgramSettings(folder.path(), settings).status, ImageWriteStatus::WriteFailed);

    // A subfolder that does not exist. The write reports CreateFailed along with the full path it
    // tried.
    const QString missingFolder = folder.path() + "fehlt/";
    const ImageWrite created = WriteProgramSettings(missingFolder, settings);
    EXPECT_EQ(created.status, ImageWriteStatus::CreateFailed);
    EXPECT_EQ(created.path, missingFolder + kProgramSettingsFile);
}
