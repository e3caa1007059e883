/*
 * Tests loading and saving the print options file with a FolderSession that offers a program
 * folder and a data folder, each a temporary folder. LoadPrintOptions reads the program folder,
 * falls back to the data folder when the program folder has no file, and keeps the defaults
 * without a message when there is no file at all; an unreadable or wrongly sized file gives one
 * error and the defaults. SavePrintOptions writes to the program folder and reports a failure by a
 * message and false. Comparisons use ImageBytes, the raw bytes of DruckOptionen, so every byte
 * counts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "commands/print/PrintOptionsCommands.h"
#include "commands/print/PrintOptionsForm.h"
#include "storage/FileIo.h"
#include "storage/PrintOptionsFile.h"
#include "support/FolderSession.h"
#include "support/ScriptedUi.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::FolderSession;
using velmora::testing::ImageBytes;
using velmora::testing::ScriptedUi;
using velmora::testing::TemporaryFolder;

namespace {

using Fixture = FolderSession;

// 772 bytes that differ from byte to byte, reserved bytes and margins included; the flags, the
// choices and the date hold values the dialog can store.
QByteArray patternedOptions()
{
    // Worked bytes: index 0 holds 3, index 1 holds 10, index 36 holds (252 + 3) % 251 = 4.
    QByteArray bytes(sizeof(DruckOptionen), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    DruckOptionen options;
    // The pattern is copied into a real DruckOptionen so the fields below can be set by name
    // before the bytes are taken back.
    std::memcpy(&options, bytes.constData(), sizeof options);
    for (std::size_t i = 0; i < kPrintOptionFlags.size(); ++i)
        options.*kPrintOptionFlags[i].flag = static_cast<Word>(i % 2);
    options.Papierzufuehrung = 3;
    options.AbgangSortierung = 2;
    // 20 matches the form test, which keeps 20 characters of a longer date.
    options.Zeugnisdatum.length = 20;
    return ImageBytes(options);
}

}  // namespace

TEST(PrintOptionsCommandsTest, DefaultsWithoutAFile)
{
    Fixture f;
    // Filled with 0x55 first, so a load that left any field untouched would show up against the
    // defaults.
    std::memset(&f.session.printOptions, 0x55, sizeof(DruckOptionen));
    LoadPrintOptions(f.session, f.ui);

    // Defaults: every byte zero except the three flags set to 1.
    DruckOptionen expected;
    std::memset(&expected, 0, sizeof expected);
    expected.BlattRahmen = 1;
    expected.Formularhinweise = 1;
    expected.erweiterteStreichungen = 1;
    EXPECT_EQ(ImageBytes(f.session.printOptions), ImageBytes(expected));
    EXPECT_TRUE(f.ui.shown.empty());
    // A session starts with the defaults too.
    EXPECT_EQ(ImageBytes(Session().printOptions), ImageBytes(expected));
}

TEST(PrintOptionsCommandsTest, EveryByteSurvivesLoadAndSave)
{
    Fixture f;
    const QByteArray stored = patternedOptions();
    f.program.write(kPrintOptionsFile, stored);
    LoadPrintOptions(f.session, f.ui);
    EXPECT_EQ(ImageBytes(f.session.printOptions), stored);

    // The file is emptied first, so the read after saving shows the save itself wrote all the
    // bytes.
    f.program.write(kPrintOptionsFile, {});
    ASSERT_TRUE(SavePrintOptions(f.session, f.ui));
    EXPECT_EQ(f.program.read(kPrintOptionsFile), stored);
    EXPECT_TRUE(f.ui.shown.empty());
}

TEST(PrintOptionsCommandsTest, ReadFromTheDataFolderWhenTheProgramFolderHasNone)
{
    Fixture f;
    const QByteArray stored = patternedOptions();
    // Only the data folder holds the file here.
    f.data.write(kPrintOptionsFile, stored);
    LoadPrintOptions(f.session, f.ui);
    EXPECT_EQ(ImageBytes(f.session.printOptions), stored);
    // Saved to the program folder only.
    ASSERT_TRUE(SavePrintOptions(f.session, f.ui));
    EXPECT_EQ(f.program.read(kPrintOptionsFile), stored);
}

TEST(PrintOptionsCommandsTest, FilesThatCannotBeUsedLeaveTheDefaults)
{
    // <F>: the file, named with the reason.
    const QString why = QStringLiteral("\r\r<F>\r") + ReadFailureReason(QStringLiteral("/")) +
                        QStringLiteral("\r\rEs gelten die Standard-Druck-Optionen.");
    const struct {
        const char* name;
        bool inDataFolder;
        bool blocked;  // a folder in place of the file; otherwise a file of 771 bytes
        QString expected;
    } cases[] = {
        {"unreadable", false, true,
         QStringLiteral("Die Einstellungs-Datei\rkonnte nicht geöffnet werden!") + why},
        {"unreadable in the data folder", true, true,
         QStringLiteral("Die Schul-Einstellungs-Datei\rkonnte nicht geöffnet werden!") + why},
        {"one byte short", false, false,
         QStringLiteral(
             "Die Druck-Optionen-Datei\r<P>DruckOptionen.DAT\rist beschädigt (771 statt 772 Bytes)!"
             "\r\rEs gelten die Standard-Druck-Optionen.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const TemporaryFolder& folder = c.inDataFolder ? f.data : f.program;
        // A folder named like the file makes opening fail; the other case writes one byte less
        // than the 772 the file must have.
        if (c.blocked)
            folder.blockWithFolder(kPrintOptionsFile);
        else
            folder.write(kPrintOptionsFile, patternedOptions().left(771));
        LoadPrintOptions(f.session, f.ui);

        ASSERT_EQ(f.ui.shown.size(), 1u);
        EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
        QString expected = c.expected;
        // Messages name paths as the platform writes them.
        expected.replace(QStringLiteral("<P>"), QDir::toNativeSeparators(f.program.path()))
            .replace(QStringLiteral("<F>"), QDir::toNativeSeparators(folder.file(kPrintOptionsFile)));
        EXPECT_EQ(f.ui.shown[0].text, expected);
        // After each of these failures the options equal DefaultPrintOptions byte for byte.
        EXPECT_EQ(ImageBytes(f.session.printOptions), ImageBytes(DefaultPrintOptions()));
    }
}

TEST(PrintOptionsCommandsTest, AFailedSaveIsReported)
{
    Fixture f;
    // A folder in place of the file makes the save fail with a message naming the file and why it
    // is not a regular file.
    f.program.blockWithFolder(kPrintOptionsFile);
    EXPECT_FALSE(SavePrintOptions(f.session, f.ui));
    ASSERT_EQ(f.ui.texts().size(), 1u);
    EXPECT_EQ(f.ui.texts()[0], QStringLiteral(" Fehler beim Speichern von: \r") +
                                   QDir::toNativeSeparators(f.program.file(kPrintOptionsFile)) +
                                   QStringLiteral("\r\r") +
                                   NotARegularFileReason(f.program.file(kPrintOptionsFile)));

    Fixture missingFolder;
    // The program folder points to a subfolder that does not exist, so the new file cannot be
    // created and the message carries ENOENT.
    missingFolder.session.programFolder = missingFolder.program.path() + QStringLiteral("fehlt/");
    EXPECT_FALSE(SavePrintOptions(missingFolder.session, missingFolder.ui));
    ASSERT_EQ(missingFolder.ui.texts().size(), 1u);
    EXPECT_EQ(missingFolder.ui.texts()[0],
              QStringLiteral("Fehler beim Erzeugen einer neuen Einstellungs-Datei!\r\r") +
                  WriteFailureReason(ENOENT, missingFolder.session.programFolder + kPrintOptionsFile));
}
