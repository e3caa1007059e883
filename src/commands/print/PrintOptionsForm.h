#pragma once

// The dialog "Druck-Optionen" as data: what its three pages show, and what "Beenden" takes
// and stores. The QDialog in ui/dialogs/ binds its controls to these fields.

#include <QString>
#include <QStringList>
#include <array>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

inline const QString kPrintOptionsTitle = QStringLiteral("Druck-Optionen");
inline const QString kGeneralPrintPage = QStringLiteral("allgemeine Druck-Optionen");
inline const QString kCertificatePrintPage = QStringLiteral("spezielle Zeugnisdruck-Optionen");
inline const QString kMarginPrintPage = QStringLiteral("Ränder für Zeugnisdruck");
inline const QString kCertificateWarning =
    QStringLiteral("Achtung!!! Einstellung muss mit Programm-Option übereinstimmen ");
inline const QString kMarginCaption = QStringLiteral("Randverschiebung (1/10 mm)");

enum class PrintOptionsPage { General, Certificates };

struct PrintOptionFlag {
    const char* caption;  // UTF-8
    Word DruckOptionen::*flag;
    PrintOptionsPage page;
};
inline constexpr int kPrintOptionFlagCount = 11;
// The check boxes in the order they are shown, page by page.
extern const std::array<PrintOptionFlag, kPrintOptionFlagCount> kPrintOptionFlags;
// The index of "Zeugnisse auch bei Test-Fehlern drucken", which carries the warning label.
inline constexpr int kCertificatesDespiteErrorsFlag = 7;

// "Papierzuführung" (general page) and "Abgangszeugnis: Sortierung für abgeschlossene
// Fächer" (certificate page): the radio captions by value.
inline const QString kPaperFeedCaption = QStringLiteral("Papierzuführung");
QStringList PaperFeedChoices();
inline const QString kAbgangSortCaption =
    QStringLiteral("Abgangszeugnis: Sortierung für abgeschlossene Fächer");
QStringList AbgangSortChoices();
inline const QString kCertificateDateCaption = QStringLiteral("Zeugnis- / Ausdruckdatum:");

// The margin grid: A4 pages 1..4 and A3 sheets 1..2, each with "oben" and "links".
struct MarginField {
    bool a3;
    int page;
    bool top;  // "oben", else "links"
    std::int32_t DruckOptionen::*value;
};
inline constexpr int kMarginFieldCount = 12;
extern const std::array<MarginField, kMarginFieldCount> kMarginFields;

struct PrintOptionsFields {
    std::array<bool, kPrintOptionFlagCount> ticked{};  // by kPrintOptionFlags
    int paperFeed = 0;                                 // Papierzufuehrung 0..3
    int leavingSort = 0;                               // AbgangSortierung 0..2
    QString certificateDate;                           // Zeugnisdatum
    std::array<QString, kMarginFieldCount> margins;    // by kMarginFields, decimal
};

// On showing: every control from the options; the margins in decimal.
PrintOptionsFields ShowPrintOptions(const Session& session);

// "Beenden": every margin text must be a decimal integer; the first one that is not is
// reported and nothing is taken (the dialog stays open: false). Otherwise every control is
// taken into the options (the date cut to 20 characters) and the whole record is written to
// the program folder (a failed write is reported; the values stay in memory): true, the
// dialog closes.
bool FinishPrintOptions(Session& session, Ui& ui, const PrintOptionsFields& fields);

}  // namespace velmora
