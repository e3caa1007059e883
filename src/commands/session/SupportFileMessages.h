#pragma once

// Message texts shared by the support-file commands.

#include <QString>
#include <optional>

#include "commands/port/Ui.h"
#include "storage/ImageFile.h"

namespace velmora {

// " Fehler beim Speichern von: \r" + the path as the platform writes it.
QString SaveFailedMessage(const QString& path, const QString& reason = {});
// "Fehler beim Lesen von: \r" + the path as the platform writes it, then why it could not be read.
QString ReadFailedMessage(const QString& path);

// A record image of the wrong size: which file, its size and what applies instead.
QString DamagedImageMessage(const QString& fileCaption, const ImageRead& read, qint64 expectedSize,
                            const QString& consequence);

// Shows the error of a failed image write: the settings files distinguish a file that could
// not be created; every other file reports the path. False when the write failed.
bool ReportSettingsWrite(Ui& ui, const ImageWrite& write);

// The message of a settings image that could not be read: the file named by the folder it was
// found in, its path and why, when it cannot be opened, or `damagedCaption` with the sizes and `consequence`
// when it has the wrong size. Nothing for a missing or loaded file.
void ReportSettingsRead(Ui& ui, const ImageRead& read, const QString& damagedCaption, qint64 expectedSize,
                        const QString& consequence);
bool ReportImageWrite(Ui& ui, const ImageWrite& write);

// A settings image holding `value` out of its range: which file, which value and what applies
// instead.
QString OutOfRangeMessage(const QString& fileCaption, const QString& path, const QString& value,
                          const QString& consequence);

// Takes the settings image `stored`, as `read` got it from its file, into `settings` when it was read
// and `outOfRange` finds no value out of its range; otherwise says why the file is not used (as
// ReportSettingsRead does, or with OutOfRangeMessage), and `settings` keeps the defaults. The file
// itself stays until the settings are saved.
template <class Image, class RangeCheck>
void TakeSettingsImage(Ui& ui, const ImageRead& read, const Image& stored, Image& settings,
                       const RangeCheck& outOfRange, const QString& damagedCaption,
                       const QString& consequence)
{
    ReportSettingsRead(ui, read, damagedCaption, sizeof(Image), consequence);
    if (read.status != ImageReadStatus::Loaded)
        return;
    if (const std::optional<QString> value = outOfRange(stored)) {
        ui.message(MessageKind::Error, OutOfRangeMessage(damagedCaption, read.path, *value, consequence));
        return;
    }
    settings = stored;
}

}  // namespace velmora
