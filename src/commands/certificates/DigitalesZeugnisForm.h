#pragma once

// The page "Digitales Zeugnis" of the school settings: the values of "DigitalesZeugnis.INI"
// as the page shows them, and storing them back.

#include <QString>
#include <QStringList>
#include <span>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

struct DigitalesZeugnisFields {
    QString Schulnummer;
    QString Bundesland;  // two-digit key
    QString Strasse;
    QString Hausnummer;
    QString Postleitzahl;
    QString Traeger;    // key, empty: not stated
    QString Kreis;      // the official five-digit key of the district, empty: not stated
    QString Schulform;  // key of the kind of school
    QString Fachcodes;  // one "Fachname=Code" per line
};

// The Länder with their two-digit keys, for the page's selection.
struct Land {
    const char* key;
    const char* name;
};
std::span<const Land> Laender();

// The file's values (a damaged file: a warning, then the defaults).
DigitalesZeugnisFields ShowDigitalesZeugnis(Session& session, Ui& ui);

// Checks and writes the values (the school number must look like one: 3 to 12 digits, letters
// or hyphens with at least one digit); false after an error message when a value cannot be used or
// the file cannot be written (the page then stays open). An unchanged page writes nothing.
bool FinishDigitalesZeugnis(Session& session, Ui& ui, const DigitalesZeugnisFields& fields);

}  // namespace velmora
