/*
 * Turns session and settings state into what the main window shows besides the editor: the title,
 * the alarm indicator, the not-cumulative label and the school's short name, plus two small
 * commands. Each function reads the session or settings and returns a value; only ShowNotRealised
 * and HelpDocument may talk to the user through Ui.
 */
#include "commands/session/ShellCommands.h"

#include <QDir>

#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

QString MainWindowTitle(const Session& session)
{
    return session.openedFile.readOnly() ? kMainWindowTitle + QStringLiteral(" – schreibgeschützt")
                                         : kMainWindowTitle;
}

AlarmIndicator AlarmIndicatorFor(const ProgramSettings& settings)
{
    // alleTestergebnisse == 1 wins over the threshold: with it set, the indicator is " A" in green
    // whatever AlarmSchwelle holds.
    if (settings.alleTestergebnisse == 1)
        return {QStringLiteral(" A"), IndicatorColour::Green,
                QStringLiteral("bei Test´s werden alle Meldungen angezeigt")};
    switch (settings.AlarmSchwelle) {
    case 0:
        return {QStringLiteral(" H"), IndicatorColour::Purple,
                QStringLiteral("bei Test´s werden Hinweise, Warnungen und Fehler angezeigt")};
    case 1:
        return {QStringLiteral(" W"), IndicatorColour::Fuchsia,
                QStringLiteral("bei Test´s werden nur Warnungen und Fehler angezeigt!")};
    case 2:
        return {QStringLiteral(" F"), IndicatorColour::Red,
                QStringLiteral("bei Test´s werden NUR Fehler angezeigt!!!")};
    // Any threshold outside 0 to 2 shows " ?" in green with a hint that no level is set.
    default:
        return {QStringLiteral(" ?"), IndicatorColour::Green,
                QStringLiteral("Alarmstufe bei Test´s nicht eingestellt!!!")};
    }
}

bool NotCumulativeLabelVisible(const ProgramSettings& settings)
{
    return settings.kumulativ != 1;
}

QString StatusSchoolName(const Session& session)
{
    // The view is cut to at most kShortNameLength characters; substr keeps a shorter name whole.
    return toQString(
        std::string_view(session.schoolIdentity.Kurzname).substr(0, SchoolIdentity::kShortNameLength));
}

void ShowNotRealised(Ui& ui)
{
    ui.message(MessageKind::Information, QStringLiteral("Diese Funktion ist derzeit noch NICHT realisiert!"));
}

std::optional<QString> HelpDocument(const Session& session, Ui& ui, const QStringList& shippedFolders)
{
    const QString path = session.programFile(kHelpDocumentName);
    // The program folder's own manual wins: a shipped copy is returned only while the program
    // folder has none, and the first folder in the list that holds one is taken.
    for (const QString& folder : shippedFolders) {
        const QString shipped = folder + QLatin1Char('/') + kHelpDocumentName;
        if (!FileExists(path) && FileExists(shipped))
            return shipped;
    }
    // With no shipped copy found, or no folders given, the program folder's path is returned only
    // if it exists; the message names that path, not the shipped folders.
    if (!FileExists(path)) {
        ui.message(MessageKind::Information,
                   QStringLiteral("Die Bedienungsanleitung wurde nicht gefunden:\r") +
                       QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return path;
}

}  // namespace velmora
