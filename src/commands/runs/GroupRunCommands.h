#pragma once

// The group runs of "&Testen" -> "f&ür GRUPPE ..." (test modes 1..11) and "Bere&chnen" ->
// "f&ür GRUPPE ..." (computation modes 20..27): from the current student on, every active
// student of the group range is tested or computed, classified and listed in the group
// display. The command stores the editor first, keeps the current student, shows progress
// through the Ui while it runs, and shows the display at the end.
//
// A cancelled run keeps what it did: the display lists the students done so far, and the
// modes that change stored records (5-7 and 23-26) say that the records done so far stay
// changed; the students after them are left as they were.

#include "commands/port/Ui.h"
#include "commands/runs/GroupRunContent.h"
#include "commands/session/Session.h"

namespace velmora {

// The group computations of "Bere&chnen".
inline constexpr int kGroupAbiturProjection = 20;  // "&Hochrechnung Abi-Ergebnis"
inline constexpr int kGroupAbiturMaximum = 21;     // "&maximal noch erreichbares Abiturergebnis"
inline constexpr int kGroupFhrProjection = 22;     // "&Fachhochschulreife" -> "&Hochrechnung aus 1. Semester"
inline constexpr int kGroupFhrPair12 = 23;         // ... "aus &1. und 2. Semester" (24, 25: the later pairs)
inline constexpr int kGroupFhrBestPair = 26;       // ... "&beste Variante ermitteln"
inline constexpr int kGroupAbiturResult = 27;      // "&Abitur-Ergebnis"

// True for the modes whose run changes the stored records: 5-7 and 23-26.
bool GroupRunChangesRecords(int mode);

// The group window's caption (`titel`, Windows-1252) of a mode, as the settings name it.
std::string GroupRunTitle(const Session& session, int mode);

// Runs the group in `mode` (1..11 or 20..27; other modes do nothing) and returns what the
// display showed.
GroupRunContent RunGroupCommand(Session& session, Ui& ui, int mode);

}  // namespace velmora
