/*
 * Runs the crediting commands of the menu. Each command works on a copy of a record: the current
 * one, or each active one of the group range. storeBack writes the copy back and marks the
 * database changed only when a byte differs. applyPlain dispatches the commands that need no
 * answer. The block-II proposal and withdrawing are handled separately because they may ask the
 * person. A group run tallies the block-II proposals into one closing message, and group
 * withdrawing is handed to GroupWithdrawCredits.
 */
#include "commands/runs/CreditCommands.h"

#include <cstring>

#include "commands/database/GroupOperations.h"
#include "commands/database/GroupRange.h"
#include "commands/session/CommandScope.h"
#include "compute/CreditBlockI.h"
#include "compute/CreditBlockII.h"
#include "compute/CreditCompulsoryResults.h"
#include "compute/CreditExamSubjects.h"
#include "compute/CreditSequences.h"
#include "compute/CreditWithdraw.h"

namespace velmora {

namespace {

// The length is passed explicitly, so the view needs no terminating zero.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The commands that need no answer from the person: one record-level step each.
bool applyPlain(CreditCommand command, StudentRecord& record, const CreditContext& context)
{
    // Returns false for the two commands that may need an answer. runForCurrent handles both
    // before it calls this function. In a group run, BestMainSubjectsForBlockII is handled in the
    // loop, and WithdrawCredits is redirected before the loop.
    switch (command) {
    case CreditCommand::CompulsoryExamSubjects:
        CompulsoryExamSubjects(record, context);
        return true;
    case CreditCommand::DoubledSubjects:
        CreditDoubledSubjects(record);
        return true;
    case CreditCommand::AllExamSubjects:
        CreditAllExamSubjects(record);
        return true;
    case CreditCommand::ExamSubjectsNotDoubled:
        CreditExamSubjectsNotDoubled(record);
        return true;
    case CreditCommand::CompulsoryResults:
        CreditCompulsoryResults(record, context);
        return true;
    case CreditCommand::CompleteBlockI:
        CompleteBlockI(record, context);
        return true;
    case CreditCommand::OptimalBlockI:
        CreditOptimalBlockI(record, context);
        return true;
    case CreditCommand::Automatic:
        CreditAutomatic(record, context);
        return true;
    case CreditCommand::BestMainSubjectsForBlockII:
    case CreditCommand::WithdrawCredits:
        break;
    }
    return false;
}

// Stores `copy` as the record at `index`; the database is changed when a byte differs.
void storeBack(Session& session, int index, const StudentRecord& copy)
{
    // Because the bytes are compared, a command that changes nothing does not mark the database
    // changed.
    if (!SameRecordBytes(session.database.record(static_cast<std::size_t>(index)), copy)) {
        session.database.setRecord(static_cast<std::size_t>(index), copy);
        session.database.setDirty(true);
    }
}

bool withdrawAlsoDoubled(const Session& session, Ui& ui, std::string_view question)
{
    // When DoppeltNeuErmitteln is 1, the doubling marks are withdrawn as well, without asking;
    // otherwise the person's answer decides.
    return session.programSettings.DoppeltNeuErmitteln == 1 ||
           ui.askDestructive(MessageKind::Confirmation, text(question));
}

void runForCurrent(Session& session, Ui& ui, CreditCommand command)
{
    const CreditContext context = CreditContextOf(session);
    const int index = session.database.currentIndex();
    // A copy, so a command that stops leaves the stored record untouched.
    StudentRecord copy = session.database.records()[index];
    switch (command) {
    case CreditCommand::WithdrawCredits:
        WithdrawCredits(copy, withdrawAlsoDoubled(session, ui, kWithdrawDoubledQuestion));
        break;
    case CreditCommand::BestMainSubjectsForBlockII: {
        // The question is asked only when NeedsExamProposal holds; otherwise the proposal is off
        // without asking.
        const bool propose = NeedsExamProposal(copy, context.definitions) &&
                             ui.ask(MessageKind::Confirmation, text(kBlockIIProposalQuestion));
        // A false result returns before storeBack, so nothing is written or marked changed.
        if (!BestMainSubjectsForBlockII(copy, context, propose))
            return;
        break;
    }
    default:
        applyPlain(command, copy, context);
        break;
    }
    storeBack(session, index, copy);
}

void runForGroup(Session& session, Ui& ui, CreditCommand command)
{
    const CreditContext context = CreditContextOf(session);
    const IndexRange range = GroupRange(session.database);
    // Counts the records in which the block-II proposal was done or skipped; it is only filled for
    // that command.
    BlockIIGroupTally tally;
    for (int index = range.begin; index < range.end; ++index) {
        // Inactive records are neither changed nor counted.
        if (session.database.records()[index].aktiv != kActive)
            continue;
        StudentRecord copy = session.database.records()[index];
        if (command == CreditCommand::BestMainSubjectsForBlockII) {
            // In a group run no question is asked; each record is either done or skipped.
            if (BestMainSubjectsForBlockIIInGroup(copy, context))
                ++tally.done;
            else
                ++tally.skipped;
        } else {
            applyPlain(command, copy, context);
        }
        storeBack(session, index, copy);
    }
    // An empty message means there is nothing to report, so no dialog opens; this is the case for
    // every command other than the block-II proposal if BlockIIGroupMessage returns empty for an
    // empty tally.
    if (const std::string message = BlockIIGroupMessage(tally); !message.empty())
        ui.message(MessageKind::Information, text(message));
}

}  // namespace

// The caption keeps its ampersand for StepCaption. Each of the ten commands appears once in
// kCreditMenu, so the empty result is not reached for a valid command.
QString CreditMenuCaption(CreditCommand command)
{
    for (const CreditMenuItem& item : kCreditMenu) {
        if (item.command == command)
            return QString::fromUtf8(item.caption);
    }
    return {};
}

CreditContext CreditContextOf(const Session& session)
{
    return {session.catalogue, session.definitions};
}

void RunCreditCommand(Session& session, Ui& ui, CreditCommand command)
{
    CommandScope scope(session, ui, StepCaption(CreditMenuCaption(command)));
    runForCurrent(session, ui, command);
}

void RunGroupCreditCommand(Session& session, Ui& ui, CreditCommand command)
{
    // Group withdrawing asks its question once for the whole group and does its own storing, so it
    // runs without the scope below.
    if (command == CreditCommand::WithdrawCredits) {
        GroupWithdrawCredits(session, ui);  // stores the editor and refreshes itself
        return;
    }
    CommandScope scope(session, ui, QStringLiteral("für GRUPPE: ") + StepCaption(CreditMenuCaption(command)));
    runForGroup(session, ui, command);
}

}  // namespace velmora
