#pragma once

// Records for the editor tests: a blank one, one full of ordinary data, and one whose every
// byte is noise (lying length bytes, flags of 5, values outside every item list, text without
// a terminating zero), each of which the editor must give back unchanged.

#include <cstring>

#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "data/NewRecord.h"
#include "support/BuiltInDefaults.h"

namespace velmora::testing {

inline StudentRecord BlankTestRecord(const BuiltInDefaults& defaults, Word key = 1)
{
    StudentRecord record;
    MakeBlankRecord(record, key, defaults.get());
    return record;
}

inline void SetText(auto& field, const char* utf8)
{
    field.set(cp1252::fromUtf8(utf8));
}

inline StudentRecord RichTestRecord(const BuiltInDefaults& defaults, Word key = 7)
{
    StudentRecord record = BlankTestRecord(defaults, key);
    // Bytes the editor never shows, filled so that a stray write would be seen.
    std::memset(record.Reserve2, 0xA5, sizeof record.Reserve2);
    record.pad0 = 0x11;
    record.Reserve4 = 0x4242;
    record.Reserve5[0] = 3.25;
    SetText(record.Reserve1, "reserviert");
    SetText(record.Reserve3, "aus Version 2");

    SetText(record.Name, "Müller-Lüdenscheidt");
    SetText(record.Vorname, "Zoë");
    SetText(record.Geburtsdatum, "03.02.05");
    SetText(record.Geburtsort, "Greifswald");
    record.Geschlecht = 2;
    SetText(record.Schuelernummer, "SV-100");
    SetText(record.NutzerSchluessel, "eigen 9");
    SetText(record.Vollanschrift, "Domstraße 11, 17489 Greifswald");
    SetText(record.Klasse, "12Z9");  // in no class list
    SetText(record.Tutor, "Frau Dr. Öztürk");
    record.Attest = 5;  // neither yes nor no
    record.Unbedenklichkeit = 1;
    record.VerordnungsVersion = 0;
    record.zurueck = 2;
    record.aktiv = kInactive;

    SetText(record.row(4).Fachname, "Englisch");
    SetText(record.row(5).Fachname, "Biologie");
    SetText(record.row(6).Fachname, "Astrologie");  // not in the catalogue
    SetText(record.row(9).Fachname, "Sport");
    SetText(record.row(10).Fachname, "   ???");
    SetText(record.row(16).Fachname, "Informatik");  // rows 16, 17 are never shown
    record.row(17).Semesterdaten[0].Bewertung.set("11");
    for (int row = 1; row <= 6; ++row) {
        SubjectSlot& slot = record.row(row);
        slot.Kursname.set("LK-" + std::to_string(row));
        for (int semester = 0; semester < 4; ++semester) {
            slot.Semesterdaten[semester].Bewertung.set(PointsText((row * 3 + semester) % 16));
            slot.Semesterdaten[semester].Anrechnung = semester % 2;
            slot.Semesterdaten[semester].Zusatzinfo = semester == 3 ? 1 : 0;
        }
    }
    record.row(1).Pruefung_schr = 1;
    record.row(1).Bewertung_schr.set("13");
    record.row(2).Pruefung_mdl = 1;
    record.row(2).Bewertung_mdl.set("");    // empty, not "--"
    record.row(3).Bewertung_prkt.set("7");  // one character
    record.row(4).Semesterdaten[4].Bewertung.set("09");
    record.row(4).Semesterdaten[5].Bewertung.set("10");
    record.row(4).doppeltWerten = 1;
    record.row(5).BLLFach = 3;
    record.row(5).Reserve = 0x7777;

    TextToArray(cp1252::fromUtf8("Zeile eins\r\nZeile zwei mit\xC2\xA0Leerzeichen\tund Tab"),
                record.Bemerkungen, 1000);
    record.Bemerkungen[900] = 'x';  // behind the terminating zero
    TextToArray(cp1252::fromUtf8("intern\nnur LF\rnur CR"), record.interneNotizen, 2000);
    record.einbringen = 1;
    SetText(record.Thema, "Flechten auf Rügen");
    SetText(record.Mentor, "Herr Kranich");
    record.Bewertung_Doku.set("12");
    record.Bewertung_Kollo.set("1");
    SetText(record.Fremdsprachen[0].Fremdsprache, "Englisch");
    record.Fremdsprachen[0].vonJahrgang.set("05");
    record.Fremdsprachen[0].bisJahrgang.set("12");
    SetText(record.Fremdsprachen[1].Fremdsprache, "Latein");
    record.Fremdsprachen[1].vonJahrgang.set("7");  // not an item of the list
    record.Fremdsprachen[1].spaetbeginnend = 1;
    SetText(record.Fremdsprachen[1].Abschlussart, "Großes Latinum");
    record.Fremdsprachen[1].Abschlussnote.set("2");
    SetText(record.abgeschlosseneFaecher[0].Fachname, "Astronomie");
    record.abgeschlosseneFaecher[0].vonJahrgang.set("10");
    record.abgeschlosseneFaecher[0].Abschlussnote.set("");
    record.abgeschlosseneFaecher[0].Reserve = 9;
    SetText(record.abgeschlosseneFaecher[1].Abschlussart, "besonders");
    record.AbgangJahrgang.set("11");
    record.AbgangHalbjahr.set("2.");
    SetText(record.GymnOberstufeVon, "2003-08-01");  // not in the form of the input mask
    SetText(record.GymnOberstufeBis, "31.07.05");
    record.Zeugnisart = 2;
    record.Ueberlassungsart = 9;
    return record;
}

// Every byte noise: the editor has to cope with whatever a damaged or foreign file holds.
inline StudentRecord NoiseTestRecord(unsigned seed)
{
    StudentRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    unsigned state = seed;
    for (std::size_t i = 0; i < sizeof record; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<unsigned char>(state >> 16);
    }
    return record;
}

}  // namespace velmora::testing
