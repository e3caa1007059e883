#pragma once

// The program's shared state, owned by main and passed by reference: the settings of the
// program folder and the open database. What one command hands to the next window or printout
// (a test run, a print job) is a value it returns, never a field left here. There are no other
// mutable globals: tests build as many sessions as they like.

#include <QString>
#include <optional>

#include "commands/database/OpenedDatabaseFile.h"
#include "commands/database/UndoStack.h"
#include "data/AbiturDefinitions.h"
#include "data/NewRecord.h"
#include "data/PrintOptions.h"
#include "data/ProgramSettings.h"
#include "data/SchoolLists.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"
#include "print/PictureCheck.h"
#include "print/TextFitCheck.h"
#include "rules/RandomSource.h"
#include "rules/TestCatalogue.h"
#include "rules/TestContext.h"
#include "rules/TestRun.h"
#include "storage/StudentDatabase.h"

namespace velmora {

// The settings: the support files of the program folder as read at start-up or saved by their
// dialogs, the student template, and what the programs plug in to measure printouts.
struct SessionSettings {
    QString programFolder;  // support files; with trailing '/'

    ProgramSettings programSettings{};
    SchoolSettings schoolSettings{};
    SchoolIdentity schoolIdentity;
    AbiturDefinitions definitions{};
    SubjectCatalogue catalogue{};
    SubjectLists subjectLists;
    SchoolLists lists;
    TestCatalogue testCatalogue;  // the texts of the rule tests
    DruckOptionen printOptions = DefaultPrintOptions();

    StudentRecord templateRecord{};
    bool templateChanged = false;

    // Whether a picture (the coat of arms) can be printed; the programs plug in the renderer's
    // decoder. Unset, pictures are taken as read.
    print::PictureCheck pictureCheck;
    // How much of a value fits its box at the smallest type size; the programs plug in the
    // renderer's measure. Unset, every value is taken to fit.
    print::TextFitCheck textFitCheck;

    RecordDefaults recordDefaults() const { return {catalogue, programSettings, definitions}; }
    QString programFile(const QString& name) const { return programFolder + name; }
    // A fresh test run under the settings' alarm threshold.
    TestRun newTestRun() const { return TestRun(programSettings); }
};

// The open database: its records, the file as last read or written with its lock, and the
// record-changing commands for "Rückgängig" and "Wiederholen".
struct SessionDatabase {
    StudentDatabase database;
    OpenedDatabaseFile openedFile;
    UndoStack undo;

    QString dataFile(const QString& name) const { return database.dataFolder + name; }
};

struct Session : SessionSettings, SessionDatabase {
    std::optional<StudentRecord> clipboard;  // "Kopieren" of one record, across databases
    StandardRandomSource blindTestRandom;    // the blind test every rule test starts with

    TestContext testContext()
    {
        return {catalogue, definitions, programSettings, schoolSettings, blindTestRandom};
    }
};

}  // namespace velmora
