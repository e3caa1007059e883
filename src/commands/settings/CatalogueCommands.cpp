/*
 * Builds the session's subject catalogue in layers: the defaults, the adjustments for the school
 * type from the school settings, then the catalogue file read over them, and last the subject
 * lists the editor offers, derived from the result. Loading checks entry 1 of a read catalogue
 * against the current subject name and certificate position and warns when it looks like an older
 * layout. Saving writes the whole catalogue to the program folder.
 */
#include "commands/settings/CatalogueCommands.h"

#include "commands/session/SupportFileMessages.h"
#include "data/Catalogue.h"
#include "data/CatalogueLists.h"
#include "data/SchoolTypeAdjustments.h"
#include "storage/CatalogueFile.h"

namespace velmora {

namespace {

// A read catalogue whose entry 1 has any other certificate position is taken as an older layout.
constexpr Word kFirstEntryPosition = 18;  // "Biologie" in the current certificate layout

// The advice appended to both warnings: delete the file and define the school's special subjects
// again after a restart.
QString deleteAndRedefine()
{
    return QStringLiteral("\r\rLöschen Sie die Datei \"") + kCatalogueFile +
           QStringLiteral("\" im Programm-Ordner!") + QStringLiteral("\r") +
           QStringLiteral("Definieren Sie die besonderen Fächer Ihrer Schule nach einem") +
           QStringLiteral("\r") + QStringLiteral("Programm-Neustart neu!");
}

// A catalogue written by an older version still has the old subject names or certificate
// positions; it is used, but the user is told to define it anew.
void warnAboutOlderCatalogue(const SubjectCatalogue& catalogue, Ui& ui)
{
    // Both checks look at entry 1 and are independent, so an old catalogue can produce two
    // warnings in a row.
    if (catalogue[1].Fachname == "Arbeit-Wirtschaft-Technik") {
        ui.message(MessageKind::Warning,
                   QStringLiteral("Problem durch geänderte Fächerbezeichnungen") + deleteAndRedefine());
    }
    if (catalogue[1].Zeugnisposition != kFirstEntryPosition) {
        ui.message(MessageKind::Warning,
                   QStringLiteral("Achtung!!! Geänderte Zeugnispositionen für die Fächer!") +
                       deleteAndRedefine());
    }
}

}  // namespace

void LoadCatalogueFile(Session& session, Ui& ui)
{
    const ImageRead read =
        ReadCatalogueFile(session.programFolder, session.database.dataFolder, session.catalogue);
    switch (read.status) {
    // A missing file is silent: the defaults and adjustments already in the catalogue stay.
    case ImageReadStatus::Missing:
        return;
    case ImageReadStatus::Loaded:
        warnAboutOlderCatalogue(session.catalogue, ui);
        return;
    case ImageReadStatus::Unreadable:
        ui.message(MessageKind::Error, QStringLiteral("Die Fächer-Definitions-Datei\r") + read.path +
                                           QStringLiteral("\rkonnte nicht geöffnet werden!"));
        return;
    case ImageReadStatus::WrongSize:
        ui.message(MessageKind::Error,
                   DamagedImageMessage(QStringLiteral("Die Fächer-Definitions-Datei"), read,
                                       sizeof(SubjectCatalogue),
                                       QStringLiteral("Die Datei wird nicht verwendet.")));
        return;
    }
}

bool SaveCatalogueFile(Session& session, Ui& ui)
{
    return ReportImageWrite(ui, WriteCatalogueFile(session.programFolder, session.catalogue));
}

void RebuildCatalogue(Session& session, Ui& ui)
{
    // Each rebuild starts from the defaults, so adjustments and file contents from an earlier
    // school setting do not linger.
    SetDefaultCatalogue(session.catalogue);
    ApplySpecialSchoolAdjustments(session.catalogue, session.schoolSettings);
    LoadCatalogueFile(session, ui);
    // The subject lists are derived last, from the finished catalogue, so they reflect the file's
    // contents too.
    BuildSubjectLists(session.catalogue, session.subjectLists);
}

}  // namespace velmora
