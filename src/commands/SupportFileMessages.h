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
bool ReportImageWrite(Ui& ui, const ImageWrite& write);

}  // namespace velmora
