#include <gtest/gtest.h>

#include <cstring>

#include "commands/runs/StatisticsCommands.h"
#include "support/CommandFixture.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class StatisticsCommandsTest : public CommandFixture {
protected:
    // Four students, the third a new record (" ???") that ends the group; the fourth inactive
    // in the group of the first two would be skipped, here it stands after the end.
    void SetUp() override
    {
        // All five records copy one typical student and differ only by name. The 1 passed last
        // makes Ina, the inactive one, the current record.
        const StudentRecord typical = RecordBuilder::typicalStudent();
        StudentRecord inactive = RecordBuilder(typical).name("Ina", "Ruhe");
        inactive.aktiv = kInactive;
        useRecords({RecordBuilder(typical).name("Anna", "Adam"), inactive,
                    RecordBuilder(typical).name("Bea", "Berg"), RecordBuilder(typical).name("", " ???"),
                    RecordBuilder(typical).name("Cem", "Cohen")},
                   1);
        // A copy taken before any command runs, for recordsUnchanged to compare against.
        before = session.database.records();
    }

    // Compares the raw bytes of every record, so a change by a command shows even in fields the
    // tests never read.
    bool recordsUnchanged() const
    {
        const auto& records = session.database.records();
        return records.size() == before.size() &&
               std::memcmp(records.data(), before.data(), records.size() * sizeof(StudentRecord)) == 0;
    }

    // A window's caption (`titel`) and group label (`bedingungen`), readable.
    template <class Window> static std::string titel(const Window& window)
    {
        return cp1252::toUtf8(window.caption);
    }
    template <class Window> static std::string bedingungen(const Window& window)
    {
        return cp1252::toUtf8(window.groupLabel);
    }

    std::vector<StudentRecord> before;
};

}  // namespace

TEST_F(StatisticsCommandsTest, AllActiveOrTheGroup)
{
    EXPECT_EQ(StatisticsRecords(session, StatisticsScope::AllActive).size(), 5u);
    // From the current record (1, inactive) to the record before " ???".
    EXPECT_EQ(StatisticsRecords(session, StatisticsScope::Group).size(), 2u);

    const GradeStatisticsOutcome all = AbiturStatistics(session, ui, StatisticsScope::AllActive);
    EXPECT_EQ(all.table.totals().students, 3);
    EXPECT_EQ(all.table.passing, 3);
    EXPECT_EQ(titel(all.window), "Gesamt-Abitur-Ergebnis-Statistik");
    EXPECT_EQ(bedingungen(all.window), "für alle aktiven Schüler der Datenbank");

    const GradeStatisticsOutcome group = AbiturStatistics(session, ui, StatisticsScope::Group);
    EXPECT_EQ(group.table.totals().students, 1);  // Bea; Ina is inactive
    EXPECT_EQ(bedingungen(group.window),
              "für Schüler der Gruppe (ab aktuellen bis letzten oder leeren Datensatz)");

    // Each statistics run stores and refreshes once, so two runs give two of each.
    EXPECT_EQ(ui.storeCount, 2);
    EXPECT_EQ(ui.refreshCount, 2);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_TRUE(recordsUnchanged());
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(StatisticsCommandsTest, CourseAndSubjectStatistics)
{
    // The course window shows the count of the same 3 students as the text "3".
    const CourseStatisticsOutcome course = CourseStatistics(session, ui, StatisticsScope::AllActive);
    EXPECT_EQ(course.table.students.students, 3);
    EXPECT_EQ(titel(course.window), "Kurs-Bewertungs-Statistik");
    EXPECT_EQ(course.window.students, "3");
    EXPECT_EQ(course.window.grid.rowCount(), 61);

    // In the group only Bea counts, and the histogram keeps the semester kind that also appears in
    // the window caption.
    const SubjectStatisticsOutcome subject =
        SubjectStatistics(session, ui, StatisticsScope::Group, HistogramKind::Semester3);
    EXPECT_EQ(subject.histogram.kind, HistogramKind::Semester3);
    EXPECT_EQ(subject.histogram.students.students, 1);
    EXPECT_EQ(titel(subject.window), "Fächer-Bewertungs-Statistik (3. Semester)");

    EXPECT_EQ(ui.storeCount, 2);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_TRUE(recordsUnchanged());
}

TEST_F(StatisticsCommandsTest, AGroupStartingAtANewRecordIsEmpty)
{
    session.database.setCurrentIndex(3);
    EXPECT_TRUE(StatisticsRecords(session, StatisticsScope::Group).empty());
    const GradeStatisticsOutcome outcome = AbiturStatistics(session, ui, StatisticsScope::Group);
    EXPECT_EQ(outcome.table.totals().students, 0);
    EXPECT_EQ(outcome.window.passing, "???");
    EXPECT_EQ(outcome.window.averageGrade, "???");
    EXPECT_EQ(session.database.currentIndex(), 3);
}

TEST_F(StatisticsCommandsTest, EveryMenuItemOpensItsWindowOverItsStudents)
{
    struct Case {
        StatisticsScope scope;
        StatisticsItem item;
        WindowKind window;
        const char* caption;
        const char* students;
    };
    constexpr StatisticsScope all = StatisticsScope::AllActive;
    constexpr StatisticsScope group = StatisticsScope::Group;
    const Case cases[] = {
        {all, StatisticsItem::Grades, WindowKind::GradeStatistics, "Gesamt-Abitur-Ergebnis-Statistik", "3"},
        {group, StatisticsItem::Grades, WindowKind::GradeStatistics, "Gesamt-Abitur-Ergebnis-Statistik", "1"},
        {all, StatisticsItem::Courses, WindowKind::CourseStatistics, "Kurs-Bewertungs-Statistik", "3"},
        {group, StatisticsItem::SubjectsWritten, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (schriftliche Prüfung)", "1"},
        {all, StatisticsItem::SubjectsSemester4Written, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (4. Semester; Teilnehmer an schriftlicher Prüfung)", "3"},
        {all, StatisticsItem::SubjectsSemester1, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (1. Semester)", "3"},
        {group, StatisticsItem::SubjectsSemester2, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (2. Semester)", "1"},
        {all, StatisticsItem::SubjectsSemester3, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (3. Semester)", "3"},
        {all, StatisticsItem::SubjectsSemester4, WindowKind::SubjectStatistics,
         "Fächer-Bewertungs-Statistik (4. Semester)", "3"},
    };
    for (const Case& c : cases) {
        const std::string label = c.caption + std::string(c.scope == group ? " (Gruppe)" : "");
        // A fresh scripted ui for each case, so windows, messages and counts from earlier cases do
        // not add up.
        ui = ScriptedUi();
        ShowStatistics(session, ui, c.scope, c.item);

        // Exactly one window of the expected kind. ASSERT keeps the checks below from reading
        // windows[0] when no window opened.
        ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{c.window}) << label;
        EXPECT_EQ(ui.windows[0].caption, QString::fromUtf8(c.caption)) << label;
        // The ui was refreshed once before the window opened.
        EXPECT_EQ(ui.windows[0].refreshesBefore, 1) << label;
        // Grade windows record their data apart from the data the course and subject windows
        // share, so the student count is read from the matching list.
        const std::string& students = c.item == StatisticsItem::Grades ? ui.gradeStatistics.at(0).students
                                                                       : ui.cohortStatistics.at(0).students;
        EXPECT_EQ(students, c.students) << label;
        EXPECT_EQ(session.database.currentIndex(), 1) << label;
        EXPECT_TRUE(ui.shown.empty()) << label;
    }
    EXPECT_TRUE(recordsUnchanged());
    EXPECT_FALSE(session.database.dirty());
}
