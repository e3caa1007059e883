/*
 * Fills the settings records and the Abitur definitions with built-in defaults. Each function
 * first zeroes the whole record, so every field it does not set starts as zero bytes, and then
 * sets the few fields that differ.
 */
#include "data/Defaults.h"

#include <cstring>

namespace velmora {

void SetDefaultProgramSettings(ProgramSettings& settings)
{
    std::memset(&settings, 0, sizeof settings);
    settings.Zusatzinfos = 1;
    settings.alleTestergebnisse = 1;
    settings.kumulativ = 1;
    settings.AlarmSchwelle = 1;
    settings.EinfuehrungVorbelegt = 1;
}

void SetDefaultSchoolSettings(SchoolSettings& settings)
{
    std::memset(&settings, 0, sizeof settings);
    settings.Schulort.set(kSchulortPlaceholder);
    settings.Namenszusatz.set("");
}

void SetDefaultAbiturDefinitions(AbiturDefinitions& d)
{
    std::memset(&d, 0, sizeof d);
    // The 59 parameter words in offset order.
    const Word parameters[59] = {
        36, 5,   6,   4,  2, 10, 25,  4,   40,  2,    // 0..18
        11, 55,  7,   2,  2, 2,  2,   2,   95,  285,  // 20..38
        22, 110, 330, 18, 4, 4,  4,   4,   2,   4,    // 40..58
        2,  3,   1,   1,  1, 1,  2,   2,   0,   0,    // 60..78
        2,  70,  210, 4,  2, 1,  100, 300, 3,   3,    // 80..98
        1,  1,   20,  3,  1, 2,  1,   280, 840,       // 100..116
    };
    // The table must fill exactly the words before AbiDefBeschreibung, so a field added or removed
    // there stops the build instead of shifting every later value.
    static_assert(sizeof parameters == offsetof(AbiturDefinitions, AbiDefBeschreibung));
    std::memcpy(&d, parameters, sizeof parameters);
    d.AbiDefBeschreibung.set("Standard-Abitur-Definition");
    d.AbiDefFaktor1 = d.AbiDefFaktor2 = d.AbiDefFaktor3 = 1.0;
    // All five free texts get the same label.
    for (Text<255>* text : {&d.AbiDefText1, &d.AbiDefText2, &d.AbiDefText3, &d.AbiDefText4, &d.AbiDefText5})
        text->set("-- frei --");
}

}  // namespace velmora
