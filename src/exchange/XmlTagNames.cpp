#include "exchange/XmlTagNames.h"

#include <QString>
#include <algorithm>

namespace velmora {

// The named positions must name what they say.
static_assert(XmlTagNames[xmltag::SchulAbiturDaten] == "SchulAbiturDaten");
static_assert(XmlTagNames[xmltag::Alle_Schueler] == "Alle_Schueler");
static_assert(XmlTagNames[xmltag::Schueler] == "Schueler");
static_assert(XmlTagNames[xmltag::Schuelernummer] == "Schuelernummer");
static_assert(XmlTagNames[xmltag::interneNummer] == "interneNummer");
static_assert(XmlTagNames[xmltag::NutzerSchluessel] == "NutzerSchluessel");
static_assert(XmlTagNames[xmltag::aktiv] == "aktiv");
static_assert(XmlTagNames[xmltag::Schuelerdaten] == "Schuelerdaten");
static_assert(XmlTagNames[xmltag::Grunddaten] == "Grunddaten");
static_assert(XmlTagNames[xmltag::Name] == "Name");
static_assert(XmlTagNames[xmltag::Vorname] == "Vorname");
static_assert(XmlTagNames[xmltag::Geschlecht] == "Geschlecht");
static_assert(XmlTagNames[xmltag::Geburtsdatum] == "Geburtsdatum");
static_assert(XmlTagNames[xmltag::Geburtsort] == "Geburtsort");
static_assert(XmlTagNames[xmltag::Anschrift] == "Anschrift");
static_assert(XmlTagNames[xmltag::Vollanschrift] == "Vollanschrift");
static_assert(XmlTagNames[xmltag::GymnOberstufeVon] == "GymnOberstufeVon");
static_assert(XmlTagNames[xmltag::GymnOberstufeBis] == "GymnOberstufeBis");
static_assert(XmlTagNames[xmltag::Jahrgangsdaten] == "Jahrgangsdaten");
static_assert(XmlTagNames[xmltag::Klasse] == "Klasse");
static_assert(XmlTagNames[xmltag::AbgangJahrgang] == "AbgangJahrgang");
static_assert(XmlTagNames[xmltag::AbgangHalbjahr] == "AbgangHalbjahr");
static_assert(XmlTagNames[xmltag::Fremdsprachen] == "Fremdsprachen");
static_assert(XmlTagNames[xmltag::Fremdsprachen_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Fremdsprache] == "Fremdsprache");
static_assert(XmlTagNames[xmltag::Fremdsprachen_vonJahrgang] == "vonJahrgang");
static_assert(XmlTagNames[xmltag::Fremdsprachen_bisJahrgang] == "bisJahrgang");
static_assert(XmlTagNames[xmltag::spaetbeginnend] == "spaetbeginnend");
static_assert(XmlTagNames[xmltag::Fremdsprachen_Abschlussart] == "Abschlussart");
static_assert(XmlTagNames[xmltag::Fremdsprachen_Abschlussnote] == "Abschlussnote");
static_assert(XmlTagNames[xmltag::Abiturdaten] == "Abiturdaten");
static_assert(XmlTagNames[xmltag::Einfuehrungsphase] == "Einfuehrungsphase");
static_assert(XmlTagNames[xmltag::FaecherEinfuehrung] == "FaecherEinfuehrung");
static_assert(XmlTagNames[xmltag::FaecherEinfuehrung_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::FaecherEinfuehrung_Fachname] == "Fachname");
static_assert(XmlTagNames[xmltag::Semesterzahl] == "Semesterzahl");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher] == "abgeschlosseneFaecher");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_Fachname] == "Fachname");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_vonJahrgang] == "vonJahrgang");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_bisJahrgang] == "bisJahrgang");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_Abschlussnote] == "Abschlussnote");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_Abschlussart] == "Abschlussart");
static_assert(XmlTagNames[xmltag::Qualifikationsphase] == "Qualifikationsphase");
static_assert(XmlTagNames[xmltag::Qualifikationsphase_Klasse] == "Klasse");
static_assert(XmlTagNames[xmltag::Tutor] == "Tutor");
static_assert(XmlTagNames[xmltag::VerordnungsVersion] == "VerordnungsVersion");
static_assert(XmlTagNames[xmltag::Attest] == "Attest");
static_assert(XmlTagNames[xmltag::Unbedenklichkeit] == "Unbedenklichkeit");
static_assert(XmlTagNames[xmltag::zurueck] == "zurueck");
static_assert(XmlTagNames[xmltag::FaecherQualifikation] == "FaecherQualifikation");
static_assert(XmlTagNames[xmltag::FaecherQualifikation_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::FaecherQualifikation_Fachname] == "Fachname");
static_assert(XmlTagNames[xmltag::Hauptfach] == "Hauptfach");
static_assert(XmlTagNames[xmltag::Kursname] == "Kursname");
static_assert(XmlTagNames[xmltag::Semesterdaten] == "Semesterdaten");
static_assert(XmlTagNames[xmltag::Semesterdaten_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Bewertung] == "Bewertung");
static_assert(XmlTagNames[xmltag::Anrechnung] == "Anrechnung");
static_assert(XmlTagNames[xmltag::Zusatzinfo] == "Zusatzinfo");
static_assert(XmlTagNames[xmltag::Pruefungsdaten] == "Pruefungsdaten");
static_assert(XmlTagNames[xmltag::Pruefung_schr] == "Pruefung_schr");
static_assert(XmlTagNames[xmltag::Pruefung_mdl] == "Pruefung_mdl");
static_assert(XmlTagNames[xmltag::Bewertung_schr] == "Bewertung_schr");
static_assert(XmlTagNames[xmltag::Bewertung_mdl] == "Bewertung_mdl");
static_assert(XmlTagNames[xmltag::Bewertung_prkt] == "Bewertung_prkt");
static_assert(XmlTagNames[xmltag::BesondereLernleistung] == "BesondereLernleistung");
static_assert(XmlTagNames[xmltag::einbringen] == "einbringen");
static_assert(XmlTagNames[xmltag::Thema] == "Thema");
static_assert(XmlTagNames[xmltag::Mentor] == "Mentor");
static_assert(XmlTagNames[xmltag::Bewertung_Doku] == "Bewertung_Doku");
static_assert(XmlTagNames[xmltag::Bewertung_Kollo] == "Bewertung_Kollo");
static_assert(XmlTagNames[xmltag::Gesamtbewertung] == "Gesamtbewertung");
static_assert(XmlTagNames[xmltag::Bemerkungen] == "Bemerkungen");
static_assert(XmlTagNames[xmltag::interneNotizen] == "interneNotizen");
static_assert(XmlTagNames[xmltag::Abiturergebnis] == "Abiturergebnis");
static_assert(XmlTagNames[xmltag::Parameter] == "Parameter");
static_assert(XmlTagNames[xmltag::Gesamtexport] == "Gesamtexport");

int ResolveXmlTag(QStringView name, int context)
{
    const int size = static_cast<int>(XmlTagNames.size());
    for (int index = std::max(context, 0); index < size; ++index) {
        const std::string_view entry = XmlTagNames[static_cast<std::size_t>(index)];
        if (name == QLatin1String(entry.data(), static_cast<qsizetype>(entry.size())))
            return index;
    }
    return -1;
}

}  // namespace velmora
