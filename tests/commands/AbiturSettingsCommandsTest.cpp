/*
 * Tests the Abitur settings commands against the program folder of a FolderSession. The commands
 * load the definitions, show the minimum weekly hours as text, save a new value together with a
 * date, and restore the standard. Each test first calls LoadAbiturDefinitions, so the session
 * holds either the stored definitions or the defaults. SaveAbiturSettings writes the definitions
 * file, and RestoreStandardAbiturSettings deletes it. Messages and refreshes are read back from
 * the fixture's ui.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "commands/settings/AbiturSettingsCommands.h"
#include "data/Defaults.h"
#include "storage/AbiturDefinitionsFile.h"
#include "storage/FileIo.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::FolderSession;
using velmora::testing::ImageBytes;

namespace {

// Returns a fresh definitions object filled by SetDefaultAbiturDefinitions. It is the reference
// the session must match byte for byte after a restore or a refused load.
AbiturDefinitions defaultDefinitions()
{
    AbiturDefinitions definitions;
    SetDefaultAbiturDefinitions(definitions);
    return definitions;
}

}  // namespace

TEST(AbiturSettingsCommandsTest, SavedValueAppliesAfterTheNextStart)
{
    FolderSession f;
    LoadAbiturDefinitions(f.session, f.ui);
    f.session.definitions.AbiDefReserveB = 77;  // carried by the file unchanged
    // Together with the date passed to the save, this name becomes AbiDefBeschreibung: the name,
    // then "; ", then the date as day.month.year.
    f.session.schoolIdentity.NameReserve = "Gymnasium am See";
    // No file exists yet, so the load keeps the standard, whose minimum weekly hours show as "36".
    EXPECT_EQ(ShowAbiturSettings(f.session), QStringLiteral("36"));

    ASSERT_TRUE(SaveAbiturSettings(f.session, f.ui, QStringLiteral("34"), QDate(2011, 4, 5)));
    EXPECT_TRUE(f.ui.shown.empty());
    // A successful save shows no message and triggers exactly one refresh.
    EXPECT_EQ(f.ui.refreshCount, 1);

    // A new Session on the same program folder sees only what the file carries, so these checks
    // prove the values were written and not just kept in memory.
    Session restarted;
    restarted.programFolder = f.program.path();
    LoadAbiturDefinitions(restarted, f.ui);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(restarted.definitions.MindestWochenstunden, 34);
    EXPECT_EQ(restarted.definitions.AbiDefReserveB, 77);
    EXPECT_EQ(restarted.definitions.AbiDefBeschreibung, "Gymnasium am See; 05.04.2011");
    EXPECT_EQ(restarted.definitions.AbiDefText3, "-- frei --");
    // The written file must be exactly 1704 bytes, the full size that the damage message below
    // compares against.
    EXPECT_EQ(f.program.read(kAbiturDefinitionsFile).size(), 1704);
}

TEST(AbiturSettingsCommandsTest, RefusedFieldStoresAndWritesNothing)
{
    FolderSession f;
    LoadAbiturDefinitions(f.session, f.ui);
    // "34a" fails the integer check before anything is stored, so the session keeps 36 and no file
    // is created.
    EXPECT_FALSE(SaveAbiturSettings(f.session, f.ui, QStringLiteral("34a")));
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{QStringLiteral("\"34a\" ist keine gültige ganze Zahl!")});
    EXPECT_EQ(f.session.definitions.MindestWochenstunden, 36);
    EXPECT_FALSE(f.program.exists(kAbiturDefinitionsFile));
}

TEST(AbiturSettingsCommandsTest, RestoringTheStandardDeletesTheFile)
{
    FolderSession f;
    AbiturDefinitions stored = defaultDefinitions();
    stored.MindestWochenstunden = 30;
    stored.BlockIMinimum = 100;
    // Writes a full file image with values that differ from the standard, so the load has
    // something to replace the defaults with.
    f.program.write(kAbiturDefinitionsFile, ImageBytes(stored));
    LoadAbiturDefinitions(f.session, f.ui);
    EXPECT_EQ(ShowAbiturSettings(f.session), QStringLiteral("30"));

    // Restoring returns the text shown afterwards, here the standard's 36, and deletes the file
    // instead of writing the defaults.
    EXPECT_EQ(RestoreStandardAbiturSettings(f.session, f.ui), QStringLiteral("36"));
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_FALSE(f.program.exists(kAbiturDefinitionsFile));
    // Comparing whole byte images checks every field, not only the one that is shown.
    EXPECT_EQ(ImageBytes(f.session.definitions), ImageBytes(defaultDefinitions()));
}

TEST(AbiturSettingsCommandsTest, LoadAbiturDefinitionsDamagedFileKeepsTheStandard)
{
    FolderSession f;
    AbiturDefinitions stored = defaultDefinitions();
    stored.MindestWochenstunden = 30;
    // Truncating the image to 118 bytes makes the load report both byte counts and fall back to
    // the standard.
    f.program.write(kAbiturDefinitionsFile, ImageBytes(stored).left(118));
    LoadAbiturDefinitions(f.session, f.ui);
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{QStringLiteral("Die Abitur-Definitions-Datei\r") +
                                                 QDir::toNativeSeparators(f.program.file("Abi4Def.DAT")) +
                                                 QStringLiteral("\rist beschädigt (118 statt 1704 Bytes)!\r\r"
                                                                "Es gilt die Standard-Abitur-Definition.")});
    EXPECT_EQ(ImageBytes(f.session.definitions), ImageBytes(defaultDefinitions()));
}

TEST(AbiturSettingsCommandsTest, SaveAbiturDefinitionsFailedWriteIsReported)
{
    FolderSession f;
    SetDefaultAbiturDefinitions(f.session.definitions);
    // A folder standing where the file belongs makes the write fail. The message ends with the
    // reason NotARegularFileReason gives for that path.
    f.program.blockWithFolder(kAbiturDefinitionsFile);
    EXPECT_FALSE(SaveAbiturDefinitions(f.session, f.ui, QDate(2011, 4, 5)));
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{QStringLiteral(" Fehler beim Speichern von: \r") +
                                                 QDir::toNativeSeparators(f.program.file("Abi4Def.DAT")) +
                                                 QStringLiteral("\r\r") +
                                                 NotARegularFileReason(f.program.file("Abi4Def.DAT"))});
}
