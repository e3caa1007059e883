#pragma once

// The crediting commands of the menu "&Setzen", for the current student and for the group
// ("für GRUPPE ..."). Each stores the editor first, works on a copy of each record, stores
// it back, marks the database changed when a record changed and refreshes the views.

#include <QString>
#include <array>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "compute/CreditContext.h"

namespace velmora {

enum class CreditCommand {
    CompulsoryExamSubjects,  // "&Pflicht-Prüfungsfächer"
    BestMainSubjectsForBlockII,
    DoubledSubjects,
    AllExamSubjects,
    ExamSubjectsNotDoubled,
    CompulsoryResults,
    CompleteBlockI,
    OptimalBlockI,
    Automatic,
    WithdrawCredits,
};

struct CreditMenuItem {
    CreditCommand command;
    const char* caption;  // UTF-8, the ampersand marks the accelerator
};

// The items in menu order.
inline constexpr std::array<CreditMenuItem, 10> kCreditMenu = {{
    {CreditCommand::CompulsoryExamSubjects, "&Pflicht-Prüfungsfächer"},
    {CreditCommand::BestMainSubjectsForBlockII, "beste Hauptfächer für Block II einbringen (&vorschlagen)"},
    {CreditCommand::DoubledSubjects, "&doppelt zu wertende Hauptfächer einbringen"},
    {CreditCommand::AllExamSubjects, "P&rüfungsfächer für Blöcke II, III und I einbringen"},
    {CreditCommand::ExamSubjectsNotDoubled, "Prü&fungsfächer für Blöcke III und I einbringen"},
    {CreditCommand::CompulsoryResults,
     "Pflicht-Semesterleistungen für Abitur einbringen (&Mindesteinbringungspflicht)"},
    {CreditCommand::CompleteBlockI, "beste &Kurse für Block I ergänzen"},
    {CreditCommand::OptimalBlockI, "&optimale Semesterleistungen für Block I einbringen (gesamter Block I)"},
    {CreditCommand::Automatic, "&Alle Kurse für Abitur (Automatik)"},
    {CreditCommand::WithdrawCredits, "alle &Einbringungen (Anrechnungen) zurücknehmen"},
}};

// Tool-button hints of the two commands that have a button.
inline constexpr const char* kAutomaticButtonHint =
    "alle Kurse für Abitur (Blöcke I, II u. III) setzen (Automatik)";
inline constexpr const char* kWithdrawButtonHint = "alle Anrechnungen (Einbringungen) löschen";

QString CreditMenuCaption(CreditCommand command);

CreditContext CreditContextOf(const Session& session);

// The command for the current student.
void RunCreditCommand(Session& session, Ui& ui, CreditCommand command);

// The command for the active students of the group range; the current student stays
// selected. Withdrawing asks its question once for the whole group.
void RunGroupCreditCommand(Session& session, Ui& ui, CreditCommand command);

}  // namespace velmora
