/*
 * Builds the German error texts of the support-file commands and shows failed writes through the
 * Ui. The Report functions return whether the caller may go on.
 */
#include "commands/SupportFileMessages.h"

namespace velmora {

QString SaveFailedMessage(const QString& path, const QString& reason)
{
    const QString message = QStringLiteral(" Fehler beim Speichern von: \r") + path;
    // An empty reason leaves the message ending with the path; otherwise a blank line ('\r\r')
    // separates the reason from it.
    return reason.isEmpty() ? message : message + QStringLiteral("\r\r") + reason;
}

QString ReadFailedMessage(const QString& path)
{
    return QStringLiteral("Fehler beim Lesen von: \r") + path;
}

QString DamagedImageMessage(const QString& fileCaption, const ImageRead& read, qint64 expectedSize,
                            const QString& consequence)
{
    // Example: actual size 100 and expected size 120 give the caption, then the path on its own
    // line, then "ist beschädigt (100 statt 120 Bytes)!", a blank line and the consequence.
    return fileCaption + QStringLiteral("\r") + read.path +
           QStringLiteral("\rist beschädigt (%1 statt %2 Bytes)!\r\r")
               .arg(read.actualSize)
               .arg(expectedSize) +
           consequence;
}

bool ReportSettingsWrite(Ui& ui, const ImageWrite& write)
{
    switch (write.status) {
    case ImageWriteStatus::Written:
        return true;
    case ImageWriteStatus::CreateFailed:
        ui.message(MessageKind::Error,
                   QStringLiteral("Fehler beim Erzeugen einer neuen Einstellungs-Datei!\r\r") +
                       write.errorString);
        return false;
    case ImageWriteStatus::WriteFailed:
        ui.message(MessageKind::Error, SaveFailedMessage(write.path, write.errorString));
        return false;
    }
    // Reached only for a status outside the three listed cases, which counts as a failed write.
    return false;
}

bool ReportImageWrite(Ui& ui, const ImageWrite& write)
{
    if (write.ok())
        return true;
    ui.message(MessageKind::Error, SaveFailedMessage(write.path, write.errorString));
    return false;
}

}  // namespace velmora
