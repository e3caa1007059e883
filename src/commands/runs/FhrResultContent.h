#pragma once

// What the FHR window ("Ergebnis: " + titel) shows, taken from the result texts the last FHR
// command left.

#include <QString>

#include "compute/ResultTexts.h"

namespace velmora {

inline constexpr const char* kFhrWindowPrefix = "Ergebnis: ";

struct FhrResultContent {
    QString caption;       // "Ergebnis: " + titel
    QString student;       // schuelerText: "für Schüler(IN):"
    QString single;        // number text 1: "Block I / einfach gewertete (Haupt-)Fächer"
    QString doubled;       // number text 2: "Block II / zweifach gewertete Hauptfächer"
    QString examinations;  // number text 3: the hidden "Block III / Prüfungsfächer" field
    QString total;         // number text 4: "Gesamtpunktzahl:"
    QString grade;         // number text 5: "Durchschnittsnote: "
};

FhrResultContent FhrResultContentOf(const ResultTexts& texts);

}  // namespace velmora
