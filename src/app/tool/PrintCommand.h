#pragma once

// velmora-tool print --form FORM [--index N | --all] [--yes|--no] FILE.ORK OUT.PDF: the
// printout of the record at database index N (default 0) or of every active record of the
// group that starts at the first record (--all), as the program prints it, into one PDF with
// the pages in print order, the test error sheet included where the command prints one.
// FORM "fehlerblatt" is the sheet of the final Abitur test alone, "info" the printer
// information page of the PDF writer. "fhr-intern" and "fhr-bescheinigung" need --pair
// 1|2|3|best and answer the certificate's page questions with yes unless --no is given; a
// student refused by the FHR test gets no page and his failed tests on stderr (exit 1 for a
// single student). Settings, school values and print options come from
// the program folder. Without any page to print: exit 1, a German message and no file.
// A stored value too long for its form even at 8 pt refuses that student's printout with a
// German message on stderr naming student, value and the characters that fit; the others are
// printed, and the exit status is 3 (kValuesTooLong).
// The certificate forms are printed by app/tool/AbiturzeugnisPrint.h, the leaving certificate
// ("abgangszeugnis") by app/tool/AbgangszeugnisPrint.h.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kPrintUsage =
    "print --form leistungsstand|pruefungsfaecher|ueberpruefung|anmeldung|zulassung|"
    "zulassung-muendlich|abiturergebnis|vorschlag|fehlerblatt|info|abiturzeugnis|abiturzeugnis-a3|"
    "abgangszeugnis|planung|"
    "fhr-intern|fhr-bescheinigung [--pair 1|2|3|best] [--index N|--all] [--yes|--no] "
    "DATEI.ORK AUSGABE.PDF";

inline constexpr int kValuesTooLong = 3;

int RunPrintCommand(const ToolArgs& args);

}  // namespace velmora::tool
