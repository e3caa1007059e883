#pragma once

// Program settings, school settings and the school's names: loading at start-up, saving, and
// the logic of the two settings dialogs (the dialogs only bind their widgets to these).

#include <QString>
#include <QStringList>
#include <array>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// Defaults, then "Orvak4.DAT" from the program folder (else the data folder) read over them.
// A file that cannot be read or has the wrong size is reported; the defaults stay.
void LoadProgramSettings(Session& session, Ui& ui);
// Writes the whole record to the program folder; false (after the message) when that failed.
bool SaveProgramSettings(Session& session, Ui& ui);

void LoadSchoolSettings(Session& session, Ui& ui);
bool SaveSchoolSettings(Session& session, Ui& ui);

// The three names from "Schulname.DAT" in the program folder; empty names when it is missing.
void LoadSchoolIdentity(Session& session, Ui& ui);
bool SaveSchoolIdentity(Session& session, Ui& ui);

// --- Dialog "Programm-Einstellungen Velmora" ---

struct ProgramSettingsOption {
    const char* caption;  // UTF-8
    Word ProgramSettings::*flag;
};
inline constexpr int kProgramSettingsOptionCount = 11;
// The check boxes in record order.
extern const std::array<ProgramSettingsOption, kProgramSettingsOptionCount> kProgramSettingsOptions;
// The choices of "Test-Alarm-Schwelle", by AlarmSchwelle.
QStringList AlarmThresholdChoices();

struct ProgramSettingsFields {
    std::array<bool, kProgramSettingsOptionCount> ticked{};  // by kProgramSettingsOptions
    int alarmThreshold = 0;                                  // selected choice 0..2
};

// On showing: stores the editor, brings a threshold above 2 down to 2, and returns the fields.
ProgramSettingsFields ShowProgramSettings(Session& session, Ui& ui);
// "Beenden": takes the fields, saves the file and reloads the editor. The dialog closes with
// OK in any case; after a failed save the values stay in memory as chosen.
void FinishProgramSettings(Session& session, Ui& ui, const ProgramSettingsFields& fields);

// --- Dialog "Schul-Einstellungen Velmora" ---

struct SchoolSettingsFields {
    QString Schulort;      // "Schulort:"
    QString Namenszusatz;  // "Namenszusatz:"
    bool SportGymnasium = false;
    bool MusikGymnasium = false;
    QString Zeugnisname;  // "Zeugnisname der Schule"
    QString NameReserve;  // "Name der Schule (Reserve)"
    QString Kurzname;     // "Kurzname der Schule"
};

SchoolSettingsFields ShowSchoolSettings(Session& session, Ui& ui);
// "Beenden": texts cut to their lengths, the flags, KunstSchule = 1; saves "Schule.DAT" and
// "Schulname.DAT", rebuilds the catalogue and reloads the editor. Closes with OK in any case.
void FinishSchoolSettings(Session& session, Ui& ui, const SchoolSettingsFields& fields);

}  // namespace velmora
