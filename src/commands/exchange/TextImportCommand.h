#pragma once

// "&Werkzeuge" -> "Daten-Import" -> "von TXT-Daten": adds one student per line of a text file at
// the end of the database. The file is read and every record made before the database changes,
// so a file that cannot be read leaves the data exactly as they were.

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

inline const QString kTextImportTitle = QStringLiteral("Schülerdaten importieren ...");
inline const QString kTextImportFilter =
    QStringLiteral("Textdateien, semikolongetrennt  (*.TXT;*.CSV)|*.TXT;*.CSV");
inline const QString kTextImportExtension = QStringLiteral("TXT");

struct TextImportResult {
    bool refused = false;       // the file or the configuration could not be used
    int imported = 0;           // records added
    bool classesAdded = false;  // the class list grew; the editor's boxes need it again
    bool readAsUtf8 = false;    // the file was recognised as UTF-8 by its bytes
    QString replaced;           // characters a record cannot hold, transliterated
};

// "insgesamt:= N Datensätze (Schüler) eingelesen", with " (als UTF-8 gelesen)" when the file was
// recognised as UTF-8, and the notice of transliterated characters.
QString TextImportClosingMessage(int imported, bool readAsUtf8 = false, const QString& replaced = {});

// ImportTextFile: stores the editor, asks for the file and imports it with the configuration
// "IMPORT.CFG" of the program folder. Cancelling still shows the closing message, with 0.
TextImportResult ImportTextFile(Session& session, Ui& ui);

// The import of `textPath` with the configuration at `configPath` (the default when there is no
// such file). The records join at the end (deleted records stay behind them), their classes join
// the class list, and the data count as changed when at least one record was added; the closing
// message follows once the views show them. A refused file shows why and changes nothing.
TextImportResult ImportTextFrom(Session& session, Ui& ui, const QString& textPath, const QString& configPath);

}  // namespace velmora
