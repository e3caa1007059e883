// Page 3 of the Abitur certificate: the examination results, the special learning achievement
// and the computation of the total and the average grade.

#include "data/Conversions.h"
#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

constexpr int kExamRows = 5;
constexpr double kNumberWidth = 10.0;
constexpr double kExamNameWidth = 86.0;
// The two result columns, written and oral, share equally the width left after the number and name
// columns.
constexpr double kResultWidth = (kWidth - kNumberWidth - kExamNameWidth) / 2;
constexpr double kExamRow = 7.0;

QString dashed(const QString& points)
{
    // The points are set between dashes, as credited results are on page 2.
    return QStringLiteral("-") + points + QStringLiteral("-");
}

// The row of the included BLL in the examination table: its entry is the first without a
// subject row (the table lists it after the written examinations); 0 without one.
int bllRow(const PrintJob& job)
{
    // A BLL row exists only when the record has einbringen == 1.
    if (job.Druckdatensatz.einbringen != 1)
        return 0;
    for (int row = 1; row <= kExamRows; ++row) {
        // Example: with table entries 7, 3, 12, 0 and 5 for rows 1 to 5, the BLL row is 4.
        if (job.pruefungsfaecherTabelle[row] == 0)
            return row;
    }
    return 0;
}

// The footnote mark of an examination row: 1 at the two main subjects, 2 at the BLL.
QString footnoteMark(int row, int bll)
{
    // The main-subject mark is tested first, so a BLL row of 1 or 2 is marked "1", not "2".
    return row <= 2 ? QStringLiteral("1") : row == bll ? QStringLiteral("2") : QString();
}

double addExamHeading(Page& page, double top)
{
    const double resultsLeft = kLeft + kNumberWidth + kExamNameWidth;
    // The 10 mm heading is split at half height. The shared caption spans both result columns
    // above, "schriftlich" and "mündlich" sit below, and the line between those two columns runs
    // only in the lower half.
    page.frame({kLeft, top, kWidth, 10.0}, 0.35);
    page.line(resultsLeft, top, resultsLeft, top + 10.0, 0.15);
    page.line(resultsLeft + kResultWidth, top + 5.0, resultsLeft + kResultWidth, top + 10.0, 0.15);
    page.line(resultsLeft, top + 5.0, kRight, top + 5.0, 0.15);
    page.text({kLeft + kNumberWidth, top, kExamNameWidth, 10.0}, QStringLiteral("Prüfungsfächer"),
              kCellHeading, HAlign::Left, VAlign::Middle);
    page.text({resultsLeft, top, 2 * kResultWidth, 5.0},
              QStringLiteral("Prüfungsergebnis in einfacher Wertung"), kCellHeading, HAlign::Centre,
              VAlign::Middle);
    page.text({resultsLeft, top + 5.0, kResultWidth, 5.0}, QStringLiteral("schriftlich"), kSmall,
              HAlign::Centre, VAlign::Middle);
    page.text({resultsLeft + kResultWidth, top + 5.0, kResultWidth, 5.0}, QStringLiteral("mündlich"), kSmall,
              HAlign::Centre, VAlign::Middle);
    return top + 10.0;
}

double addExamRows(Page& page, double top, const PrintJob& job)
{
    const double resultsLeft = kLeft + kNumberWidth + kExamNameWidth;
    double y = addExamHeading(page, top);
    const int bll = bllRow(job);
    for (int row = 1; row <= kExamRows; ++row) {
        const Word slot = job.pruefungsfaecherTabelle[row];
        // A slot of 0 leaves subject null, and the row then prints kNothing for the name and
        // "----" for its results.
        const SubjectSlot* subject = slot != 0 ? &job.Druckdatensatz.row(slot) : nullptr;
        page.line(kLeft, y, kRight, y, 0.15);
        page.line(resultsLeft, y, resultsLeft, y + kExamRow, 0.15);
        page.line(resultsLeft + kResultWidth, y, resultsLeft + kResultWidth, y + kExamRow, 0.15);
        page.text({kLeft + 1.5, y, kNumberWidth - 4.0, kExamRow}, QStringLiteral("%1.").arg(row), kCell,
                  HAlign::Left, VAlign::Middle);
        page.text({kLeft + kNumberWidth - 3.5, y + 0.5, 3.0, 3.5}, footnoteMark(row, bll), kCaption);
        page.text({kLeft + kNumberWidth, y, kExamNameWidth - 2.0, kExamRow},
                  subject ? Printed(subject->Fachname) : kNothing, kCell, HAlign::Left, VAlign::Middle)
            .field = kFieldFach;
        // The fifth row has no written result, so its written cell stays blank while the oral cell
        // is still printed.
        if (row < kExamRows) {
            page.text({resultsLeft, y, kResultWidth, kExamRow},
                      subject ? dashed(Printed(subject->Bewertung_schr)) : QStringLiteral("----"), kCell,
                      HAlign::Centre, VAlign::Middle);
        }
        page.text({resultsLeft + kResultWidth, y, kResultWidth, kExamRow},
                  subject ? dashed(Printed(subject->Bewertung_mdl)) : QStringLiteral("----"), kCell,
                  HAlign::Centre, VAlign::Middle);
        y += kExamRow;
    }
    // The outer frame is drawn after the loop, so it spans from the heading's top to the last
    // row's bottom.
    page.frame({kLeft, top, kWidth, y - top}, 0.35);
    page.text({kLeft, y + 1.0, 4.0, 3.5}, QStringLiteral("1"), kCaption);
    page.text({kLeft + 4.0, y + 1.0, 60.0, 3.5}, QStringLiteral("zwei Hauptfächer"), kCaption);
    // The second footnote line appears only with a BLL row, but the returned bottom leaves room
    // for it either way.
    if (bll != 0) {
        page.text({kLeft, y + 4.5, 4.0, 3.5}, QStringLiteral("2"), kCaption);
        page.text({kLeft + 4.0, y + 4.5, kWidth - 4.0, 3.5},
                  QStringLiteral("gemäß § 11 (7) Abiturprüfungsverordnung siehe II. 2"), kCaption);
    }
    return y + 9.0;
}

QString bllSubjectAndTopic(const StudentRecord& record)
{
    const QString topic = Printed(record.Thema);
    // A topic of zero or one character counts as no topic, and the line then shows kNothing.
    if (topic.size() <= 1)
        return kNothing;
    QString subject;
    // Every subject row is checked, and the last one with BLLFach == 1 wins; with none, the topic
    // is printed without a subject name.
    for (int m = 1; m <= kSubjectRows; ++m) {
        if (record.row(m).BLLFach == 1)
            subject = Printed(record.row(m).Fachname);
    }
    return subject.isEmpty() ? topic : subject + QStringLiteral(": ") + topic;
}

double addBll(Page& page, double top, const StudentRecord& record)
{
    double y = AddSection(page, top, QStringLiteral("II. 2 Besondere Lernleistung"));
    page.text({kLeft, y, 70.0, 5.5}, QStringLiteral("Gesamtergebnis in einfacher Wertung:"), kBody,
              HAlign::Left, VAlign::Bottom);
    // The total is shown only when the BLL is included (einbringen == 1); otherwise the value is
    // "----".
    page.text({kLeft + 72.0, y, 25.0, 5.5},
              record.einbringen == 1 ? dashed(Printed(record.Gesamtbewertung)) : QStringLiteral("----"),
              kValue, HAlign::Left, VAlign::Bottom);
    y += 7.5;
    // Label and value from one top in one size: they share their baseline.
    page.text({kLeft, y + 1.6, 28.0, 4.2}, QStringLiteral("Fach / Thema:"), kBody);
    page.wrappedText({kLeft + 28.0, y + 1.6, kWidth - 28.0, 13.0}, bllSubjectAndTopic(record), kValue).field =
        kFieldThema;
    // The returned bottom is fixed at 16 mm below the label row, whatever the topic wraps to.
    return y + 16.0;
}

double addTotal(Page& page, double top, const PrintJob& job)
{
    double y = AddSection(
        page, top, QStringLiteral("III.  Berechnung der Gesamtqualifikation und der Durchschnittsnote"));
    const double numberLeft = kRight - 22.0;
    // The three block rows take their explanations and point ranges from AbiturBlockSums and their
    // values from job.texts.number(1) to number(3). number(4) holds the total and number(5) the
    // average grade.
    for (int block = 1; block <= 3; ++block) {
        const BlockSum& line = AbiturBlockSums()[block - 1];
        page.wrappedText({kLeft, y, 100.0, 9.0}, QString::fromUtf8(line.explanation), kSmall);
        // The range on two lines: at the size of the explanations it fits its column.
        page.text({kLeft + 102.0, y, 40.0, 8.0},
                  QStringLiteral("mindestens %1,\nhöchstens %2 Punkte").arg(line.minimum).arg(line.maximum),
                  kSmall, HAlign::Left, VAlign::Middle);
        page.frame({numberLeft, y, 22.0, 8.0}, 0.25);
        page.text({numberLeft, y, 22.0, 8.0}, Printed(job.texts.number(block)), kValue, HAlign::Centre,
                  VAlign::Middle);
        y += 10.5;
    }
    // The rule sits 1.2 mm above the total row, between the last block row and the total.
    page.line(kLeft, y - 1.2, kRight, y - 1.2, 0.25);
    page.text({kLeft, y, 100.0, 8.0}, QStringLiteral("Gesamtpunktzahl:"), kBodyBold, HAlign::Left,
              VAlign::Middle);
    page.text({kLeft + 102.0, y, 40.0, 8.0}, QStringLiteral("mindestens 280,\nhöchstens 840 Punkte"), kSmall,
              HAlign::Left, VAlign::Middle);
    page.frame({numberLeft, y, 22.0, 8.0}, 0.5);
    page.text({numberLeft, y, 22.0, 8.0}, Printed(job.texts.number(4)), kValue, HAlign::Centre,
              VAlign::Middle);
    return y + 14.0;
}

double addGrade(Page& page, double top, const PrintJob& job)
{
    // The grade is read as a digit string. digitWord spells the characters at index 0 and 2, so
    // "2,3" prints the words for 2 and 3 around the separately drawn comma; a shorter string falls
    // back to DigitWord(-1).
    const std::string grade = job.texts.number(5).get();
    const QString digits = Printed(grade);
    const auto digitWord = [&](std::size_t index) {
        return index < grade.size() ? Printed(DigitWord(grade[index] - '0')) : Printed(DigitWord(-1));
    };
    page.text({kLeft, top, 40.0, 9.0}, QStringLiteral("Durchschnittsnote:"), kBodyBold, HAlign::Left,
              VAlign::Middle);
    page.text({kLeft + 42.0, top, 18.0, 9.0}, QStringLiteral("in Ziffern"), kCaption, HAlign::Right,
              VAlign::Middle);
    page.frame({kLeft + 62.0, top, 18.0, 9.0}, 0.5);
    page.text({kLeft + 62.0, top, 18.0, 9.0}, digits, kValue, HAlign::Centre, VAlign::Middle);
    page.text({kLeft + 84.0, top, 16.0, 9.0}, QStringLiteral("in Worten"), kCaption, HAlign::Right,
              VAlign::Middle);
    page.frame({kLeft + 102.0, top, kWidth - 102.0, 9.0}, 0.5);
    const double wordsLeft = kLeft + 104.0;
    page.text({wordsLeft, top, 26.0, 9.0}, digitWord(0), kValue, HAlign::Right, VAlign::Middle);
    page.text({wordsLeft + 27.0, top, 4.0, 9.0}, QStringLiteral(","), kValue, HAlign::Centre, VAlign::Middle);
    page.text({wordsLeft + 32.0, top, 26.0, 9.0}, digitWord(2), kValue, HAlign::Left, VAlign::Middle);
    return top + 9.0;
}

}  // namespace

Page AbiturzeugnisPruefung(const PrintJob& job)
{
    Page page;
    // The page is stacked top-down: each helper gets the bottom the previous one returned, plus a
    // gap where shown.
    double y = AddNameBlock(page, job, 16.0);
    y = AddSection(page, y + 5.0, QStringLiteral("II.  1 Leistungen in der Abiturprüfung"));
    y = addExamRows(page, y, job);
    y = addBll(page, y + 6.0, job.Druckdatensatz);
    y = addTotal(page, y + 6.0, job);
    addGrade(page, y, job);
    return page;
}

}  // namespace velmora::print
