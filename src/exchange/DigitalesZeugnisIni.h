#pragma once

// "DigitalesZeugnis.INI" in the program folder: the school's values the digital certificate
// needs beyond the fixed-size settings files (section [Schule]) and the school's own subject
// codes (section [Fachcodes], one line per subject name whose code differs from the built-in
// table). A missing file means the defaults.

#include <QString>
#include <map>

namespace velmora {

inline const QString kDigitalesZeugnisFile = QStringLiteral("DigitalesZeugnis.INI");

struct DigitalesZeugnisSettings {
    QString Schulnummer;
    QString Bundesland = QStringLiteral("13");  // two-digit key of the Land
    QString Strasse;
    QString Hausnummer;
    QString Postleitzahl;
    QString Traeger;  // key of the kind of Träger ("kreis"); empty: not stated
    QString Kreis;    // the official five-digit key of the district; empty: not stated
    QString Schulform = QStringLiteral("gymnasium");  // key of the kind of school
    std::map<QString, int> Fachcodes;  // subject name -> code, where it differs from the built-in table

    bool operator==(const DigitalesZeugnisSettings&) const = default;
};

struct DigitalesZeugnisRead {
    DigitalesZeugnisSettings settings;
    QString message;  // a damaged file: what is wrong (the defaults are used); else empty
};

// Reads the file at `path`; a missing file gives the defaults without a message.
DigitalesZeugnisRead ReadDigitalesZeugnis(const QString& path);

// The first value the digital certificate cannot use ("Bundesland \"1\" ..."); empty when all
// are fine.
QString DigitalesZeugnisProblem(const DigitalesZeugnisSettings& settings);

// Writes the settings (atomically); false with the reason when the file cannot be written.
bool WriteDigitalesZeugnis(const QString& path, const DigitalesZeugnisSettings& settings, QString* reason);

}  // namespace velmora
