#pragma once

// The element names of the XML format. The reader looks a name up from a position that depends
// on where it stands in the file, so the order of the table is part of the format: "Nr" or
// "Klasse" mean different fields in different groups.

#include <QStringView>
#include <array>
#include <string_view>

namespace velmora {

// clang-format off
inline constexpr std::array<std::string_view, 145> XmlTagNames = {
    /*   0 */ "SchulAbiturDaten", "Alle_Schueler", "Schueler", "Schuelernummer", "interneNummer",
    /*   5 */ "NutzerSchluessel", "aktiv", "Status5", "Status4", "Status3",
    /*  10 */ "Status2", "Status1", "Schuelerdaten", "Grunddaten", "Name",
    /*  15 */ "Vorname", "Geschlecht", "Geburtsdatum", "Geburtsort", "Anschrift",
    /*  20 */ "Vollanschrift", "GymnOberstufeVon", "GymnOberstufeBis", "Grunddaten1", "Jahrgangsdaten",
    /*  25 */ "Klasse", "JahrgangsStufe", "AbgangJahrgang", "AbgangHalbjahr", "Fremdsprachen",
    /*  30 */ "Nr", "Fremdsprache", "vonJahrgang", "bisJahrgang", "spaetbeginnend",
    /*  35 */ "Abschlussart", "Abschlussnote", "Fremdsprache3", "Fremdsprache2", "Fremdsprache1",
    /*  40 */ "Abiturdaten", "Einfuehrungsphase", "Klasse", "Jahrgang", "Klassenleiter",
    /*  45 */ "FaecherEinfuehrung", "Nr", "Fachname", "Semesterzahl", "FachEinfuehrung3",
    /*  50 */ "FachEinfuehrung2", "FachEinfuehrung1", "abgeschlosseneFaecher", "Nr", "Fachname",
    /*  55 */ "vonJahrgang", "bisJahrgang", "Abschlussnote", "Abschlussart", "abgeschlosseneFaecher3",
    /*  60 */ "abgeschlosseneFaecher2", "abgeschlosseneFaecher1", "Versetzung", "erfuellt", "Einfuehrung3",
    /*  65 */ "Einfuehrung2", "Einfuehrung1", "Qualifikationsphase", "Klasse", "Jahrgang",
    /*  70 */ "Tutor", "VerordnungsVersion", "Attest", "Unbedenklichkeit", "zurueck",
    /*  75 */ "FaecherQualifikation", "Nr", "Fachname", "Hauptfach", "Kursname",
    /*  80 */ "FachQualifikation3", "FachQualifikation2", "FachQualifikation1", "Semesterdaten", "Nr",
    /*  85 */ "Bewertung", "Anrechnung", "Zusatzinfo", "Semester3", "Semester2",
    /*  90 */ "Semester1", "Pruefungsdaten", "Pruefung_schr", "Pruefung_mdl", "Bewertung_schr",
    /*  95 */ "Bewertung_mdl", "Bewertung_prkt", "Pruefung3", "Pruefung2", "Pruefung1",
    /* 100 */ "BesondereLernleistung", "einbringen", "Thema", "Mentor", "Bewertung_Doku",
    /* 105 */ "Bewertung_Kollo", "Gesamtbewertung", "BesLernleistung3", "BesLernleistung2", "BesLernleistung1",
    /* 110 */ "Bemerkungen", "interneNotizen", "Abiturergebnis", "Block1", "Block2",
    /* 115 */ "Block3", "Gesamtpunktzahl", "Durchschnitt", "AbiErgebnis5", "AbiErgebnis4",
    /* 120 */ "AbiErgebnis3", "AbiErgebnis2", "AbiErgebnis1", "Schuelerdaten5", "Schuelerdaten4",
    /* 125 */ "Schuelerdaten3", "Schuelerdaten2", "Schuelerdaten1", "Schueler5", "Schueler4",
    /* 130 */ "Schueler3", "Schueler2", "Schueler1", "Parameter", "Gesamtexport",
    /* 135 */ "Parameter5", "Parameter4", "Parameter3", "Parameter2", "Parameter1",
    /* 140 */ "AlleSchueler5", "AlleSchueler4", "AlleSchueler3", "AlleSchueler2", "AlleSchueler1",
};
// clang-format on

// Positions in XmlTagNames of the elements that give the file its structure: the root, the
// groups and the row numbers. Names that occur more than once carry the group they belong to.
// Where a field's element stands follows from its group (exchange/XmlFieldTags.h).
namespace xmltag {
enum : int {
    SchulAbiturDaten = 0,
    Alle_Schueler = 1,
    Schueler = 2,
    Schuelerdaten = 12,
    Grunddaten = 13,
    Anschrift = 19,
    Jahrgangsdaten = 24,
    Fremdsprachen = 29,
    Fremdsprachen_Nr = 30,
    Abiturdaten = 40,
    Einfuehrungsphase = 41,
    FaecherEinfuehrung = 45,
    FaecherEinfuehrung_Nr = 46,
    abgeschlosseneFaecher = 52,
    abgeschlosseneFaecher_Nr = 53,
    Qualifikationsphase = 67,
    FaecherQualifikation = 75,
    FaecherQualifikation_Nr = 76,
    Semesterdaten = 83,
    Semesterdaten_Nr = 84,
    Pruefungsdaten = 91,
    BesondereLernleistung = 100,
    Abiturergebnis = 112,
    Parameter = 133,
    Gesamtexport = 134,
};
}  // namespace xmltag

// The position of the first entry at or after `context` (negative: from the start) whose name
// is `name`, compared exactly; -1 when there is none.
int ResolveXmlTag(QStringView name, int context);

constexpr int XmlTagPosition(std::string_view name, int context)
{
    for (int index = context < 0 ? 0 : context; index < static_cast<int>(XmlTagNames.size()); ++index) {
        if (XmlTagNames[static_cast<std::size_t>(index)] == name)
            return index;
    }
    return -1;
}

}  // namespace velmora
