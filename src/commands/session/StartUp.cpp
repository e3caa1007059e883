#include "commands/session/StartUp.h"

#include <QFileInfo>

#include "commands/session/SupportFiles.h"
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

    StudentRecord record{};
    InitStudentRecord(record, false, NextFreeKey({}), session.recordDefaults(), session.templateRecord);
    record.aktiv = kActive;  // whatever status the template carries
    database.replaceAll({record});
    database.setShowDeleted(false);
    database.fileName = kUnnamedFileName;
    database.xmlCopyName = QStringLiteral("unbenannte Abidaten.XML");
    database.setDirty(false);
}

}  // namespace velmora
