#include "commands/StartUp.h"

#include <QFileInfo>

#include "commands/SupportFiles.h"
#include "data/NewRecord.h"

namespace velmora {

namespace {

void checkFolder(Ui& ui, const QString& folder, const QString& problem, const QString& consequence)
{
    if (QFileInfo(folder).isDir())
        return;
    ui.message(MessageKind::Information, problem + folder + QStringLiteral("\r") + consequence);
}

} // namespace

void StartUp(Session& session, Ui& ui, const SessionCommand& loadTemplate)
{
    StudentDatabase& database = session.database;
    database.dataFolder = session.programFolder;
    checkFolder(ui, session.programFolder,
                QStringLiteral("Problem beim Zugriff auf das Programmverzeichnis:\r"),
                QStringLiteral("Eventuell können bestimmte Unterstützungs-Dateien nicht benutzt werden!"));
    checkFolder(ui, database.dataFolder,
                QStringLiteral("Problem beim Zugriff auf das aktuelle Datenverzeichnis:\r"),
                QStringLiteral("Eventuell können bestimmte Daten-Dateien nicht benutzt werden!"));

    LoadSupportFiles(session, ui);

    // The blank template is in force until a template file has been read.
    MakeBlankRecord(session.templateRecord, kTemplateKey, session.recordDefaults());
    session.templateChanged = false;
    if (loadTemplate)
        loadTemplate(session, ui);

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

} // namespace velmora
