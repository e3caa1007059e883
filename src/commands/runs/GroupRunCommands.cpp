/*
 * Drives a group run over the active students of the group range. RunGroupCommand opens one
 * undoable command scope, builds the mode's empty grid and then walks the range with progress. For
 * each active student, a GroupRun works on a copy of the record: it runs either the mode's test
 * sequence or its computation on a fresh TestRun. The returned row is added to the grid before the
 * copy, possibly changed, is written back. Afterwards the current index is restored. If a
 * record-changing mode was cancelled, the person is told how many records stay changed.
 */
#include "commands/runs/GroupRunCommands.h"

#include "commands/database/GroupRange.h"
#include "commands/port/WindowContent.h"
#include "commands/runs/FhrCommands.h"
#include "commands/runs/ProjectionCommands.h"
#include "commands/session/CommandScope.h"
#include "data/Cp1252.h"
#include "evaluation/ProjectionTexts.h"
#include "rules/FhrRules.h"
#include "rules/FindingTexts.h"
#include "rules/GroupRuns.h"
#include "rules/TestSequences.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

QString cancelledText(int done)
{
    // The \r characters break the message into lines; %1 takes the number of active students
    // processed before the person cancelled.
    return QStringLiteral("Der Gruppen-Lauf wurde abgebrochen.\r\rDie Datensätze der %1 bis dahin "
                          "bearbeiteten Schüler bleiben geändert;\rdie übrigen Schüler der Gruppe sind "
                          "unverändert.")
        .arg(done);
}

// One run over the group: the answers asked for before it and what a student's steps need.
class GroupRun {
public:
    // fhrStep_ gets the address of question_; both live exactly as long as the GroupRun, so the
    // pointer stays valid for the whole run.
    GroupRun(Session& session, Ui& ui, int mode)
        : session_(session), mode_(mode), question_(ui), fhrStep_(&question_)
    {
    }

    void askBeforeRun(Ui& ui)
    {
        // Only the best-pair mode asks, once and before the loop; the answer is then used for
        // every student of the run.
        if (mode_ == kGroupFhrBestPair)
            varyDoubling_ = AskGroupFhrVaryDoubling(session_, ui);
    }

    // The student's tests or computation in a fresh run; the stored record where the mode
    // works on it, a copy otherwise. The row refers to the run until the next student's.
    GroupStudentRow process(StudentRecord& stored)
    {
        // Each student starts from a new TestRun, so counters, findings and texts do not carry
        // over; the returned row's texts refer into run_, which is why a row is valid only until
        // the next call.
        run_ = session_.newTestRun();
        const TestResultTable& table = run_.table;
        int pair = 0;
        if (const std::optional<GroupTestMode> test = GroupTestModeNumbered(mode_)) {
            // The copy taken before the test lets a mode that does not change records still mark
            // the database dirty when the test sequence rewrote the stored bytes.
            const StudentRecord before = stored;
            const GroupStudentResult result = RunGroupTest(*test, stored, session_.testContext(), run_.table,
                                                           NeedsFhrTest(*test) ? &fhrStep_ : nullptr);
            // When the test also produced Abitur blocks, their numbers fill number texts 1 to 5
            // for the grid.
            if (result.blocks)
                SetAbiturNumbers(run_.texts, *result.blocks, session_.definitions);
            if (GroupRunChangesRecords(mode_) || !SameRecordBytes(before, stored))
                session_.database.setDirty(true);
        } else {
            pair = compute(stored);
        }
        run_.count();
        // table refers into run_, so the counters read here include what run_.count() just added;
        // firstReason stays empty when there are no findings, otherwise it is the text of the
        // first finding.
        return {stored,         ClassifyStudent(table.counters, run_.alarmCount()),
                table.counters, run_.texts,
                pair,           table.findings.empty() ? std::string() : FindingText(table.findings.front())};
    }

private:
    // The computation modes; returns the pair of mode 26.
    int compute(StudentRecord& stored)
    {
        switch (mode_) {
        case kGroupAbiturProjection:
        case kGroupAbiturMaximum:
            GroupAbiturProjection(
                session_, stored,
                mode_ == kGroupAbiturProjection ? ProjectionKind::Average : ProjectionKind::Maximum, run_);
            return 0;
        case kGroupFhrProjection:
            GroupFhrProjection(session_, stored, run_);
            return 0;
        case kGroupFhrBestPair: {
            const FhrGroupBest best = GroupFhrBestPair(session_, stored, varyDoubling_, run_);
            // Without a pair the grid shows no numbers of a pair that was not chosen.
            if (best.pair == 0)
                run_.texts.resetNumbers();
            return best.pair;
        }
        case kGroupAbiturResult: {
            // The Abitur result works on a copy, so mode 27 never changes the stored record;
            // without blocks, a default AbiturBlockResult fills the numbers.
            StudentRecord copy = stored;
            const std::optional<AbiturBlockResult> blocks =
                RunTestSequence(TestSequence::AbiturComputation, copy, session_.testContext(), run_.table);
            SetAbiturNumbers(run_.texts, blocks.value_or(AbiturBlockResult{}), session_.definitions);
            return 0;
        }
        default:  // 23, 24, 25
            // Modes 23, 24 and 25 give semester pairs 1, 2 and 3; for example, mode 24 gives 24 -
            // 23 + 1 = 2.
            GroupFhrPair(session_, stored, mode_ - kGroupFhrPair12 + 1, run_);
            return 0;
        }
    }

    Session& session_;
    int mode_;
    UiFhrSearchQuestion question_;
    GroupFhrStep fhrStep_;
    bool varyDoubling_ = false;
    TestRun run_;  // the student's in hand
};

}  // namespace

bool GroupRunChangesRecords(int mode)
{
    // Modes 5 to 7 are test modes and 23 to 26 are FHR computations; mode 22 (FHR projection) and
    // mode 27 (Abitur result), for instance, return false.
    return (mode >= 5 && mode <= 7) || (mode >= kGroupFhrPair12 && mode <= kGroupFhrBestPair);
}

std::string GroupRunTitle(const Session& session, int mode)
{
    if (const std::optional<GroupTestMode> test = GroupTestModeNumbered(mode)) {
        // The numbered test modes have a title that depends on whether kumulativ is 1; the UTF-8
        // title is converted to Windows-1252.
        const bool cumulative = session.programSettings.kumulativ == 1;
        return cp1252::fromUtf8(GroupTestTitle(*test, cumulative));
    }
    switch (mode) {
    case kGroupAbiturProjection:
        return ProjectionGroupTitle(ProjectionKind::Average);
    case kGroupAbiturMaximum:
        return ProjectionGroupTitle(ProjectionKind::Maximum);
    case kGroupAbiturResult:
        return "Berechnung des Abitur-Ergebnisses";
    default:
        // From RunGroupCommand only the FHR modes 22 to 26 reach this default.
        return FhrGroupTitle(mode);
    }
}

GroupRunContent RunGroupCommand(Session& session, Ui& ui, int mode)
{
    // A mode outside 1..11 and 20..27 returns an empty content without opening a scope, showing a
    // window or touching a record.
    if (!IsGroupRunMode(mode))
        return {};
    // The computations store their results: the run is one step of the undo stack.
    CommandScope scope(session, ui, toQString(GroupRunTitle(session, mode)));
    StudentDatabase& database = session.database;
    // Saved here and set again after the loop, so the run leaves the same student current.
    const Word current = database.currentIndex();
    GroupRunContent display =
        MakeGroupRunContent(mode, GroupRunTitle(session, mode), AlarmThreshold(session.programSettings));

    // The range is half-open, [begin, end); an empty range gets a single "keine passenden Daten"
    // row instead of a run.
    const IndexRange range = GroupRange(database);
    if (range.empty()) {
        SetNoMatchingData(display);
        ui.show(display);
        return display;
    }

    GroupRun run(session, ui, mode);
    run.askBeforeRun(ui);
    int processed = 0;
    {
        // The progress object lives only in this block, so it is gone before the closing message
        // and the display appear.
        const std::unique_ptr<RunProgress> progress =
            ui.startProgress(toQString(display.caption), range.size());
        for (int index = range.begin; index < range.end; ++index) {
            // Inactive records get no row, but they still advance the progress.
            if (database.record(static_cast<std::size_t>(index)).aktiv == kActive) {
                // The row refers to this copy, so AddGroupRow must come before the copy is written
                // back over the stored record.
                StudentRecord record = database.record(static_cast<std::size_t>(index));
                AddGroupRow(display, run.process(record));
                database.setRecord(static_cast<std::size_t>(index), record);
                ++processed;
            }
            // step gets the number of indices passed so far, for example 3 after the third index;
            // false stops the loop. cancelled is set only when indices remain, so stopping at the
            // last index counts as a finished run.
            if (!progress->step(index - range.begin + 1)) {
                display.cancelled = index + 1 < range.end;
                break;
            }
        }
    }
    database.setCurrentIndex(current);
    // The message appears only when stored records really changed: a record-changing mode with at
    // least one processed student.
    if (display.cancelled && GroupRunChangesRecords(mode) && processed > 0)
        ui.message(MessageKind::Information, cancelledText(processed));
    ui.show(display);
    return display;
}

}  // namespace velmora
