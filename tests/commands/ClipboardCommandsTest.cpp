/*
 * Tests the internal clipboard commands CopyRecord, CutRecord, PasteRecord and ShowClipboard on a
 * CommandFixture session. Copying leaves the data unchanged. A paste inserts a record under the
 * smallest unused key, makes it current and marks the data changed. Pasting a deleted copy, or
 * pasting while a record behind the usable ones is current, is refused with the same message. Cut
 * moves the student behind the others and keeps the record in session.clipboard for a later paste.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/database/ClipboardCommands.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Names = std::vector<std::string>;
using Keys = std::vector<Word>;

class ClipboardCommandsTest : public CommandFixture {};

const QString kPasteRefused =
    QStringLiteral("Bitte fügen Sie den Schüler weiter vorne\rin der Gruppe der aktiven Schüler ein!");

// Both records are compared byte for byte after zeroing both keys, because a pasted copy may
// differ from its source only in interneNummer.
bool sameExceptKey(StudentRecord a, StudentRecord b)
{
    a.interneNummer = b.interneNummer = 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST_F(ClipboardCommandsTest, PastedCopyGetsTheSmallestFreeKey)
{
    // Keys 1, 5 and 3 leave 2 as the smallest free key, which the pasted copy must get.
    useRecords({student("A", "", kActive, 1), student("B", "", kActive, 5), student("C", "", kActive, 3)}, 1);
    record(1).Geburtsort.set("Rostock");
    CopyRecord(session, ui);
    EXPECT_FALSE(session.database.dirty());

    // Index 2 is the last record, so the copy lands at index 3 and becomes current.
    session.database.setCurrentIndex(2);
    EXPECT_TRUE(PasteRecord(session, ui));
    EXPECT_EQ(names(), (Names{"A", "B", "C", "B"}));
    EXPECT_EQ(keys(), (Keys{1, 5, 3, 2}));
    EXPECT_TRUE(sameExceptKey(record(3), record(1)));
    EXPECT_EQ(session.database.currentIndex(), 3);
    EXPECT_EQ(session.database.activeCount(), 4);
    EXPECT_EQ(session.database.visibleCount(), 4);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(ClipboardCommandsTest, PasteBeforeAnyCopyInsertsAnAllZeroRecord)
{
    useRecords({student("A")}, 0);
    // With nothing copied, a default StudentRecord is inserted under key 2, next to A's key, and
    // activeCount still rises to 2.
    EXPECT_TRUE(PasteRecord(session, ui));
    ASSERT_EQ(session.database.recordCount(), 2);
    EXPECT_TRUE(sameExceptKey(record(1), StudentRecord{}));
    EXPECT_EQ(record(1).interneNummer, 2);
    EXPECT_EQ(record(1).aktiv, kInactive);
    EXPECT_EQ(session.database.activeCount(), 2);
}

TEST_F(ClipboardCommandsTest, CutDeletesAndPasteBringsTheStudentBackUnderANewKey)
{
    useRecords({student("A"), student("B"), student("C")}, 0);
    CutRecord(session, ui);
    EXPECT_EQ(names(), (Names{"B", "C", "A"}));
    EXPECT_EQ(session.database.activeCount(), 2);
    EXPECT_TRUE(session.database.dirty());
    ASSERT_TRUE(session.clipboard.has_value());
    EXPECT_EQ(session.clipboard->aktiv, kActive);  // taken before it was deleted

    session.database.setCurrentIndex(1);
    EXPECT_TRUE(PasteRecord(session, ui));
    EXPECT_EQ(names(), (Names{"B", "C", "A", "A"}));
    // The pasted A goes after the moved original and takes key 1, while the original now carries
    // key 4.
    EXPECT_EQ(keys(), (Keys{2, 3, 4, 1}));
    EXPECT_EQ(session.database.activeCount(), 3);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ClipboardCommandsTest, PasteIsRefusedForDeletedCopiesAndBehindTheUsableRecords)
{
    showDeleted(true);
    session.programSettings.Warnhinweise = 1;
    useRecords({student("A"), student("B", "", kDeleted)}, 1);
    CopyRecord(session, ui);  // a deleted record
    session.database.setCurrentIndex(0);
    EXPECT_FALSE(PasteRecord(session, ui));

    // The copy is usable this time, but index 1 is the deleted record behind the active group, so
    // this paste is refused too.
    session.clipboard = record(0);
    session.database.setCurrentIndex(1);
    EXPECT_FALSE(PasteRecord(session, ui));

    // Both refusals show the same message, and the records and the dirty flag stay untouched.
    EXPECT_EQ(ui.texts(), (std::vector<QString>{kPasteRefused, kPasteRefused}));
    EXPECT_EQ(names(), (Names{"A", "B"}));
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(ClipboardCommandsTest, CutOfADeletedRecordIsRefused)
{
    showDeleted(true);
    useRecords({student("A"), student("B", "", kDeleted)}, 1);
    // The current record is the deleted B, so nothing is taken and nothing changes.
    CutRecord(session, ui);
    EXPECT_FALSE(session.clipboard.has_value());
    EXPECT_EQ(session.database.activeCount(), 1);
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(ClipboardCommandsTest, ShowClipboardNamesTheStudentWithoutStoringTheEditor)
{
    useRecords({student("Müller", "Jörg")}, 0);
    record(0).Geburtsdatum.set("03.04.92");
    session.clipboard = record(0);
    // Shows first name, name and birth date without storing the editor.
    ShowClipboard(session, ui);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("in der internen Zwischenablage befindet sich der Datensatz des "
                             "Schülers:\rJörg Müller; 03.04.92; ..."));
    EXPECT_EQ(ui.storeCount, 0);

    // With an empty clipboard the fields are blank, but the separators and the trailing "..."
    // remain.
    session.clipboard.reset();
    ShowClipboard(session, ui);
    EXPECT_EQ(
        ui.shown[1].text,
        QStringLiteral("in der internen Zwischenablage befindet sich der Datensatz des Schülers:\r ; ; ..."));
}
