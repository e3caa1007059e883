#pragma once

// The program's shared state, owned by main and passed by reference. There are no other
// mutable globals: tests build as many sessions as they like.

#include <QString>
#include <optional>

#include "commands/database/OpenedDatabaseFile.h"
#include "commands/database/UndoStack.h"
#include "compute/ResultTexts.h"
#include "data/AbiturDefinitions.h"
#include "data/NewRecord.h"
#include "data/PrintOptions.h"
#include "data/ProgramSettings.h"
#include "data/SchoolLists.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"
#include "print/PictureCheck.h"
#include "print/PrintJob.h"
#include "print/TextFitCheck.h"
#include "rules/RandomSource.h"
#include "rules/TestCatalogue.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"
#include "storage/StudentDatabase.h"

namespace velmora {

struct Session {
    QString programFolder;  // support files; with trailing '/'

    StudentDatabase database;
    OpenedDatabaseFile openedFile;  // the database file as last read or written, and its lock
    UndoStack undo;                 // the record-changing commands, for "Rückgängig" and "Wiederholen"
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
    ResultTexts resultTexts;  // left by the last computation for result windows and printouts

    // Printing: the options of "Druck-Optionen" and the job of the last print command.
    DruckOptionen printOptions = DefaultPrintOptions();
    print::PrintJob printJob;
    // Whether a picture (the coat of arms) can be printed; the programs plug in the renderer's
    // decoder. Unset, pictures are taken as read.
    print::PictureCheck pictureCheck;
    // How much of a value fits its box at the smallest type size; the programs plug in the
    // renderer's measure. Unset, every value is taken to fit.
    print::TextFitCheck textFitCheck;

    // Rule tests: the catalogue texts (filled at start-up), the results of the last test
    // command with its alarm count, and the blind test's random source.
    TestCatalogue testCatalogue;
    TestResultTable testResults;
    Word alarmCount = 0;
    StandardRandomSource blindTestRandom;

    RecordDefaults recordDefaults() const { return {catalogue, programSettings, definitions}; }
    TestContext testContext()
    {
        return {catalogue, definitions, programSettings, schoolSettings, blindTestRandom};
    }
    QString programFile(const QString& name) const { return programFolder + name; }
    QString dataFile(const QString& name) const { return database.dataFolder + name; }
};

}  // namespace velmora
