/*
 * Computes the BLL total of the current record from its documentation and colloquium points. Both
 * parts must hold valid points. Their weighted average from BLLWeightedAverage is rounded, and an
 * exact half is left to the person. The result goes into Gesamtbewertung, and the person is asked
 * first when a different total is already stored.
 */
#include "commands/runs/BllTotalCommand.h"

#include <cmath>

#include "commands/session/CommandScope.h"
#include "compute/BllPoints.h"
#include "compute/Points.h"
#include "data/Conversions.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Shown when either part has no valid points; nothing is then marked changed.
const QString kPartsMissing =
    QStringLiteral("Eine oder beide Bewertung(en) für die Besondere Lernleistung\rfehlen oder weisen Fehler "
                   "auf!\r\rEine Gesamtpunktzahl läßt sich nicht berechnen!");

// The new total; a half point is the teacher's decision.
int roundedTotal(double average, Ui& ui)
{
    // The fraction is compared in hundredths, so an average such as 12.504 also counts as a half.
    // Example: 12.5 gives 50 and the question; 12.49 gives 49 and lround returns 12.
    const long hundredths = std::lround((average - std::floor(average)) * 100.0);
    if (hundredths != 50)
        return static_cast<int>(std::lround(average));
    // Formatted for people: with the German decimal comma, "12,50".
    const QString question =
        QStringLiteral("Der Durchschnitt beider Bewertungen beträgt: ") +
        QString::asprintf("%5.2f", average).replace(QLatin1Char('.'), QLatin1Char(',')) +
        QStringLiteral("\r\r") +
        QStringLiteral("Soll zugunsten des Schülers der aufgerundete Wert verwendet werden?");
    // Yes rounds up: floor(12.5 + 0.6) = 13. No rounds down: floor(12.5) = 12. The 0.6 still lifts
    // an average just below .5, such as 12.495, to the next point.
    if (ui.ask(MessageKind::Confirmation, question))
        return static_cast<int>(std::floor(average + 0.6));
    return static_cast<int>(std::floor(average));
}

}  // namespace

void ComputeBLLTotal(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Gesamtpunktzahl berechnen"));
    StudentDatabase& database = session.database;
    if (!database.hasCurrent())
        return;
    StudentRecord& record = database.editCurrent();
    // ValidPoints returns a negative value for points that are missing or invalid. The check below
    // relies on that.
    const int documentation = ValidPoints(record.Bewertung_Doku.view());
    const int colloquium = ValidPoints(record.Bewertung_Kollo.view());
    if (documentation < 0 || colloquium < 0) {
        ui.message(MessageKind::Error, kPartsMissing);
        return;
    }

    const int total = roundedTotal(BLLWeightedAverage(documentation, colloquium, session.definitions), ui);
    // Marked changed even when the replacement is declined below.
    database.setDirty(true);
    const std::string newText = PointsText(total);
    // An empty total is filled without asking.
    if (record.Gesamtbewertung == kNoPoints) {
        record.Gesamtbewertung.set(newText);
    } else if (record.Gesamtbewertung.view() != newText) {
        const QString question = QStringLiteral("Soll die vorhandene Gesamt-Punkt-Bewertung: ") +
                                 toQString(record.Gesamtbewertung.view()) + QStringLiteral("\r") +
                                 QStringLiteral("durch die neu berechnete Bewertung: ") +
                                 QString::fromStdString(newText) + QStringLiteral(" ersetzt werden?");
        if (ui.ask(MessageKind::Confirmation, question))
            record.Gesamtbewertung.set(newText);
    }
}

}  // namespace velmora
