#include "print/TestErrorSheet.h"

#include "print/FormPieces.h"
#include "print/FormStyle.h"

namespace velmora::print {

namespace {

const QString kWarningMark = QStringLiteral("!!! ");

}  // namespace

QStringList ErrorSheetLines(const TestResultTable& table, const TestCatalogue& catalogue, int alarmCount,
                            int alarmThreshold)
{
    QStringList lines;
    if (alarmCount > kErrorSheetDetailLimit) {
        lines << QStringLiteral("wegen der großen Fehlerzahl werden nur die Testbeschreibungen ausgedruckt!")
              << QStringLiteral("für genauere Informationen benutzen Sie bitte die Bildschirm-Anzeige!")
              << QString();
    }
    const int lowest = alarmThreshold + 1;  // no threshold (-1): every outcome above "done"
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        if (static_cast<int>(table.at(number)) <= lowest)
            continue;
        lines << QStringLiteral("[%1]   %2").arg(number).arg(Printed(catalogue[number].description));
        if (alarmCount <= kErrorSheetDetailLimit) {
            QString outcome = Printed(OutcomeText(catalogue, table, number));
            if (outcome.startsWith(kWarningMark))
                outcome.remove(0, kWarningMark.size());
            lines << QStringLiteral("  -->  ") + outcome;
        }
        if (alarmCount < kErrorSheetSpacingLimit)
            lines << QString();
    }
    return lines;
}

Document BuildTestErrorSheet(const PrintJob& job, const TestCatalogue& catalogue)
{
    const StudentRecord& r = job.Druckdatensatz;
    Document document;
    document.jobName = QStringLiteral("Fehler-Ausdruck (%1 %2)").arg(Printed(r.Vorname), Printed(r.Name));
    document.title = document.jobName;
    document.info = DocumentInfoOf(job, QStringLiteral("Fehler-Ausdruck"));
    Page& page = document.pages.emplace_back();

    // The heading fields, one framed row each.
    const double labelWidth = 26.0;
    const struct {
        QString caption;
        QString value;
    } fields[] = {
        {QStringLiteral("Tutor(in)"), Printed(r.Tutor)},
        {QStringLiteral("Schüler(in)"), StudentLine(r, job.today)},
        {QStringLiteral("Testname"), Printed(job.texts.titel)},
    };
    double y = style::kTop;
    for (const auto& field : fields) {
        page.frame({style::kLeft, y, style::kWidth, 9.0}, style::kInnerRule);
        page.text({style::kLeft + 1.5, y, labelWidth - 1.5, 9.0}, field.caption, style::kCaption,
                  HAlign::Left, VAlign::Middle);
        // Caption and value both centred in the row; a long value takes two lines.
        TextItem& value =
            page.wrappedText({style::kLeft + labelWidth, y, style::kWidth - labelWidth - 1.5, 9.0},
                             field.value, style::kBodyBold);
        value.valign = VAlign::Middle;
        value.field = field.caption;
        y += 9.0;
    }
    page.line(style::kLeft + labelWidth - 1.0, style::kTop, style::kLeft + labelWidth - 1.0, y,
              style::kInnerRule);

    y += 6.0;
    page.text({style::kLeft, y, style::kWidth, 6.0},
              QStringLiteral("Das obengenannte Ziel (des Tests / der Berechnungen) wurde NICHT erreicht!"),
              style::withStyle(style::kBody, true, false));
    page.text(
        {style::kLeft, y + 6.5, style::kWidth, 5.0},
        QStringLiteral("Beim obengenannten Test / obengenannter Berechnung traten die folgenden Fehler auf:"),
        style::kBody);

    const double blockTop = y + 14.0;
    const double blockBottom = 248.0;
    page.wrappedText({style::kLeft, blockTop, style::kWidth, blockBottom - blockTop},
                     ErrorSheetLines(job.testResults, catalogue, job.alarmCount, job.alarmThreshold)
                         .join(QLatin1Char('\n')),
                     style::kTable)
        .field = QStringLiteral("Testbeschreibungen");

    page.text({style::kLeft, 254.0, style::kWidth, 5.0},
              QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen:"),
              style::withStyle(style::kBody, false, true));
    AddSignatureLine(page, style::kLeft, 272.0, style::kWidth, kStudentLineCaption);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
