#pragma once

// The Fachhochschulreife items of the print menus: each starts an FHR command in its print
// mode (1-4) and hands its outcome to the printouts: the internal printout "Schulischer Teil
// der Fachhochschulreife" or the certificate, in its window, previewed or printed as the print
// options say, or the test error sheet in their place when the FHR test raised alarms.

#include <optional>

#include "commands/port/Ui.h"
#include "commands/print/PrintCommands.h"
#include "commands/runs/FhrCommands.h"
#include "commands/session/Session.h"
#include "print/PrintJob.h"

namespace velmora {

enum class FhrPrintFamily {
    Computed = 1,     // "Schul. Teil der &Fachhochschulreife (berechnen)": FHRCompute
    FromCredits = 2,  // "Schul. Teil der Fachhochschulreife (gesetzt)": the credits as set
    Certificate = 3,  // "&Bescheinigung schul. Teil Fachhochschulreife": the credits as set
};

// One menu item: its family, the pair n (0: "beste Variante") and the delivery.
struct FhrPrintItem {
    FhrPrintFamily family = FhrPrintFamily::Computed;
    int pair = 0;
    PrintDelivery delivery = PrintDelivery::Preview;  // "Druck&vorschau" or "D&rucken"
};
// The mode the item starts its command in: 1/2 for the internal printout, 3/4 for the certificate.
int FhrPrintMode(const FhrPrintItem& item);

// Runs the item's command and delivers what it decided on; the job delivered.
std::optional<print::PrintJob> RunFhrPrintItem(Session& session, Ui& ui, const FhrPrintItem& item);

// The hand-over after an FHR command in modes 1-4: the error sheet, the result window (the best
// pair with alarms), the internal printout or the certificate. The job delivered; none when the
// outcome opened a window.
std::optional<print::PrintJob> DeliverFhrPrintout(Session& session, Ui& ui, const FhrCommandOutcome& outcome);

// The certificate print (mode 4 and "Gesamt-Ausdruck"): with "Papierzuführung" 3 both pages as
// one duplex job without a question; otherwise page 1 (asked unless "nur notwendige Dialoge"),
// then page 2, always asked.
void PrintFhrCertificate(Ui& ui, const print::PrintJob& job);

inline const QString kFhrPage1Question =
    QStringLiteral("Soll jetzt die Seite 1\rder Fachhochschulreife-Bescheinigung ausgedruckt werden?");
inline const QString kFhrPage2Question =
    QStringLiteral("Soll jetzt die Seite 2\rder Fachhochschulreife-Bescheinigung ausgedruckt werden?");

}  // namespace velmora
