#pragma once

// Program settings ("Orvak4.DAT", 298 bytes) and school settings ("Schule.DAT", 278 bytes):
// raw images of their files. Flags are Words, 1 = on.

#include <cstddef>
#include <string>
#include <type_traits>

#include "data/Text.h"

namespace velmora {

struct ProgramSettings {
    Word zeigeGeloeschte;
    Word Warnhinweise;
    Word Zusatzinfos;
    Word alleTestergebnisse;
    Word kumulativ;
    Word AlarmSchwelle;  // 0 "ab Hinweise", 1 "erst ab Warnungen", 2 "nur Fehler"
    Word EinfuehrungVorbelegt;
    Word XmlKurzform;
    Word DoppeltNeuErmitteln;
    Word KeineSicherung;
    Word ZeugnisTrotzFehler;
    Word EigeneVorlage;
    std::uint8_t reserved[274];
};
static_assert(sizeof(ProgramSettings) == 298);
static_assert(offsetof(ProgramSettings, EigeneVorlage) == 22);
static_assert(offsetof(ProgramSettings, reserved) == 24);
static_assert(std::is_trivially_copyable_v<ProgramSettings>);

struct SchoolSettings {
    Word SportGymnasium;
    Word MusikGymnasium;
    Word KunstSchule;
    std::uint8_t reserved1[20];
    Text<40> Schulort;
    Text<40> Namenszusatz;
    std::uint8_t reserved2[170];
};
static_assert(sizeof(SchoolSettings) == 278);
static_assert(offsetof(SchoolSettings, Schulort) == 26);
static_assert(offsetof(SchoolSettings, Namenszusatz) == 67);
static_assert(offsetof(SchoolSettings, reserved2) == 108);
static_assert(std::is_trivially_copyable_v<SchoolSettings>);

// The three names that identify the school on printouts and in the status bar
// (Windows-1252 bytes, cut to their lengths when stored).
struct SchoolIdentity {
    static constexpr std::size_t kCertificateNameLength = 50;
    static constexpr std::size_t kReserveNameLength = 50;
    static constexpr std::size_t kShortNameLength = 25;

    std::string Zeugnisname;  // "Zeugnisname der Schule"
    std::string NameReserve;  // "Name der Schule (Reserve)"
    std::string Kurzname;     // "Kurzname der Schule"
};

}  // namespace velmora
