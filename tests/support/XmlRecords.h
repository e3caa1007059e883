#pragma once

// Records for the XML tests: blank records from the built-in defaults and one record that
// carries a value in every field the XML format holds.

#include <string>
#include <string_view>

#include "data/Cp1252.h"
#include "data/NewRecord.h"
#include "support/BuiltInDefaults.h"

namespace velmora::testing {

inline StudentRecord BlankTemplate(const RecordDefaults& defaults)
{
    StudentRecord record;
    MakeBlankRecord(record, kTemplateKey, defaults);
    return record;
}

// Windows-1252 bytes of a UTF-8 literal.
inline std::string W(std::string_view utf8)
{
    return cp1252::fromUtf8(utf8);
}

// Every field the format carries holds a value of its own; texts hold umlauts, the characters
// XML reserves, and blanks that the reader trims and packs.
inline StudentRecord RichRecord(const RecordDefaults& defaults)
{
    StudentRecord r = BlankTemplate(defaults);
    r.aktiv = kInactive;
    r.interneNummer = 4711;
    r.Schuelernummer.set("EXT-0815");
    r.NutzerSchluessel.set(W(" eigener  Schlüssel "));
    r.Name.set(W("Müller & Söhne"));
    r.Vorname.set(W("Zoë <Jo>"));
    r.Geschlecht = 3;
    r.Geburtsdatum.set("29.02.08");
    r.Geburtsort.set(W("Weißenfels an der Saale"));
    r.Vollanschrift.set(W("Hauptstraße 1, 06667 Weißenfels"));
    r.GymnOberstufeVon.set("01.08.23");
    r.GymnOberstufeBis.set("31.07.26");
    r.Klasse.set("12b");
    r.AbgangJahrgang.set("12");
    r.AbgangHalbjahr.set("2.");
    r.Tutor.set("Frau Lehmann");
    r.VerordnungsVersion = 0;
    r.Attest = 1;
    r.Unbedenklichkeit = 1;
    r.zurueck = 2;
    r.einbringen = 1;
    r.Thema.set(W("Säuren > Basen?"));
    r.Mentor.set("Dr. Ohm");
    r.Bewertung_Doku.set("13");
    r.Bewertung_Kollo.set("11");
    r.Gesamtbewertung.set("12");

    ForeignLanguageRow& english = r.Fremdsprachen[0];
    english.Fremdsprache.set("Englisch");
    english.vonJahrgang.set("05");
    english.bisJahrgang.set("12");
    english.Abschlussnote.set("2");
    ForeignLanguageRow& latin = r.Fremdsprachen[4];
    latin.Fremdsprache.set("Latein");
    latin.vonJahrgang.set("07");
    latin.bisJahrgang.set("10");
    latin.spaetbeginnend = 1;
    latin.Abschlussart.set(W("Großes Latinum"));
    latin.Abschlussnote.set("1");

    CompletedSubjectRow& music = r.abgeschlosseneFaecher[1];
    music.Fachname.set("Musik");
    music.vonJahrgang.set("05");
    music.bisJahrgang.set("10");
    music.Abschlussnote.set("3");
    music.Abschlussart.set("Abschluss Kl. 10");

    SubjectSlot& german = r.row(1);
    german.Kursname.set("D-LK1");
    german.Semesterzahl = 2;
    german.Hauptfach = 1;
    for (int m = 0; m < 4; ++m) {
        german.Semesterdaten[m].Bewertung.set(std::to_string(10 + m));
        german.Semesterdaten[m].Anrechnung = m % 2;
    }
    german.Pruefung_schr = 1;
    german.Bewertung_schr.set("12");

    SubjectSlot& sport = r.row(9);
    sport.Fachname.set("Sport");
    sport.Hauptfach = 0;
    sport.Semesterdaten[2].Zusatzinfo = 1;  // marked without a grade
    sport.Pruefung_mdl = 1;
    sport.Bewertung_mdl.set("08");
    sport.Bewertung_prkt.set("14");

    // A nameless row that still holds points, and the rows the editor never shows.
    SubjectSlot& nameless = r.row(12);
    nameless.Fachname.set(kUnknownRow);
    nameless.Semesterdaten[1].Bewertung.set("07");
    SubjectSlot& row16 = r.row(16);
    row16.Fachname.set("Astronomie");
    row16.Semesterzahl = 1;
    row16.Semesterdaten[4].Bewertung.set("05");
    row16.Semesterdaten[5].Bewertung.set("06");
    row16.Semesterdaten[5].Anrechnung = 1;
    SubjectSlot& row17 = r.row(17);
    row17.Kursname.set("AG");
    return r;
}

}  // namespace velmora::testing
