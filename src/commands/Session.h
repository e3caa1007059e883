#pragma once

// The program's shared state, owned by main and passed by reference: the settings and the open
// database. What one command hands to the next (a print job, the alarm count) is a value
// returned and passed on, never a field left here. There are no other mutable globals: tests
// build as many sessions as they like.

#include <QString>
#include <optional>

#include "commands/OpenedDatabaseFile.h"
#include "commands/UndoStack.h"
#include "compute/ResultTexts.h"
#include "data/AbiturDefinitions.h"
#include "data/NewRecord.h"
#include "data/PrintOptions.h"
#include "data/ProgramSettings.h"
#include "data/SchoolLists.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"
#include "print/PictureCheck.h"
#include "rules/RandomSource.h"
#include "rules/TestCatalogue.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"
#include "storage/StudentDatabase.h"

namespace velmora {

// The open database: its records, the file as last read or written with its lock, and the
// record-changing commands for "Rückgängig" and "Wiederholen".
struct SessionDatabase {
    StudentDatabase database;
    OpenedDatabaseFile openedFile;
    UndoStack undo;
};

// The settings: the support files of the program folder, the template and the clipboard.
struct SessionSettings {
    QString programFolder;  // support files; with trailing '/'

    ProgramSettings programSettings{};
    SchoolSettings schoolSettings{};
    SchoolIdentity schoolIdentity;
    AbiturDefinitions definitions{};
    SubjectCatalogue catalogue{};
    SubjectLists subjectLists;
    SchoolLists lists;

    StudentRecord templateRecord{};
    bool templateChanged = false;
    std::optional<StudentRecord> clipboard;

    // The options of "Druck-Optionen".
    DruckOptionen printOptions = DefaultPrintOptions();
    // Whether a picture (the coat of arms) can be printed; the programs plug in the renderer's
    // decoder. Unset, pictures are taken as read.
    print::PictureCheck pictureCheck;

    // The texts of the rule tests, filled at start-up.
    TestCatalogue testCatalogue;
};

struct Session : SessionDatabase, SessionSettings {
    // The results of the last test command and the texts of the last computation, for the
    // result windows and printouts; the blind test's random source.
    TestResultTable testResults;
    ResultTexts resultTexts;
    StandardRandomSource blindTestRandom;

    // The alarm count of the test results at the "Test-Alarm-Schwelle" of the settings.
    Word alarmCount() const { return AlarmCount(testResults.counters, AlarmThreshold(programSettings)); }

    RecordDefaults recordDefaults() const { return {catalogue, programSettings, definitions}; }
    TestContext testContext()
    {
        return {catalogue, definitions, programSettings, schoolSettings, blindTestRandom};
    }
    QString programFile(const QString& name) const { return programFolder + name; }
    QString dataFile(const QString& name) const { return database.dataFolder + name; }
};

}  // namespace velmora
