#pragma once

// The cohort in memory: records in database order plus the counters and the file identity.

#include <QString>
#include <vector>

#include "data/StudentRecord.h"

namespace velmora {

// The name of data that were never stored; saving refuses to write under it.
inline const QString kUnnamedFileName = QStringLiteral("unbenannte Abidaten.ORK");

struct StudentDatabase {
    std::vector<StudentRecord> records;   // never empty once the program runs
    Word activeCount = 0;                 // records with aktiv != 2; they stand first
    Word visibleCount = 0;                // records the student list shows
    Word currentIndex = 0;                // record shown in the editor
    QString fileName = kUnnamedFileName;  // name with extension, no folder
    QString dataFolder;                   // folder of the file, with trailing '/'
    QString xmlCopyName;                  // base name of fileName + ".XML"
    bool dirty = false;

    Word recordCount() const { return static_cast<Word>(records.size()); }
    // Whether currentIndex names a record; commands on "the current student" check it first.
    bool hasCurrent() const { return currentIndex < records.size(); }
    StudentRecord& current() { return records[currentIndex]; }
    const StudentRecord& current() const { return records[currentIndex]; }
};

}  // namespace velmora
