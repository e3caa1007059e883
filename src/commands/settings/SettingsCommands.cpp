/*
 * Loads and saves the program settings, school settings and school names kept in the session, and
 * moves them into and out of the fields of the two settings dialogs. Each settings load resets the
 * session record to its defaults, reads the file into a copy of those defaults, and passes the
 * copy and the matching range check to TakeSettingsImage. The Show functions store the editor and
 * copy session values into plain field structs. The Finish functions write those fields back, save
 * the files and refresh the views. A failed save is reported to the user, but the Finish functions
 * do not pass it on.
 */
#include "commands/settings/SettingsCommands.h"

#include <QDir>

#include "commands/session/SupportFileMessages.h"
#include "commands/settings/CatalogueCommands.h"
#include "commands/settings/SettingsRanges.h"
#include "data/Defaults.h"
#include "storage/QtText.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"

namespace velmora {

// Pairs each check-box caption with a member pointer into ProgramSettings. ShowProgramSettings,
// FinishProgramSettings and ProgramSettingsOutOfRange all walk this table by index, so the order
// of its entries decides which box maps to which flag.
const std::array<ProgramSettingsOption, kProgramSettingsOptionCount> kProgramSettingsOptions = {{
    {"auch gelöschte Datensätze zeigen", &ProgramSettings::zeigeGeloeschte},
    {"Warnhinweise zeigen", &ProgramSettings::Warnhinweise},
    {"zusätzliche Informationen (z.B. beim Import) anzeigen", &ProgramSettings::Zusatzinfos},
    {"alle Test-Ergebnisse anzeigen (SONST nur Problemfälle ab Test-Alarm-Schwelle)",
     &ProgramSettings::alleTestergebnisse},
    {"Test's kumulativ durchführen (vorausgehende Test's mit einbeziehen)", &ProgramSettings::kumulativ},
    {"Fächer als in Einführungsphase belegt voranzeigen (positive Annahme!)",
     &ProgramSettings::EinfuehrungVorbelegt},
    {"XML in Kurzform erzeugen", &ProgramSettings::XmlKurzform},
    {"doppelt gewertete Fächer vom Programm immer wieder neu ermitteln",
     &ProgramSettings::DoppeltNeuErmitteln},
    {"Datensicherungen NICHT anlegen", &ProgramSettings::KeineSicherung},
    {"Zeugnisse auch bei Test-Fehlern drucken", &ProgramSettings::ZeugnisTrotzFehler},
    {"für Neuen Datensatz eigene Vorlage verwenden (SONST leerer Datensatz)",
     &ProgramSettings::EigeneVorlage},
}};

namespace {

// The highest index into AlarmThresholdChoices: 0 is "ab Hinweise", 1 is "erst ab Warnungen" and 2
// is "nur Fehler".
constexpr Word kHighestAlarmThreshold = 2;
const QString kStandardSettings = QStringLiteral("Es gelten die Standard-Einstellungen.");

}  // namespace

void LoadProgramSettings(Session& session, Ui& ui)
{
    SetDefaultProgramSettings(session.programSettings);
    // The read fills a copy that starts as the defaults, so the session record holds the defaults
    // until TakeSettingsImage takes the copy over.
    ProgramSettings stored = session.programSettings;
    const ImageRead read = ReadProgramSettings(session.programFolder, session.database.dataFolder, stored);
    TakeSettingsImage(ui, read, stored, session.programSettings, ProgramSettingsOutOfRange,
                      QStringLiteral("Die Einstellungs-Datei"), kStandardSettings);
}

bool SaveProgramSettings(Session& session, Ui& ui)
{
    return ReportSettingsWrite(ui, WriteProgramSettings(session.programFolder, session.programSettings));
}

void LoadSchoolSettings(Session& session, Ui& ui)
{
    SetDefaultSchoolSettings(session.schoolSettings);
    SchoolSettings stored = session.schoolSettings;
    const ImageRead read = ReadSchoolSettings(session.programFolder, session.database.dataFolder, stored);
    TakeSettingsImage(ui, read, stored, session.schoolSettings, SchoolSettingsOutOfRange,
                      QStringLiteral("Die Schul-Einstellungs-Datei"), kStandardSettings);
}

bool SaveSchoolSettings(Session& session, Ui& ui)
{
    return ReportSettingsWrite(ui, WriteSchoolSettings(session.programFolder, session.schoolSettings));
}

void LoadSchoolIdentity(Session& session, Ui& ui)
{
    // Resetting first means a Missing result leaves empty names rather than the names from an
    // earlier load.
    session.schoolIdentity = SchoolIdentity{};
    const QString path = session.programFile(kSchoolIdentityFile);
    // A missing file is silent. Only an unreadable or a damaged file produces a message.
    switch (ReadSchoolIdentity(path, session.schoolIdentity)) {
    case SchoolIdentityReadStatus::Missing:
    case SchoolIdentityReadStatus::Loaded:
        return;
    case SchoolIdentityReadStatus::Unreadable:
        ui.message(MessageKind::Error, ReadFailedMessage(path));
        return;
    case SchoolIdentityReadStatus::Damaged:
        // The message uses "\r" as its line break, as the other messages here do.
        ui.message(MessageKind::Error, QStringLiteral("Die Datei mit den Namen der Schule\r") +
                                           QDir::toNativeSeparators(path) +
                                           QStringLiteral("\rist beschädigt und wird nicht verwendet!"));
        return;
    }
}

bool SaveSchoolIdentity(Session& session, Ui& ui)
{
    const QString path = session.programFile(kSchoolIdentityFile);
    if (WriteSchoolIdentity(path, session.schoolIdentity))
        return true;
    ui.message(MessageKind::Error, SaveFailedMessage(path));
    return false;
}

QStringList AlarmThresholdChoices()
{
    return {QStringLiteral("ab Hinweise"), QStringLiteral("erst ab Warnungen"), QStringLiteral("nur Fehler")};
}

ProgramSettingsFields ShowProgramSettings(Session& session, Ui& ui)
{
    ui.storeEditor();
    ProgramSettings& settings = session.programSettings;
    // The clamp changes the session itself, not just the fields: a stored 5 becomes 2 and is saved
    // as 2 by the next Finish.
    if (settings.AlarmSchwelle > kHighestAlarmThreshold)
        settings.AlarmSchwelle = kHighestAlarmThreshold;
    ProgramSettingsFields fields;
    for (int i = 0; i < kProgramSettingsOptionCount; ++i)
        fields.ticked[i] = settings.*kProgramSettingsOptions[i].flag == 1;
    fields.alarmThreshold = settings.AlarmSchwelle;
    return fields;
}

void FinishProgramSettings(Session& session, Ui& ui, const ProgramSettingsFields& fields)
{
    ProgramSettings& settings = session.programSettings;
    for (int i = 0; i < kProgramSettingsOptionCount; ++i)
        settings.*kProgramSettingsOptions[i].flag = fields.ticked[i] ? 1 : 0;
    // A threshold outside 0..2, such as -1 when no choice is selected, leaves the stored threshold
    // unchanged.
    if (fields.alarmThreshold >= 0 && fields.alarmThreshold <= kHighestAlarmThreshold)
        settings.AlarmSchwelle = static_cast<Word>(fields.alarmThreshold);
    // The save result is ignored. The views are refreshed and the chosen values stay in memory
    // even when the file could not be written.
    SaveProgramSettings(session, ui);
    ui.refreshViews();
}

SchoolSettingsFields ShowSchoolSettings(Session& session, Ui& ui)
{
    ui.storeEditor();
    const SchoolSettings& school = session.schoolSettings;
    const SchoolIdentity& identity = session.schoolIdentity;
    SchoolSettingsFields fields;
    fields.Schulort = toQString(school.Schulort.view());
    fields.Namenszusatz = toQString(school.Namenszusatz.view());
    fields.SportGymnasium = school.SportGymnasium == 1;
    fields.MusikGymnasium = school.MusikGymnasium == 1;
    fields.Zeugnisname = toQString(identity.Zeugnisname);
    fields.NameReserve = toQString(identity.NameReserve);
    fields.Kurzname = toQString(identity.Kurzname);
    return fields;
}

void FinishSchoolSettings(Session& session, Ui& ui, const SchoolSettingsFields& fields)
{
    SchoolSettings& school = session.schoolSettings;
    school.Schulort.set(fromQString(fields.Schulort));  // set() cuts to 40
    school.Namenszusatz.set(fromQString(fields.Namenszusatz));
    school.SportGymnasium = fields.SportGymnasium ? 1 : 0;
    school.MusikGymnasium = fields.MusikGymnasium ? 1 : 0;
    // KunstSchule is always set to 1, whatever the dialog shows.
    school.KunstSchule = 1;
    SaveSchoolSettings(session, ui);

    // Both saves run in order, and a failure in the first does not stop the second.
    SetSchoolIdentity(session.schoolIdentity, fromQString(fields.Zeugnisname),
                      fromQString(fields.NameReserve), fromQString(fields.Kurzname));
    SaveSchoolIdentity(session, ui);

    // The catalogue is rebuilt after both saves, so the rebuild sees the new school settings and
    // names in the session.
    RebuildCatalogue(session, ui);
    ui.refreshViews();
}

}  // namespace velmora
