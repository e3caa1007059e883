/*
 * Pointer-to-member tables tie each check box and margin field to its DruckOptionen member, so
 * showing and taking the dialog are loops over the tables. ShowPrintOptions copies the options
 * into PrintOptionsFields. FinishPrintOptions first validates every margin text, and only then
 * writes all controls back and saves.
 */
#include "commands/print/PrintOptionsForm.h"

#include <algorithm>
#include <limits>

#include "commands/print/PrintOptionsCommands.h"
#include "storage/QtText.h"

namespace velmora {

// Array index equals the index in fields.ticked, and index 7 must stay "Zeugnisse auch bei
// Test-Fehlern drucken" for kCertificatesDespiteErrorsFlag. Inserting an entry before it shifts
// that index.
const std::array<PrintOptionFlag, kPrintOptionFlagCount> kPrintOptionFlags = {{
    {"nur notwendige Dialoge zeigen", &DruckOptionen::nurNotwendigeDialoge, PrintOptionsPage::General},
    {"bei Tests kein Fehler-Blatt drucken", &DruckOptionen::keinFehlerblatt, PrintOptionsPage::General},
    {"bei Druck von Tests aktuelles Tagesdatum verwenden", &DruckOptionen::aktuellesTagesdatum,
     PrintOptionsPage::General},
    {"ohne Zeugnisname und -bezeichnung", &DruckOptionen::ohneZeugnisname, PrintOptionsPage::Certificates},
    {"gleich auch Kopie (ev. s/w Wappen) drucken", &DruckOptionen::KopieDrucken,
     PrintOptionsPage::Certificates},
    {"Blatt-Rahmen drucken", &DruckOptionen::BlattRahmen, PrintOptionsPage::Certificates},
    {"Wappen drucken", &DruckOptionen::Wappen, PrintOptionsPage::Certificates},
    {"Zeugnisse auch bei Test-Fehlern drucken", &DruckOptionen::ZeugnisTrotzTestfehler,
     PrintOptionsPage::Certificates},
    {"Formularhinweise drucken", &DruckOptionen::Formularhinweise, PrintOptionsPage::Certificates},
    {"erweiterte Streichungen", &DruckOptionen::erweiterteStreichungen, PrintOptionsPage::Certificates},
    {"Fachhochschul-Bescheinigung immer mit Schulname drucken", &DruckOptionen::FHRmitSchulname,
     PrintOptionsPage::Certificates},
}};

// Order matches fields.margins. a3, page and top only build the error message that names a bad
// field.
const std::array<MarginField, kMarginFieldCount> kMarginFields = {{
    {false, 1, true, &DruckOptionen::RandA4Seite1Oben},
    {false, 1, false, &DruckOptionen::RandA4Seite1Links},
    {false, 2, true, &DruckOptionen::RandA4Seite2Oben},
    {false, 2, false, &DruckOptionen::RandA4Seite2Links},
    {false, 3, true, &DruckOptionen::RandA4Seite3Oben},
    {false, 3, false, &DruckOptionen::RandA4Seite3Links},
    {false, 4, true, &DruckOptionen::RandA4Seite4Oben},
    {false, 4, false, &DruckOptionen::RandA4Seite4Links},
    {true, 1, true, &DruckOptionen::RandA3Seite1Oben},
    {true, 1, false, &DruckOptionen::RandA3Seite1Links},
    {true, 2, true, &DruckOptionen::RandA3Seite2Oben},
    {true, 2, false, &DruckOptionen::RandA3Seite2Links},
}};

QStringList PaperFeedChoices()
{
    // The list index is the stored value. Index 1, "--", is the value for which the print commands
    // show the error sheet in its own window.
    return {QStringLiteral("jede Seite einzeln"), QStringLiteral("--"),
            QStringLiteral("Seiten für doppelseitigen (A3-)Druck kombiniert (kein Duplex; manuell drehen)"),
            QStringLiteral("Seiten für doppelseitigen (A3-)Druck kombiniert, mit Duplex (automatisch)")};
}

QStringList AbgangSortChoices()
{
    return {QStringLiteral("keine (zuerst abgeschlossene Fächer, dann abgeschlossene Fremdsprachen)"),
            QStringLiteral("alphabetisch (abgeschlossene Fächer und Fremdsprachen)"),
            QStringLiteral("nach Beginn-Klassenstufe (abgeschlossene Fächer und Fremdsprachen)")};
}

PrintOptionsFields ShowPrintOptions(const Session& session)
{
    const DruckOptionen& options = session.printOptions;
    PrintOptionsFields fields;
    for (int i = 0; i < kPrintOptionFlagCount; ++i)
        fields.ticked[i] = options.*kPrintOptionFlags[i].flag == 1;
    fields.paperFeed = options.Papierzufuehrung;
    fields.leavingSort = options.AbgangSortierung;
    fields.certificateDate = toQString(options.Zeugnisdatum.view());
    for (int i = 0; i < kMarginFieldCount; ++i)
        fields.margins[i] = QString::number(options.*kMarginFields[i].value);
    return fields;
}

bool FinishPrintOptions(Session& session, Ui& ui, const PrintOptionsFields& fields)
{
    std::array<std::int32_t, kMarginFieldCount> margins{};
    // Every margin is parsed before any option is written, so one bad field leaves the options
    // unchanged.
    for (int i = 0; i < kMarginFieldCount; ++i) {
        bool ok = false;
        // Parses after trimming, in base 10. For example, " 25 " gives 25, while "1.5", an empty
        // text, or "3000000000" (above the int32 range) fail.
        const qlonglong value = fields.margins[i].trimmed().toLongLong(&ok, 10);
        if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            const MarginField& field = kMarginFields[i];
            // The two-string arg fills %1 with the text as typed and %2 with the paper size; page
            // and side follow. An A3 sheet 2 top field reads "(A3 Seite 2 oben)".
            ui.message(MessageKind::Error,
                       QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert!\r(%2 Seite %3 %4)")
                           .arg(fields.margins[i], field.a3 ? QStringLiteral("A3") : QStringLiteral("A4"))
                           .arg(field.page)
                           .arg(field.top ? QStringLiteral("oben") : QStringLiteral("links")));
            return false;
        }
        margins[i] = static_cast<std::int32_t>(value);
    }

    DruckOptionen& options = session.printOptions;
    for (int i = 0; i < kPrintOptionFlagCount; ++i)
        options.*kPrintOptionFlags[i].flag = fields.ticked[i] ? 1 : 0;
    // Out-of-range radio values are pulled to the nearest valid one: 5 becomes 3, -1 becomes 0.
    options.Papierzufuehrung = static_cast<Word>(std::clamp(fields.paperFeed, 0, 3));
    options.AbgangSortierung = static_cast<Word>(std::clamp(fields.leavingSort, 0, 2));
    // The date is cut to 20 QString characters before conversion.
    options.Zeugnisdatum.set(fromQString(fields.certificateDate.left(20)));
    for (int i = 0; i < kMarginFieldCount; ++i)
        options.*kMarginFields[i].value = margins[i];
    // The write's result is not used: a failed save has been reported, and the dialog still closes
    // with the values in memory.
    SavePrintOptions(session, ui);
    return true;
}

}  // namespace velmora
