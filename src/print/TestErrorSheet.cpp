#include "print/TestErrorSheet.h"

#include <algorithm>

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "rules/TestResultContent.h"

namespace velmora::print {

namespace {

const QString kWarningMark = QStringLiteral("!!! ");

const QString kReasonIndent = QStringLiteral("          ");

// The text block's room. The page model measures no font, so a line of the block is taken to
// hold at most kBlockLineChars characters at 9 pt across the column (a few fewer than fit; an
// indented reason proportionally fewer), each kBlockLineHeight high (a little more than the
// renderer's line spacing).
constexpr int kBlockLineChars = 102;
constexpr double kBlockLineHeight = 4.2;
constexpr double kBlockBottom = 248.0;
constexpr double kReasonIndentWidth = 10.0;

struct BlockLine {
    QString text;
    double indent = 0.0;
    double height = 0.0;
};

BlockLine blockLine(const QString& line)
{
    const bool reason = line.startsWith(kReasonIndent);
    BlockLine laid{reason ? line.mid(kReasonIndent.size()) : line, reason ? kReasonIndentWidth : 0.0};
    const int perRow = static_cast<int>(kBlockLineChars * (style::kWidth - laid.indent) / style::kWidth);
    laid.height =
        std::max<int>(1, static_cast<int>((laid.text.size() + perRow - 1) / perRow)) * kBlockLineHeight;
    return laid;
}

// Lays the block's lines out from `top` down, each as a text of its own: a reason indented,
// its wrapped lines under its start. A test's entry (from its "[n]" line to the next) that no
// longer fits begins a new page, as does a line of an entry longer than a page.
void layOutBlock(Document& document, const QStringList& lines, double top)
{
    double y = top;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const BlockLine line = blockLine(lines[index]);
        double needed = line.height;
        if (lines[index].startsWith(QLatin1Char('['))) {
            for (qsizetype next = index + 1; next < lines.size() && !lines[next].startsWith(QLatin1Char('['));
                 ++next)
                needed += blockLine(lines[next]).height;
            needed = std::min(needed, kBlockBottom - style::kTop);
        }
        if (y + needed > kBlockBottom && y > style::kTop) {
            document.pages.emplace_back();
            y = style::kTop;
        }
        if (!line.text.isEmpty())
            document.pages.back()
                .wrappedText({style::kLeft + line.indent, y, style::kWidth - line.indent, line.height},
                             line.text, style::kTable)
                .field = QStringLiteral("Testbeschreibungen");
        y += line.height;
    }
}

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
            for (const FindingLine& finding : FindingLines(table, number)) {
                QString reason = kReasonIndent + Printed(finding.reason);
                if (!finding.placeText.empty())
                    reason += QStringLiteral(" (%1)").arg(Printed(finding.placeText));
                lines << reason;
            }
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

    layOutBlock(document, ErrorSheetLines(job.testResults, catalogue, job.alarmCount, job.alarmThreshold),
                y + 14.0);

    Page& last = document.pages.back();
    last.text({style::kLeft, 254.0, style::kWidth, 5.0},
              QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen:"),
              style::withStyle(style::kBody, false, true));
    AddSignatureLine(last, style::kLeft, 272.0, style::kWidth, kStudentLineCaption);
    for (Page& each : document.pages)
        AddFooter(each, job.school);
    return document;
}

}  // namespace velmora::print
