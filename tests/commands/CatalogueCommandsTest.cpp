/*
 * Exercises RebuildCatalogue and SaveCatalogueFile on a CatalogueSession that provides a program
 * folder and a data folder. With no catalogue file, RebuildCatalogue must fall back to the
 * built-in defaults adjusted by the school type. A file in either folder is taken over whole, with
 * a warning for changed subject names or report positions. A truncated file must be rejected with
 * an error naming its path and sizes. SaveCatalogueFile must write the full catalogue image and,
 * on failure, report the native path followed by WriteFailureReason's text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "commands/settings/CatalogueCommands.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "storage/CatalogueFile.h"
#include "storage/FileIo.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::CatalogueSession;
using velmora::testing::ImageBytes;

namespace {

// The built-in defaults, which each case edits before writing them out as a catalogue file.
SubjectCatalogue defaultCatalogue()
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    return catalogue;
}

// Shared tail of both warnings; each warning is its own heading plus this text, so the tests
// compare whole messages.
const QString kRedefine = QStringLiteral("\r\rLöschen Sie die Datei \"FachDef4.DAT\" im Programm-Ordner!\r"
                                         "Definieren Sie die besonderen Fächer Ihrer Schule nach einem\r"
                                         "Programm-Neustart neu!");
const QString kNamesWarning = QStringLiteral("Problem durch geänderte Fächerbezeichnungen") + kRedefine;
const QString kPositionsWarning =
    QStringLiteral("Achtung!!! Geänderte Zeugnispositionen für die Fächer!") + kRedefine;

}  // namespace

TEST(CatalogueCommandsTest, RebuildCatalogueWithoutFileDefaultsAndSchoolType)
{
    CatalogueSession f;
    // With no file, SportGymnasium must put Sport among the main subjects at index 23 and last in
    // mainSubjects, and the edit to entry 5 is lost because the rebuild starts from the defaults.
    f.session.schoolSettings.SportGymnasium = 1;
    f.session.catalogue[5].Fachname.set("im Dialog geändert");
    RebuildCatalogue(f.session, f.ui);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.session.catalogue[5].Fachname, "evangelische Religion");
    EXPECT_EQ(FindSubject(f.session.catalogue, "Sport", kAttrHauptfach), 23);
    EXPECT_EQ(f.session.subjectLists.row1, std::vector<std::string>{"Deutsch"});
    EXPECT_EQ(f.session.subjectLists.mainSubjects.back(), "Sport");
}

TEST(CatalogueCommandsTest, RebuildCatalogueOlderCatalogueFilesAreUsedAndWarnedAbout)
{
    // Entry 1 defaults to "Biologie" at position 18, which gives no warning. A changed name gives
    // the names warning, a changed position gives the positions warning, and both together give
    // both, names first.
    const struct {
        const char* firstName;
        Word firstPosition;
        std::vector<QString> warnings;
    } cases[] = {
        {"Biologie", 18, {}},
        {"Arbeit-Wirtschaft-Technik", 18, {kNamesWarning}},
        {"Biologie", 4, {kPositionsWarning}},
        {"Arbeit-Wirtschaft-Technik", 0, {kNamesWarning, kPositionsWarning}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstName);
        CatalogueSession f;
        f.session.schoolSettings.SportGymnasium = 1;  // replaced by the file
        SubjectCatalogue catalogue = defaultCatalogue();
        catalogue[1].Fachname.set(c.firstName);
        catalogue[1].Zeugnisposition = c.firstPosition;
        // A change that no warning concerns; the whole-image comparison below shows that it is
        // taken over too.
        catalogue[30].Faktor2 = 2.5;
        f.program.write(kCatalogueFile, ImageBytes(catalogue));

        RebuildCatalogue(f.session, f.ui);
        EXPECT_EQ(f.ui.texts(), c.warnings);
        for (const auto& shown : f.ui.shown)
            EXPECT_EQ(shown.kind, MessageKind::Warning);
        EXPECT_EQ(ImageBytes(f.session.catalogue), ImageBytes(catalogue));
        // The subject lists are rebuilt from the loaded catalogue, so sciences[1] follows the
        // file's first name.
        EXPECT_EQ(f.session.subjectLists.sciences[1], c.firstName);
    }
}

TEST(CatalogueCommandsTest, RebuildCatalogueCatalogueFileFromTheDataFolder)
{
    CatalogueSession f;
    SubjectCatalogue catalogue = defaultCatalogue();
    catalogue[25].Fachname.set("Astronomie");
    catalogue[25].istNaturwissenschaft = 1;
    // Only the data folder holds the file; marking entry 25 as a science must make "Astronomie"
    // the last science.
    f.data.write(kCatalogueFile, ImageBytes(catalogue));
    RebuildCatalogue(f.session, f.ui);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.session.subjectLists.sciences.back(), "Astronomie");
}

TEST(CatalogueCommandsTest, RebuildCatalogueDamagedCatalogueFileIsReportedAndNotUsed)
{
    CatalogueSession f;
    f.session.schoolSettings.MusikGymnasium = 1;
    SubjectCatalogue catalogue = defaultCatalogue();
    catalogue[1].Fachname.set("Anders");
    // Only 19000 bytes are written, so the message must say 19000 instead of 19592, and the
    // defaults adjusted for MusikGymnasium apply instead: Biologie stays, and Musik lands at index
    // 15.
    f.program.write(kCatalogueFile, ImageBytes(catalogue).left(19000));

    RebuildCatalogue(f.session, f.ui);
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(f.ui.shown[0].text, QStringLiteral("Die Fächer-Definitions-Datei\r") +
                                      QDir::toNativeSeparators(f.program.file("FachDef4.DAT")) +
                                      QStringLiteral("\rist beschädigt (19000 statt 19592 Bytes)!\r\r"
                                                     "Die Datei wird nicht verwendet."));
    EXPECT_EQ(f.session.catalogue[1].Fachname, "Biologie");
    EXPECT_EQ(FindSubject(f.session.catalogue, "Musik", kAttrHauptfach), 15);
}

TEST(CatalogueCommandsTest, SaveCatalogueFileWritesTheWholeImageOrReportsThePath)
{
    CatalogueSession f;
    f.session.catalogue[7].StundenNormal = 3;
    EXPECT_TRUE(SaveCatalogueFile(f.session, f.ui));
    EXPECT_EQ(f.program.read(kCatalogueFile), ImageBytes(f.session.catalogue));
    // The same 19592 bytes that the damaged-file message expects as the full size.
    EXPECT_EQ(f.program.read(kCatalogueFile).size(), 19592);

    // A subfolder that does not exist makes the write fail with ENOENT; the expected message
    // begins with a space.
    f.session.programFolder = f.program.path() + "fehlt/";
    EXPECT_FALSE(SaveCatalogueFile(f.session, f.ui));
    EXPECT_EQ(f.ui.texts(),
              std::vector<QString>{QStringLiteral(" Fehler beim Speichern von: \r") +
                                   QDir::toNativeSeparators(f.program.path() + "fehlt/FachDef4.DAT") +
                                   QStringLiteral("\r\r") +
                                   WriteFailureReason(ENOENT, f.program.path() + "fehlt/FachDef4.DAT")});
}
