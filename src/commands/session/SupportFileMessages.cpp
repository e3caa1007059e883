/*
 * Builds the message texts for support files that could not be read, written or used, and shows
 * them through Ui for image reads and writes. The Message functions only compose strings; the
 * Report functions pick a text by the status of an ImageRead or ImageWrite, and the write reports
 * return whether the caller may go on. Lines are separated by '\r', and paths are shown with the
 * platform's separators.
 */
#include "commands/session/SupportFileMessages.h"

#include <QDir>

#include "storage/FileIo.h"

namespace velmora {

QString SaveFailedMessage(const QString& path, const QString& reason)
{
    const QString message = QStringLiteral(" Fehler beim Speichern von: \r") + QDir::toNativeSeparators(path);
    // An empty reason leaves the message ending at the path, without the two extra line breaks.
    return reason.isEmpty() ? message : message + QStringLiteral("\r\r") + reason;
}

QString ReadFailedMessage(const QString& path)
{
    return QStringLiteral("Fehler beim Lesen von: \r") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\r") + ReadFailureReason(path);
}

QString DamagedImageMessage(const QString& fileCaption, const ImageRead& read, qint64 expectedSize,
                            const QString& consequence)
{
    // The first arg fills %1 and the second %2: a 100-byte file where 120 are expected reads "ist
    // beschädigt (100 statt 120 Bytes)!" followed by the consequence.
    return fileCaption + QStringLiteral("\r") + QDir::toNativeSeparators(read.path) +
           QStringLiteral("\rist beschädigt (%1 statt %2 Bytes)!\r\r")
               .arg(read.actualSize)
               .arg(expectedSize) +
           consequence;
}

QString OutOfRangeMessage(const QString& fileCaption, const QString& path, const QString& value,
                          const QString& consequence)
{
    return fileCaption + QStringLiteral("\r") + QDir::toNativeSeparators(path) +
           QStringLiteral("\rist beschädigt (%1)!\r\r").arg(value) + consequence;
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
    // Reached only for a status outside the enumeration; it counts as a failure.
    return false;
}

void ReportSettingsRead(Ui& ui, const ImageRead& read, const QString& damagedCaption, qint64 expectedSize,
                        const QString& consequence)
{
    switch (read.status) {
    case ImageReadStatus::Missing:
    case ImageReadStatus::Loaded:
        return;
    case ImageReadStatus::Unreadable:
        // The opening line tells whether the school's settings file from the data folder or the
        // program folder's own file failed; then follow the path, the reason from
        // ReadFailureReason and what applies instead.
        ui.message(MessageKind::Error,
                   (read.fromDataFolder
                        ? QStringLiteral("Die Schul-Einstellungs-Datei\rkonnte nicht geöffnet werden!")
                        : QStringLiteral("Die Einstellungs-Datei\rkonnte nicht geöffnet werden!")) +
                       QStringLiteral("\r\r") + QDir::toNativeSeparators(read.path) + QStringLiteral("\r") +
                       ReadFailureReason(read.path) + QStringLiteral("\r\r") + consequence);
        return;
    case ImageReadStatus::WrongSize:
        ui.message(MessageKind::Error, DamagedImageMessage(damagedCaption, read, expectedSize, consequence));
        return;
    }
}

// Every failure, of whatever kind, gets the same save message with the path and errorString.
bool ReportImageWrite(Ui& ui, const ImageWrite& write)
{
    if (write.ok())
        return true;
    ui.message(MessageKind::Error, SaveFailedMessage(write.path, write.errorString));
    return false;
}

}  // namespace velmora
