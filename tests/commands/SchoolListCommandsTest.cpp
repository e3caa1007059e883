/*
 * Tests how LoadSchoolLists fills the session's class, tutor and completed-subject lists from
 * files in a FolderSession program folder. A missing file silently gives that list's default. A
 * file that cannot be read, or is larger than kListFileMaxSize, also falls back to the default,
 * but one message per such file is shown.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "commands/settings/SchoolListCommands.h"
#include "data/Cp1252.h"
#include "storage/SchoolListFiles.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::FolderSession;

using Lines = std::vector<std::string>;

TEST(SchoolListCommandsTest, MissingFilesGiveTheirDefaults)
{
    FolderSession f;
    LoadSchoolLists(f.session, f.ui);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.session.lists.classes, Lines{"???"});
    EXPECT_EQ(f.session.lists.tutors, Lines{"???"});
    EXPECT_EQ(f.session.lists.completedSubjects, DefaultCompletedSubjects());
}

TEST(SchoolListCommandsTest, WholeLinesAndReportedReadErrors)
{
    FolderSession f;
    f.program.write(kClassListFile, "12Bio-LK\r\n12a\r\n");
    // Putting a folder where the tutor list file should be makes reading it fail. The message then
    // ends with ReadFailureReason for that path.
    f.program.blockWithFolder(kTutorListFile);
    // One byte over kListFileMaxSize is enough for the file to be reported as damaged and ignored.
    f.program.write(kCompletedSubjectsFile, QByteArray(kListFileMaxSize + 1, 'x'));
    LoadSchoolLists(f.session, f.ui);
    // Loading keeps lines whole. Only the form cuts class names for display.
    EXPECT_EQ(f.session.lists.classes, (Lines{"12Bio-LK", "12a"}));  // offered whole
    EXPECT_EQ(f.session.lists.tutors, Lines{"???"});
    EXPECT_EQ(f.session.lists.completedSubjects, DefaultCompletedSubjects());
    EXPECT_EQ(f.ui.texts(), (std::vector<QString>{
                                QStringLiteral("Fehler beim Lesen von: \r") +
                                    QDir::toNativeSeparators(f.program.file("Tutoren.STL")) +
                                    QStringLiteral("\r\r") + ReadFailureReason(f.program.file("Tutoren.STL")),
                                QStringLiteral("Die Listen-Datei\r") +
                                    QDir::toNativeSeparators(f.program.file("AbsFaecher.AFL")) +
                                    QStringLiteral("\rist beschädigt (zu groß) und wird nicht verwendet!"),
                            }));
}
