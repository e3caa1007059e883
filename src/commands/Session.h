#pragma once

// The program's shared state, owned by main and passed by reference. There are no other
// mutable globals: tests build as many sessions as they like.

#include <QString>
#include <optional>

#include "compute/ResultTexts.h"
#include "data/AbiturDefinitions.h"
#include "data/NewRecord.h"
#include "data/ProgramSettings.h"
#include "data/SchoolLists.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"
#include "rules/RandomSource.h"
#include "rules/TestCatalogue.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"
#include "storage/StudentDatabase.h"

namespace velmora {

struct Session {
    QString programFolder;  // support files; with trailing '/'

    StudentDatabase database;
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
