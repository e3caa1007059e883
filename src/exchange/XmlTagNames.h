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

// Positions in XmlTagNames of the names the writer and the reader use. Names that occur more
// than once carry the group they belong to.
namespace xmltag {
enum : int {
    SchulAbiturDaten = 0,
    Alle_Schueler = 1,
    Schueler = 2,
    Schuelernummer = 3,
    interneNummer = 4,
    NutzerSchluessel = 5,
    aktiv = 6,
    Schuelerdaten = 12,
    Grunddaten = 13,
    Name = 14,
    Vorname = 15,
    Geschlecht = 16,
    Geburtsdatum = 17,
    Geburtsort = 18,
    Anschrift = 19,
    Vollanschrift = 20,
    GymnOberstufeVon = 21,
    GymnOberstufeBis = 22,
    Jahrgangsdaten = 24,
    Klasse = 25,
    AbgangJahrgang = 27,
    AbgangHalbjahr = 28,
    Fremdsprachen = 29,
    Fremdsprachen_Nr = 30,
    Fremdsprache = 31,
    Fremdsprachen_vonJahrgang = 32,
    Fremdsprachen_bisJahrgang = 33,
    spaetbeginnend = 34,
    Fremdsprachen_Abschlussart = 35,
    Fremdsprachen_Abschlussnote = 36,
    Abiturdaten = 40,
    Einfuehrungsphase = 41,
    FaecherEinfuehrung = 45,
    FaecherEinfuehrung_Nr = 46,
    FaecherEinfuehrung_Fachname = 47,
    Semesterzahl = 48,
    abgeschlosseneFaecher = 52,
    abgeschlosseneFaecher_Nr = 53,
    abgeschlosseneFaecher_Fachname = 54,
    abgeschlosseneFaecher_vonJahrgang = 55,
    abgeschlosseneFaecher_bisJahrgang = 56,
    abgeschlosseneFaecher_Abschlussnote = 57,
    abgeschlosseneFaecher_Abschlussart = 58,
    Qualifikationsphase = 67,
    Qualifikationsphase_Klasse = 68,
    Tutor = 70,
    VerordnungsVersion = 71,
    Attest = 72,
    Unbedenklichkeit = 73,
    zurueck = 74,
    FaecherQualifikation = 75,
    FaecherQualifikation_Nr = 76,
    FaecherQualifikation_Fachname = 77,
    Hauptfach = 78,
    Kursname = 79,
    Semesterdaten = 83,
    Semesterdaten_Nr = 84,
    Bewertung = 85,
    Anrechnung = 86,
    Zusatzinfo = 87,
    Pruefungsdaten = 91,
    Pruefung_schr = 92,
    Pruefung_mdl = 93,
    Bewertung_schr = 94,
    Bewertung_mdl = 95,
    Bewertung_prkt = 96,
    BesondereLernleistung = 100,
    einbringen = 101,
    Thema = 102,
    Mentor = 103,
    Bewertung_Doku = 104,
    Bewertung_Kollo = 105,
    Gesamtbewertung = 106,
    Bemerkungen = 110,
    interneNotizen = 111,
    Abiturergebnis = 112,
    Parameter = 133,
    Gesamtexport = 134,
};
}  // namespace xmltag

// The position of the first entry at or after `context` (negative: from the start) whose name
// is `name`, compared exactly; -1 when there is none.
int ResolveXmlTag(QStringView name, int context);

}  // namespace velmora
