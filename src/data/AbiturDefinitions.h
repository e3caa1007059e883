/*
 * Mirrors the definitions file byte for byte. The field order, the explicit padding and the
 * static_asserts fix every offset. The computations read their limits from this struct, such as
 * FHRMindestwertPaar, FHRAnzahlEinzelErgebnisse and the minimum and maximum totals of the grades.
 */
#pragma once

// The parameters of the examination ordinance ("Abi4Def.DAT", 1704 bytes).

#include <cstddef>
#include <type_traits>

#include "data/Text.h"

namespace velmora {

struct AbiturDefinitions {
    // Each Word takes two bytes, as the offsets show: the twentieth Word, FHRGesamtMaximum, sits
    // at offset 38.
    Word MindestWochenstunden;
    Word AnzahlPruefungsfaecher;
    Word VorbelegteHauptfaecher;
    Word AnzahlSchriftlichePruefungen;
    Word SchriftlichePruefungenDoppelfach;
    Word SpaetbeginnAbJahrgang;
    Word AbiDefReserveA;
    Word FHRAnzahlDoppelErgebnisse;
    Word FHRMindestwertPaar;
    Word FHRDoppelErgebnisseAb5;
    Word FHRAnzahlEinzelErgebnisse;
    Word FHRMindestsummeEinzel;
    Word FHREinzelErgebnisseAb5;
    Word FHRPflichtDeutsch;
    Word FHRPflichtMathematik;
    Word FHRPflichtFremdsprache;
    Word FHRPflichtGesellschaft;
    Word FHRPflichtNaturwissenschaft;
    Word FHRGesamtMinimum;
    Word FHRGesamtMaximum;
    Word BlockIAnzahl;
    Word BlockIMinimum;
    Word BlockIMaximum;
    Word BlockIAb5Punkte;
    Word EinbringungPflichtfach1;
    Word EinbringungPflichtfach2;
    Word EinbringungNaturwissenschaft;
    Word EinbringungPflichtfach3;
    Word EinbringungReligionPhilosophie;
    Word EinbringungFremdsprache;
    Word EinbringungKunstMusik;
    Word SportMaximal;
    Word SportMarkiertMindestens;
    Word SportOhneMarkierung;
    Word SpaetbeginnSemester1;
    Word SpaetbeginnSemester2;
    Word SpaetbeginnSemester3;
    Word SpaetbeginnSemester4;
    Word AbiDefReserveB;
    Word AbiDefReserveC;
    Word AnzahlDoppelfaecher;
    Word BlockIIMinimum;
    Word BlockIIMaximum;
    Word DoppelfachErgebnisseAb5;
    Word BlockIIFaktorSem1bis3;
    Word BlockIIFaktorSem4;
    Word BlockIIIMinimum;
    Word BlockIIIMaximum;
    Word FaktorEinzelpruefung;
    Word FaktorBLL;
    Word GewichtBLLDokumentation;
    Word GewichtBLLKolloquium;
    Word PruefungsfachSchwelle;
    Word PruefungsfaecherUeberSchwelle;
    Word DoppelhauptfaecherUeberSchwelle;
    Word FaktorSchriftlichBeiZwei;
    Word FaktorMuendlichBeiZwei;
    Word AbiturGesamtMinimum;
    Word AbiturGesamtMaximum;
    // The 59 Words end at offset 118. This Text<255> takes 256 bytes, which brings the offset to
    // 374.
    Text<255> AbiDefBeschreibung;
    std::uint8_t reserved[20];
    // These six padding bytes move the first double from offset 394 to 400, a multiple of eight.
    std::uint8_t pad0[6];
    double AbiDefFaktor1;
    double AbiDefFaktor2;
    double AbiDefFaktor3;
    // The three doubles end at offset 424. Five texts of 256 bytes each give 424 + 1280 = 1704.
    Text<255> AbiDefText1;
    Text<255> AbiDefText2;
    Text<255> AbiDefText3;
    Text<255> AbiDefText4;
    Text<255> AbiDefText5;

    // Semester s (1..4) rule for a late-beginning language: 0 must not, 1 may, 2 must be credited.
    Word lateLanguageRule(int semester) const
    {
        // semester must be 1..4, because it indexes this four-entry array at semester - 1.
        const Word rules[4] = {SpaetbeginnSemester1, SpaetbeginnSemester2, SpaetbeginnSemester3,
                               SpaetbeginnSemester4};
        return rules[semester - 1];
    }
};
// Adding, removing or resizing any field breaks these checks at compile time, so a file is never
// read at shifted offsets.
static_assert(sizeof(AbiturDefinitions) == 1704);
static_assert(offsetof(AbiturDefinitions, FHRGesamtMaximum) == 38);
static_assert(offsetof(AbiturDefinitions, SpaetbeginnSemester1) == 68);
static_assert(offsetof(AbiturDefinitions, AnzahlDoppelfaecher) == 80);
static_assert(offsetof(AbiturDefinitions, FaktorEinzelpruefung) == 96);
static_assert(offsetof(AbiturDefinitions, AbiturGesamtMaximum) == 116);
static_assert(offsetof(AbiturDefinitions, AbiDefBeschreibung) == 118);
static_assert(offsetof(AbiturDefinitions, reserved) == 374);
static_assert(offsetof(AbiturDefinitions, AbiDefFaktor1) == 400);
static_assert(offsetof(AbiturDefinitions, AbiDefText1) == 424);
// Being trivially copyable lets the whole struct be filled or stored as raw bytes with memcpy.
static_assert(std::is_trivially_copyable_v<AbiturDefinitions>);

}  // namespace velmora
