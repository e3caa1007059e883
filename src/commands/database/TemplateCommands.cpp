/*
 * Loads and saves the template record as "VorlageDS.XML" in the program folder through the XML
 * reader and writer, and passes the reader's messages to the UI. LoadTemplate always starts from a
 * blank template and replaces it only with an accepted file. SaveTemplateIfChanged writes only
 * while templateChanged is set and clears it only after a successful write. SaveTemplateOrReport
 * adds the error message.
 */
#include "commands/database/TemplateCommands.h"

#include <QDir>
#include <QFileInfo>

#include "exchange/XmlExport.h"

namespace velmora {

void ShowImportMessages(Ui& ui, const std::vector<XmlImportMessage>& messages)
{
    for (const XmlImportMessage& shown : messages) {
        // Only reader errors are shown as errors; every other kind is shown as information.
        const MessageKind kind =
            shown.kind == XmlImportMessageKind::Error ? MessageKind::Error : MessageKind::Information;
        ui.message(kind, shown.text);
    }
}

void LoadTemplate(Session& session, Ui& ui)
{
    const RecordDefaults defaults = session.recordDefaults();
    // The blank is set up first, so a missing or rejected file still leaves a usable template.
    MakeBlankRecord(session.templateRecord, kTemplateKey, defaults);
    session.templateChanged = false;

    const QString path = session.programFile(kTemplateFileName);
    // A folder or other non-file in its place is reported by the reader.
    if (!QFileInfo::exists(path))
        return;
    // The file is read into a copy that starts from the blank, so a rejected file cannot leave a
    // half-read template behind.
    StudentRecord read = session.templateRecord;
    const XmlImportResult result = XmlSchuelerImport(path, read, defaults);
    ShowImportMessages(ui, result.messages);
    if (!result.accepted)
        return;
    read.Name.set(kNewRecordName);
    session.templateRecord = read;
}

void SaveTemplateOrReport(Session& session, Ui& ui)
{
    QString reason;
    // The message breaks lines with \r and names the file with native separators, followed by the
    // writer's reason.
    if (!SaveTemplateIfChanged(session, &reason))
        ui.message(
            MessageKind::Error,
            QStringLiteral("Beim Versuch die Schüler-Vorlage zu speichern\rist ein Fehler aufgetreten!\r\r"
                           "Die Schüler-Vorlage wurde NICHT gespeichert!\r\r%1:\r%2")
                .arg(QDir::toNativeSeparators(session.programFile(kTemplateFileName)), reason));
}

bool SaveTemplateIfChanged(Session& session, QString* errorString)
{
    if (!session.templateChanged)
        return true;
    // A setting of 1 selects the short layout; any other value selects the full one.
    const XmlLayout layout = session.programSettings.XmlKurzform == 1 ? XmlLayout::Short : XmlLayout::Full;
    if (!XmlSchuelerExport(session.templateRecord, layout, session.programFile(kTemplateFileName),
                           errorString))
        return false;
    // The flag is cleared only after the write succeeded, so a failed write is tried again at the
    // next save.
    session.templateChanged = false;
    return true;
}

}  // namespace velmora
