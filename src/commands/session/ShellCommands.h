#pragma once

// What the main window shows besides the editor, as data, and its small commands.

#include <QString>
#include <QStringList>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "data/ProgramSettings.h"

namespace velmora {

inline const QString kApplicationTitle = QStringLiteral("Velmora");
inline const QString kMainWindowTitle = QStringLiteral("Velmora");
inline constexpr int kMainWindowMinimumWidth = 798;
inline constexpr int kMainWindowMinimumHeight = 517;
inline const QString kHelpDocumentName = QStringLiteral("Bedienungsanleitung.html");

// The main window's title: it says when the file is open read-only.
QString MainWindowTitle(const Session& session);

enum class IndicatorColour { Green, Purple, Fuchsia, Red };

// The alarm indicator: which test results the tests show.
struct AlarmIndicator {
    QString text;
    IndicatorColour colour;
    QString hint;
};

AlarmIndicator AlarmIndicatorFor(const ProgramSettings& settings);

// The "nichtkum." label is shown while the tests run without the preceding ones.
bool NotCumulativeLabelVisible(const ProgramSettings& settings);

// The school's short name for the status bar.
QString StatusSchoolName(const Session& session);

// The information for commands that are not available yet.
void ShowNotRealised(Ui& ui);

// "&Hilfe zum Programm": the manual in the program folder (a school's own), else the first one
// in `shippedFolders` (the manual that comes with the program), or nothing (after a message
// that names the file looked for) when there is none.
std::optional<QString> HelpDocument(const Session& session, Ui& ui, const QStringList& shippedFolders = {});

}  // namespace velmora
