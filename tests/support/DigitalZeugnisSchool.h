#pragma once

// The school values a digital Abitur certificate needs, entered into a session and into the
// program folder ("DigitalesZeugnis.INI"), and the schema folder of the source tree.

#include <QString>

#include "commands/session/Session.h"
#include "exchange/DigitalesZeugnisIni.h"

namespace velmora::testing {

inline QString SourceSchemaFolder()
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/share/velmora/xschule");
}

inline DigitalesZeugnisSettings SampleSchoolSettings()
{
    DigitalesZeugnisSettings settings;
    settings.Schulnummer = QStringLiteral("75123");
    settings.Strasse = QStringLiteral("Am Dom");
    settings.Hausnummer = QStringLiteral("1");
    settings.Postleitzahl = QStringLiteral("18055");
    settings.Traeger = QStringLiteral("kommune");
    return settings;
}

// The names, place and certificate date of the school in the session.
inline void EnterSchoolValues(Session& session)
{
    session.schoolIdentity.Zeugnisname = "Gymnasium am Dom";
    session.schoolIdentity.Kurzname = "Gym. am Dom";
    session.schoolSettings.Schulort.set("Rostock");
    session.printOptions.Zeugnisdatum.set("27.06.2025");
}

}  // namespace velmora::testing
