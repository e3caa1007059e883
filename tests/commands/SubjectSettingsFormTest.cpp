/*
 * Exercises the subject settings dialog over a catalogue session. open shows an entry, and moveTo
 * stores the shown fields into that entry before showing another. finish stores and writes the
 * catalogue file, while restoreDefaults and cancel act only on the catalogue in memory. The dialog
 * remembers the last selected entry between openings. A refused number blocks the whole store and
 * keeps the dialog on its entry, while a forbidden main-subject tick drops only that flag and
 * shows an error.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "commands/settings/SubjectSettingsForm.h"
#include "data/Catalogue.h"
#include "storage/CatalogueFile.h"
#include "storage/FileIo.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::CatalogueSession;
using velmora::testing::ImageBytes;

TEST(SubjectSettingsFormTest, MovingStoresTheShownEntryAndShowsTheNext)
{
    CatalogueSession f;
    SubjectSettingsForm dialog;
    SubjectEntryFields shown = dialog.open(f.session, f.ui);
    // Opening stores the editor once before showing entry 1.
    EXPECT_EQ(f.ui.storeCount, 1);
    EXPECT_EQ(shown.number, 1);
    EXPECT_EQ(shown.Fachname, QStringLiteral("Biologie"));
    EXPECT_EQ(shown.AufgabenFeld, 3);
    EXPECT_EQ(shown.Zeugnisposition, QStringLiteral("18"));
    EXPECT_TRUE(shown.ticked[0]);  // ist Hauptfach
    EXPECT_TRUE(shown.ticked[6]);  // ist Naturwissenschaft

    shown.Fachname = QStringLiteral("Biologie mit einem Namen, der länger ist als vierzig Zeichen");
    shown.AufgabenFeld = 2;
    shown.StundenNormal = QStringLiteral(" 3 ");
    shown.ticked[0] = false;
    shown.ticked[12] = true;
    // Stores the edited fields into entry 1, then returns the fields of entry 23.
    const std::optional<SubjectEntryFields> next = dialog.moveTo(f.session, f.ui, 23, shown);
    ASSERT_TRUE(next);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(next->Fachname, QStringLiteral("Sport"));
    EXPECT_EQ(dialog.selectedEntry(), 23);

    const SubjectDefinition& biology = f.session.catalogue[1];
    // The name is cut to 40 characters, ending at "länger ist", with the umlaut held as one byte.
    EXPECT_EQ(biology.Fachname.get(), "Biologie mit einem Namen, der l\xE4nger ist");
    EXPECT_EQ(biology.AufgabenFeld, 2);
    // The hours text " 3 " is read as 3, so surrounding spaces are accepted.
    EXPECT_EQ(biology.StundenNormal, 3);
    EXPECT_EQ(biology.istHauptfach, 0);
    // ticked[12] sets istGesellschaftswissenschaft, just as ticked[6] sets istNaturwissenschaft.
    EXPECT_EQ(biology.istGesellschaftswissenschaft, 1);
    EXPECT_EQ(biology.istNaturwissenschaft, 1);

    // The dialog opens on the last entry again.
    EXPECT_EQ(dialog.open(f.session, f.ui).number, 23);
    // A target past the end lands on entry 30.
    EXPECT_EQ(dialog.moveTo(f.session, f.ui, 99, *next)->number, 30);
}

TEST(SubjectSettingsFormTest, MainSubjectOnlyWhereAllowed)
{
    CatalogueSession f;
    SubjectSettingsForm dialog;
    dialog.open(f.session, f.ui);
    SubjectEntryFields blank =
        *dialog.moveTo(f.session, f.ui, 0, SubjectEntryFieldsOf(f.session.catalogue, 1));
    blank.ticked[0] = true;
    blank.ticked[11] = true;  // ist Sport
    blank.Zeugnisposition = QStringLiteral("30");
    // The move still succeeds; only the main-subject tick is refused.
    ASSERT_TRUE(dialog.moveTo(f.session, f.ui, 23, blank));
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(f.ui.shown[0].text,
              QStringLiteral("Hauptfächer können nur ausgewählte Fächer werden!\r\r"
                             "Wenden Sie sich zur Problemklärung an den Programm-Autor!"));
    EXPECT_EQ(f.session.catalogue[0].istHauptfach, 0);
    EXPECT_EQ(f.session.catalogue[0].istSport, 1);  // the rest of the entry is stored
    EXPECT_EQ(f.session.catalogue[0].Zeugnisposition, 30);

    // Sport may become a main subject.
    SubjectEntryFields sport = SubjectEntryFieldsOf(f.session.catalogue, 23);
    sport.ticked[0] = true;
    ASSERT_TRUE(dialog.moveTo(f.session, f.ui, 1, sport));
    // No new message: entry 23 may take the tick.
    EXPECT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.session.catalogue[23].istHauptfach, 1);
}

TEST(SubjectSettingsFormTest, RefusedNumberStoresNothingAndKeepsTheEntry)
{
    const struct {
        SubjectEntryFields (*edit)(SubjectEntryFields);
        const char* message;
    } cases[] = {
        {[](SubjectEntryFields s) {
             s.Zeugnisposition = "x1";
             return s;
         },
         "\"x1\" ist keine gültige ganze Zahl!"},
        {[](SubjectEntryFields s) {
             s.StundenHauptfach = "";
             return s;
         },
         "\"\" ist keine gültige ganze Zahl!"},
        {[](SubjectEntryFields s) {
             s.StundenNormal = "-1";
             return s;
         },
         "\"-1\" liegt nicht im Bereich von 0 bis 65535!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CatalogueSession f;
        SubjectSettingsForm dialog;
        SubjectEntryFields shown = dialog.open(f.session, f.ui);
        shown.Fachname = QStringLiteral("Neu");
        shown.ticked[0] = false;
        const SubjectCatalogue before = f.session.catalogue;
        // moveTo and finish each show the message once, which is why two identical texts are
        // expected.
        EXPECT_FALSE(dialog.moveTo(f.session, f.ui, 2, c.edit(shown)));
        EXPECT_FALSE(dialog.finish(f.session, f.ui, c.edit(shown)));
        EXPECT_EQ(f.ui.texts(), (std::vector<QString>(2, QString::fromUtf8(c.message))));
        EXPECT_EQ(dialog.selectedEntry(), 1);
        // The name edit "Neu" is not stored either: a refused number keeps the whole entry out of
        // the catalogue.
        EXPECT_EQ(ImageBytes(f.session.catalogue), ImageBytes(before));
        EXPECT_FALSE(f.program.exists(kCatalogueFile));
    }
}

TEST(SubjectSettingsFormTest, StandardThenBeendenWritesAndRebuilds)
{
    CatalogueSession f;
    // Set before opening so that a sport adjustment could apply; after the write it must not.
    f.session.schoolSettings.SportGymnasium = 1;
    SubjectSettingsForm dialog;
    SubjectEntryFields shown = dialog.open(f.session, f.ui);
    f.session.catalogue[4].Fachname.set("verstellt");
    // Resets the catalogue in memory and returns the fields of the shown entry.
    shown = dialog.restoreDefaults(f.session);
    EXPECT_EQ(f.session.catalogue[4].Fachname, "Englisch");
    EXPECT_FALSE(f.program.exists(kCatalogueFile));  // nothing written before "Beenden"

    shown.Fachname = QStringLiteral("Bio");
    ASSERT_TRUE(dialog.finish(f.session, f.ui, shown));
    EXPECT_TRUE(f.ui.shown.empty());
    // A successful finish refreshes the views once and writes the catalogue exactly as it is in
    // memory.
    EXPECT_EQ(f.ui.refreshCount, 1);
    const QByteArray written = f.program.read(kCatalogueFile);
    EXPECT_EQ(written, ImageBytes(f.session.catalogue));
    // The file now decides: no sport adjustment, the new name in the lists.
    EXPECT_EQ(FindSubject(f.session.catalogue, "Sport", kAttrHauptfach), 0);
    // The subject lists are rebuilt from the written catalogue, so the renamed Biologie appears as
    // "Bio".
    EXPECT_EQ(f.session.subjectLists.sciences[1], "Bio");
}

TEST(SubjectSettingsFormTest, FailedWriteKeepsTheDialogAndTheChanges)
{
    CatalogueSession f;
    SubjectSettingsForm dialog;
    SubjectEntryFields shown = dialog.open(f.session, f.ui);
    shown.Fachname = QStringLiteral("Bio");
    // A folder standing at the file's path makes the write fail.
    f.program.blockWithFolder(kCatalogueFile);
    EXPECT_FALSE(dialog.finish(f.session, f.ui, shown));
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{QStringLiteral(" Fehler beim Speichern von: \r") +
                                                 QDir::toNativeSeparators(f.program.file("FachDef4.DAT")) +
                                                 QStringLiteral("\r\r") +
                                                 NotARegularFileReason(f.program.file("FachDef4.DAT"))});
    // The stored edit stays in memory after the failed write.
    EXPECT_EQ(f.session.catalogue[1].Fachname, "Bio");
}

TEST(SubjectSettingsFormTest, AbbrechenUndoesStoredEntriesAndTheStandard)
{
    CatalogueSession f;
    f.session.catalogue[4].Fachname.set("Englisch (bilingual)");
    const SubjectCatalogue opened = f.session.catalogue;
    SubjectSettingsForm dialog;
    SubjectEntryFields shown = dialog.open(f.session, f.ui);
    shown.Fachname = QStringLiteral("Bio");
    ASSERT_TRUE(dialog.moveTo(f.session, f.ui, 4, shown));
    dialog.restoreDefaults(f.session);
    // Cancel brings back the catalogue as it was at open, undoing both the entry stored by moveTo
    // and the restored defaults.
    dialog.cancel(f.session);
    EXPECT_EQ(ImageBytes(f.session.catalogue), ImageBytes(opened));
    EXPECT_FALSE(f.program.exists(kCatalogueFile));
    EXPECT_EQ(dialog.selectedEntry(), 4);  // the dialog still opens where it was left
}
