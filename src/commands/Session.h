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
#include "data/StudentDatabase.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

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

    RecordDefaults recordDefaults() const { return {catalogue, programSettings, definitions}; }
    QString programFile(const QString& name) const { return programFolder + name; }
    QString dataFile(const QString& name) const { return database.dataFolder + name; }
};

}  // namespace velmora
