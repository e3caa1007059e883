/*
 * Computes the three statistics over either every record or the current group and builds the
 * window content for each. Every statistic goes through runStatistic, which stores the editor
 * through a CommandScope and restores the current record index after the computation.
 * StatisticsRecords picks the span of records, and each Compute/Make pair turns that span into a
 * table and its window content. ShowStatistics chooses the statistic from the menu item and hands
 * the window to the Ui.
 */
#include "commands/runs/StatisticsCommands.h"

#include "commands/database/GroupRange.h"
#include "commands/port/WindowContent.h"
#include "commands/session/CommandScope.h"

namespace velmora {

namespace {

// Stores the editor, runs `compute` and shows the record that was current before again.
template <typename Compute> auto runStatistic(Session& session, Ui& ui, Compute compute)
{
    CommandScope scope(ui);
    // The index is taken after the scope has stored the editor and is set again before the scope's
    // destructor refreshes the views. The refresh therefore shows the record that was current when
    // the command began, whatever index the computation leaves behind.
    const Word current = session.database.currentIndex();
    auto outcome = compute();
    session.database.setCurrentIndex(current);
    return outcome;
}

// SubjectsWritten falls to the default and yields Written. ShowStatistics calls this only for the
// subject items, so Grades and Courses never reach it.
HistogramKind histogramKindOf(StatisticsItem item)
{
    switch (item) {
    case StatisticsItem::SubjectsSemester4Written:
        return HistogramKind::Semester4Written;
    case StatisticsItem::SubjectsSemester1:
        return HistogramKind::Semester1;
    case StatisticsItem::SubjectsSemester2:
        return HistogramKind::Semester2;
    case StatisticsItem::SubjectsSemester3:
        return HistogramKind::Semester3;
    case StatisticsItem::SubjectsSemester4:
        return HistogramKind::Semester4;
    default:
        return HistogramKind::Written;
    }
}

}  // namespace

std::span<const StudentRecord> StatisticsRecords(const Session& session, StatisticsScope scope)
{
    const std::vector<StudentRecord>& records = session.database.records();
    // AllActive hands over every record unfiltered; the statistics themselves pick the active,
    // named students.
    if (scope == StatisticsScope::AllActive)
        return records;
    const IndexRange range = GroupRange(session.database);
    // Without a group the result is an empty span. Otherwise it is the slice from begin of length
    // size: begin 10 and size 5 give records 10 to 14.
    if (range.empty())
        return {};
    return std::span<const StudentRecord>(records).subspan(static_cast<std::size_t>(range.begin),
                                                           static_cast<std::size_t>(range.size()));
}

GradeStatisticsOutcome AbiturStatistics(Session& session, Ui& ui, StatisticsScope scope)
{
    return runStatistic(session, ui, [&] {
        GradeStatisticsOutcome outcome;
        outcome.table = ComputeGradeTable(StatisticsRecords(session, scope), session.testContext());
        outcome.window =
            MakeGradeStatisticsContent(outcome.table, GradeStatisticsTitle(), StatisticsConditions(scope));
        return outcome;
    });
}

CourseStatisticsOutcome CourseStatistics(Session& session, Ui& ui, StatisticsScope scope)
{
    return runStatistic(session, ui, [&] {
        CourseStatisticsOutcome outcome;
        outcome.table = ComputeCourseTable(StatisticsRecords(session, scope), session.catalogue);
        outcome.window = MakeCourseStatisticsContent(outcome.table, session.catalogue,
                                                     CourseStatisticsTitle(), StatisticsConditions(scope));
        return outcome;
    });
}

SubjectStatisticsOutcome SubjectStatistics(Session& session, Ui& ui, StatisticsScope scope,
                                           HistogramKind kind)
{
    return runStatistic(session, ui, [&] {
        SubjectStatisticsOutcome outcome;
        outcome.histogram =
            ComputePointsHistogram(StatisticsRecords(session, scope), session.catalogue, kind);
        outcome.window = MakeSubjectStatisticsContent(
            outcome.histogram, session.catalogue, SubjectStatisticsTitle(kind), StatisticsConditions(scope));
        return outcome;
    });
}

void ShowStatistics(Session& session, Ui& ui, StatisticsScope scope, StatisticsItem item)
{
    switch (item) {
    case StatisticsItem::Grades:
        ui.show(AbiturStatistics(session, ui, scope).window);
        return;
    case StatisticsItem::Courses:
        // The course and subject outcomes both carry a CohortStatisticsContent, so the wrapper
        // type tells the Ui which window to open.
        ui.show(CourseStatisticsWindow{CourseStatistics(session, ui, scope).window});
        return;
    default:
        ui.show(SubjectStatisticsWindow{SubjectStatistics(session, ui, scope, histogramKindOf(item)).window});
        return;
    }
}

}  // namespace velmora
