/*
 * Prepares a fresh session. The data folder starts as the program folder, the support files are
 * loaded, and the test catalogue is filled. The database then holds one new, active, unnamed
 * record that is current and not dirty.
 */
#include "commands/StartUp.h"

#include <QFileInfo>

#include "commands/SupportFiles.h"
#include "data/NewRecord.h"
#include "rules/TestCatalogue.h"

namespace velmora {

void StartUp(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    database.dataFolder = session.programFolder;
    LoadSupportFiles(session, ui);
    // A "Fehler.DAT" in the program folder keeps the built-in test texts out.
    FillTestCatalogue(session.testCatalogue,
                      QFileInfo::exists(session.programFile(QStringLiteral("Fehler.DAT"))));

    database.records.assign(1, StudentRecord{});
    // NextFreeKey of an empty set supplies the key for the first record.
    InitStudentRecord(database.records[0], false, NextFreeKey({}), session.recordDefaults(),
                      session.templateRecord);
    database.records[0].aktiv = kActive;  // whatever status the template carries
    // The counters match the single record: one active, one visible, and index 0 current.
    database.activeCount = 1;
    database.visibleCount = 1;
    database.currentIndex = 0;
    database.fileName = kUnnamedFileName;
    database.xmlCopyName = QStringLiteral("unbenannte Abidaten.XML");
    database.dirty = false;
}

}  // namespace velmora
