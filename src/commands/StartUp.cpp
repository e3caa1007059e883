#include "commands/StartUp.h"

#include "commands/SupportFiles.h"
#include "data/NewRecord.h"

namespace velmora {

void StartUp(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    database.dataFolder = session.programFolder;
    LoadSupportFiles(session, ui);

    database.records.assign(1, StudentRecord{});
    InitStudentRecord(database.records[0], false, NextFreeKey({}), session.recordDefaults(),
                      session.templateRecord);
    database.activeCount = 1;
    database.visibleCount = 1;
    database.currentIndex = 0;
    database.fileName = kUnnamedFileName;
    database.xmlCopyName = QStringLiteral("unbenannte Abidaten.XML");
    database.dirty = false;
}

}  // namespace velmora
