#pragma once

// The print options ("DruckOptionen.DAT", 772 bytes): the raw image of the file. Flags are
// Words, 1 = on; margins are signed tenths of a millimetre. Every reserved byte is kept as
// read, so a file written by a later version survives a load and save unchanged.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "data/Text.h"

namespace velmora {

struct DruckOptionen {
    Word Papierzufuehrung;  // 0 single pages, 1 "--", 2 A3 combined by hand, 3 A3 combined, duplex
    Word nurNotwendigeDialoge;
    Text<20> Zeugnisdatum;  // "Zeugnis- / Ausdruckdatum:"
    std::uint8_t reserved25;
    Word ohneZeugnisname;
    Word KopieDrucken;  // stored and shown; nothing prints a copy
    std::uint8_t reserved30[14];
    std::int32_t RandA4Seite1Links;
    std::int32_t RandA4Seite1Oben;
    std::int32_t RandA4Seite2Links;
    std::int32_t RandA4Seite2Oben;
    std::int32_t RandA4Seite3Links;
    std::int32_t RandA4Seite3Oben;
    std::int32_t RandA4Seite4Links;
    std::int32_t RandA4Seite4Oben;
    std::int32_t RandA3Seite1Links;
    std::int32_t RandA3Seite1Oben;
    std::int32_t RandA3Seite2Links;
    std::int32_t RandA3Seite2Oben;
    Word FHRmitSchulname;
    std::uint8_t reserved94[154];
    Text<250> reservedText248;  // kept, never read
    Text<250> reservedText499;  // kept, never read
    Word BlattRahmen;
    Word Wappen;
    Word ZeugnisTrotzTestfehler;
    Word keinFehlerblatt;
    Word aktuellesTagesdatum;
    Word Formularhinweise;
    Word erweiterteStreichungen;
    Word AbgangSortierung;  // 0 none, 1 alphabetical, 2 by the starting year group
    Word reserved766[2];
    Word reserved770;
};

static_assert(std::is_trivially_copyable_v<DruckOptionen>);
static_assert(std::is_standard_layout_v<DruckOptionen>);
static_assert(sizeof(DruckOptionen) == 772);
static_assert(offsetof(DruckOptionen, nurNotwendigeDialoge) == 2);
static_assert(offsetof(DruckOptionen, Zeugnisdatum) == 4);
static_assert(offsetof(DruckOptionen, reserved25) == 25);
static_assert(offsetof(DruckOptionen, ohneZeugnisname) == 26);
static_assert(offsetof(DruckOptionen, KopieDrucken) == 28);
static_assert(offsetof(DruckOptionen, reserved30) == 30);
static_assert(offsetof(DruckOptionen, RandA4Seite1Links) == 44);
static_assert(offsetof(DruckOptionen, RandA4Seite4Oben) == 72);
static_assert(offsetof(DruckOptionen, RandA3Seite1Links) == 76);
static_assert(offsetof(DruckOptionen, RandA3Seite2Oben) == 88);
static_assert(offsetof(DruckOptionen, FHRmitSchulname) == 92);
static_assert(offsetof(DruckOptionen, reserved94) == 94);
static_assert(offsetof(DruckOptionen, reservedText248) == 248);
static_assert(offsetof(DruckOptionen, reservedText499) == 499);
static_assert(offsetof(DruckOptionen, BlattRahmen) == 750);
static_assert(offsetof(DruckOptionen, Wappen) == 752);
static_assert(offsetof(DruckOptionen, ZeugnisTrotzTestfehler) == 754);
static_assert(offsetof(DruckOptionen, keinFehlerblatt) == 756);
static_assert(offsetof(DruckOptionen, aktuellesTagesdatum) == 758);
static_assert(offsetof(DruckOptionen, Formularhinweise) == 760);
static_assert(offsetof(DruckOptionen, erweiterteStreichungen) == 762);
static_assert(offsetof(DruckOptionen, AbgangSortierung) == 764);
static_assert(offsetof(DruckOptionen, reserved766) == 766);
static_assert(offsetof(DruckOptionen, reserved770) == 770);

// Every byte 0, then "Blatt-Rahmen drucken", "Formularhinweise drucken" and "erweiterte
// Streichungen" on.
void SetDefaultPrintOptions(DruckOptionen& options);
DruckOptionen DefaultPrintOptions();

// The margin shift of a certificate page in tenths of a millimetre ("links", "oben"):
// A4 pages 1..4, A3 sheets 1..2; 0 for any other page.
struct MarginShift {
    std::int32_t links = 0;
    std::int32_t oben = 0;
};
MarginShift A4MarginShift(const DruckOptionen& options, int page);
MarginShift A3MarginShift(const DruckOptionen& options, int sheet);

}  // namespace velmora
