/*
 * Tests SchoolListForm for the three list kinds. `open` takes the session's list, `add` and
 * `removeAt` edit the entries, and `finish` writes the list file with CRLF line ends and copies
 * the entries back into the session. Class names are cut to five characters. Completed subjects
 * keep their full names in the dialog and in the file, but are cut to 40 characters in the session
 * list. When the write fails, `finish` returns false and the session list keeps its old entries.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "commands/settings/SchoolListForm.h"
#include "data/Cp1252.h"
#include "storage/SchoolListFiles.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::FolderSession;

using Lines = std::vector<std::string>;

TEST(SchoolListFormTest, ClassListShowingWithoutFileCreatesIt)
{
    FolderSession f;
    LoadSchoolLists(f.session, f.ui);
    SchoolListForm dialog(SchoolListKind::Classes);
    dialog.open(f.session, f.ui);
    EXPECT_EQ(dialog.entries(), QStringList{"???"});
    EXPECT_EQ(f.program.read(kClassListFile), QByteArray("???\r\n"));
}

TEST(SchoolListFormTest, ClassListLongLinesAreShownAndWrittenCut)
{
    FolderSession f;
    f.program.write(kClassListFile, "12Bio-LK\r\n12a\r\n");
    LoadSchoolLists(f.session, f.ui);
    SchoolListForm dialog(SchoolListKind::Classes);
    dialog.open(f.session, f.ui);
    // "12Bio-LK" is cut to its first five characters, "12Bio".
    EXPECT_EQ(dialog.entries(), (QStringList{"12Bio", "12a"}));

    // A duplicate and an empty entry are ignored. "13b-GK" is cut to "13b-G", which makes the next
    // add a duplicate, so three entries remain.
    dialog.add(QStringLiteral("12a"));     // already listed
    dialog.add(QString());                 // empty
    dialog.add(QStringLiteral("13b-GK"));  // cut to "13b-G"
    dialog.add(QStringLiteral("13b-G"));
    EXPECT_EQ(dialog.entries(), (QStringList{"12Bio", "12a", "13b-G"}));
    // Removes "12a". The indices -1 and 7 are out of range and are ignored.
    dialog.removeAt(1);
    dialog.removeAt(-1);
    dialog.removeAt(7);
    ASSERT_TRUE(dialog.finish(f.session, f.ui));
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.program.read(kClassListFile), QByteArray("12Bio\r\n13b-G\r\n"));
    EXPECT_EQ(f.session.lists.classes, (Lines{"12Bio", "13b-G"}));
    EXPECT_EQ(f.ui.refreshCount, 1);
}

TEST(SchoolListFormTest, ClassListImportedClassesNotYetWrittenAreKept)
{
    FolderSession f;
    f.program.write(kClassListFile, "12a\r\n");
    LoadSchoolLists(f.session, f.ui);
    // Classes added in memory with `classListChanged` set are shown by the dialog, written by
    // `finish`, and then the flag is cleared.
    f.session.lists.classes.push_back("12b");  // added by the text import
    f.session.lists.classListChanged = true;
    SchoolListForm dialog(SchoolListKind::Classes);
    dialog.open(f.session, f.ui);
    EXPECT_EQ(dialog.entries(), (QStringList{"12a", "12b"}));
    ASSERT_TRUE(dialog.finish(f.session, f.ui));
    EXPECT_EQ(f.program.read(kClassListFile), QByteArray("12a\r\n12b\r\n"));
    EXPECT_FALSE(f.session.lists.classListChanged);
}

TEST(SchoolListFormTest, EmptyListIsWrittenAsItsPlaceholder)
{
    const struct {
        SchoolListKind kind;
        QString file;
        QByteArray written;
    } cases[] = {
        {SchoolListKind::Classes, kClassListFile, "???\r\n"},
        {SchoolListKind::Tutors, kTutorListFile, "???\r\n"},
        {SchoolListKind::CompletedSubjects, kCompletedSubjectsFile, "   - - -\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        FolderSession f;
        LoadSchoolLists(f.session, f.ui);
        SchoolListForm dialog(c.kind);
        dialog.open(f.session, f.ui);
        // When every entry is removed, the file holds that kind's placeholder line, not nothing.
        while (!dialog.entries().isEmpty())
            dialog.removeAt(0);
        ASSERT_TRUE(dialog.finish(f.session, f.ui));
        EXPECT_EQ(f.program.read(c.file), c.written);
    }
}

TEST(SchoolListFormTest, CompletedSubjectsShowsTheListInMemoryWithoutFileAndKeepsFullNames)
{
    FolderSession f;
    LoadSchoolLists(f.session, f.ui);
    SchoolListForm dialog(SchoolListKind::CompletedSubjects);
    dialog.open(f.session, f.ui);
    // Unlike the class list, opening this list with no file present does not create one; the
    // dialog shows the 19 default entries from memory.
    EXPECT_FALSE(f.program.exists(kCompletedSubjectsFile));
    ASSERT_EQ(dialog.entries().size(), 19);
    EXPECT_EQ(dialog.entries()[13], QStringLiteral("Philosophieren mit Kindern"));
    dialog.add(QStringLiteral("Französisch"));
    dialog.add(QStringLiteral("Informatik und Medienbildung (Wahlpflicht 11/12) lang"));
    ASSERT_TRUE(dialog.finish(f.session, f.ui));
    EXPECT_EQ(f.session.lists.completedSubjects.size(), 21u);
    EXPECT_EQ(f.session.lists.completedSubjects[13], "Philosophieren mit Kindern");
    EXPECT_EQ(f.session.lists.completedSubjects[19], cp1252::fromUtf8("Französisch"));
    // The 20th and 21st entries are the added ones. The session copy is cut to 40 characters,
    // ending at "(Wahlpflich", and "Französisch" is stored as cp1252.
    EXPECT_EQ(f.session.lists.completedSubjects[20], "Informatik und Medienbildung (Wahlpflich");

    // Read back from the file the dialog wrote, the names stay whole.
    SchoolListForm again(SchoolListKind::CompletedSubjects);
    // A second dialog reads the file written by the first one, where names are kept whole.
    again.open(f.session, f.ui);
    EXPECT_EQ(again.entries()[13], QStringLiteral("Philosophieren mit Kindern"));
}

TEST(SchoolListFormTest, TutorListFailedWriteKeepsDialogAndList)
{
    FolderSession f;
    f.program.write(kTutorListFile, "Frau Berg\r\n");
    LoadSchoolLists(f.session, f.ui);
    SchoolListForm dialog(SchoolListKind::Tutors);
    dialog.open(f.session, f.ui);
    dialog.add(QStringLiteral("Herr Stein"));
    // A subfolder that does not exist makes the write fail.
    f.session.programFolder = f.program.path() + "fehlt/";
    EXPECT_FALSE(dialog.finish(f.session, f.ui));
    EXPECT_EQ(f.ui.texts(),
              std::vector<QString>{QStringLiteral(" Fehler beim Speichern von: \r") +
                                   QDir::toNativeSeparators(f.program.path() + "fehlt/Tutoren.STL")});
    // After the failed write, the session keeps the old list and the dialog keeps the added tutor.
    EXPECT_EQ(f.session.lists.tutors, Lines{"Frau Berg"});
    EXPECT_EQ(dialog.entries(), (QStringList{"Frau Berg", "Herr Stein"}));
}
