#pragma once

// Message texts shared by the support-file commands.

#include <QString>

#include "commands/Ui.h"
#include "storage/ImageFile.h"

namespace velmora {

// " Fehler beim Speichern von: \r" + path.
QString SaveFailedMessage(const QString& path, const QString& reason = {});
// "Fehler beim Lesen von: \r" + path.
QString ReadFailedMessage(const QString& path);

// A record image of the wrong size: which file, its size and what applies instead.
QString DamagedImageMessage(const QString& fileCaption, const ImageRead& read, qint64 expectedSize,
                            const QString& consequence);

// Shows the error of a failed image write: the settings files distinguish a file that could
// not be created; every other file reports the path. False when the write failed.
bool ReportSettingsWrite(Ui& ui, const ImageWrite& write);

// The message of a settings image that could not be read: the file named by the folder it was
// found in when it cannot be opened, or `damagedCaption` with the sizes and `consequence` when it
// has the wrong size. Nothing for a missing or loaded file.
void ReportSettingsRead(Ui& ui, const ImageRead& read, const QString& damagedCaption, qint64 expectedSize,
                        const QString& consequence);
bool ReportImageWrite(Ui& ui, const ImageWrite& write);

}  // namespace velmora
