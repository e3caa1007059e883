/*
 * Maps each InternalForm to its caption and to the builder that lays it out. Both switches list
 * all five values, so a new form needs a case in each, and a value outside the enum gives an empty
 * caption or an empty Document with no pages.
 */
#include "print/InternalPrintouts.h"

namespace velmora::print {

QString InternalFormCaption(InternalForm form)
{
    switch (form) {
    case InternalForm::LeistungsUebersicht:
        return QStringLiteral("Leistungs-Übersicht");
    case InternalForm::WahlDerPruefungsfaecher:
        return QStringLiteral("Wahl der Prüfungsfächer");
    case InternalForm::Ueberpruefung:
        return QStringLiteral("Überprüfung am Ende des 3. Semesters");
    case InternalForm::Anmeldung:
        return QStringLiteral("Anmeldung zur Prüfung");
    case InternalForm::Zulassung:
        return QStringLiteral("Zulassung zur Prüfung");
    }
    return {};
}

Document BuildInternalPrintout(InternalForm form, const PrintJob& job)
{
    switch (form) {
    case InternalForm::LeistungsUebersicht:
        return BuildLeistungsUebersicht(job);
    case InternalForm::WahlDerPruefungsfaecher:
        return BuildWahlDerPruefungsfaecher(job);
    case InternalForm::Ueberpruefung:
        return BuildUeberpruefung(job);
    case InternalForm::Anmeldung:
        return BuildAnmeldung(job);
    case InternalForm::Zulassung:
        return BuildZulassung(job);
    }
    return {};
}

}  // namespace velmora::print
