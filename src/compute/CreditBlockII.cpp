/*
 * Decides per student whether the two doubled main subjects can be chosen automatically. A record
 * with too few written main subjects gets the compulsory and proposed examinations first (single
 * form, answer yes) or stays as it was. Otherwise ChooseDoubledMainSubjects runs at once. The
 * group tally then becomes a closing message.
 */
#include "compute/CreditBlockII.h"

#include "compute/CreditDoubledChoice.h"
#include "compute/CreditExamProposal.h"
#include "compute/CreditExamSubjects.h"

namespace velmora {

int WrittenMainSubjects(const StudentRecord& record)
{
    int count = 0;
    for (int n = 1; n <= kSubjectRows; ++n)
        count += record.row(n).Hauptfach == 1 && record.row(n).Pruefung_schr == 1 ? 1 : 0;
    return count;
}

bool NeedsExamProposal(const StudentRecord& record, const AbiturDefinitions& definitions)
{
    return WrittenMainSubjects(record) < definitions.SchriftlichePruefungenDoppelfach;
}

bool BestMainSubjectsForBlockII(StudentRecord& record, const CreditContext& context, bool propose)
{
    if (NeedsExamProposal(record, context.definitions)) {
        if (!propose)
            return false;
        // The compulsory written examinations are set before the proposal, so the proposal gives
        // no oral examination to a language row that already got the written one here.
        CompulsoryExamSubjects(record, context);
        ProposeExamSubjects(record, context);
    }
    ChooseDoubledMainSubjects(record, context);
    return true;
}

bool BestMainSubjectsForBlockIIInGroup(StudentRecord& record, const CreditContext& context)
{
    if (NeedsExamProposal(record, context.definitions))
        return false;
    ChooseDoubledMainSubjects(record, context);
    return true;
}

std::string BlockIIGroupMessage(const BlockIIGroupTally& tally)
{
    if (tally.skipped == 0)
        return {};
    // The total is skipped plus done: 3 skipped and 12 done reads "Bei 3 Schülern dieser Gruppe
    // (insg. 15 Schüler)"; "\r" separates the lines.
    return "Bei " + std::to_string(tally.skipped) + " Schülern dieser Gruppe (insg. " +
           std::to_string(tally.skipped + tally.done) + " Schüler)" + "\r" +
           "wurden keine 2x-Fächer vorgeschlagen, da die Anzahl gewählter" + "\r" +
           "(schr.) Prüfungsfächer nicht ausreichte!";
}

}  // namespace velmora
