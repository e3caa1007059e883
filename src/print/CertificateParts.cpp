/*
 * Draws the pieces shared by the certificate pages: the fixed legal texts and block ranges, the
 * 25-position subject table, the student particulars and name block, section headings, coat of
 * arms, page frame, grade scale and signature lines. Each Add function draws onto a Page from a
 * given top in millimetres, and those returning double give the bottom they reached, so callers
 * stack pieces by passing that bottom on. The subject table walks kPositionRows in order and puts
 * a field heading row before each position that opens an Aufgabenfeld. It takes each position's
 * subject slot from job.faecherTabelle, where 0 means no subject. The semester cells come from the
 * function in the caller's SubjectRowsSpec, so each certificate chooses its own cell text.
 */
#include "print/CertificateParts.h"

#include <array>

#include "data/Conversions.h"
#include "print/FormPieces.h"

namespace velmora::print::certificate {

std::span<const char* const> AbiturLegalBases()
{
    static const char* const kLegalBases[] = {
        "Schulgesetz für das Land Mecklenburg-Vorpommern in der jeweils geltenden Fassung",
        "Verordnung über die Arbeit in der gymnasialen Oberstufe und die Abiturprüfung "
        "(Abiturprüfungsverordnung) in der jeweils geltenden Fassung",
        "Vereinbarung zur Gestaltung der gymnasialen Oberstufe in der Sekundarstufe II "
        "(Beschluss der Kultusministerkonferenz vom 7.7.1972 in der jeweils geltenden Fassung)",
        "Vereinbarung über die Abiturprüfung der gymnasialen Oberstufe in der Sekundarstufe II "
        "(Beschluss der Kultusministerkonferenz vom 13.12.1973 in der jeweils geltenden Fassung)",
    };
    return kLegalBases;
}

std::span<const BlockSum> AbiturBlockSums()
{
    // The bounds add up to the totals printed on page 3: 110 + 70 + 100 = 280 and 330 + 210 + 300
    // = 840.
    static constexpr BlockSum kBlockSums[] = {
        {"Block I: Punktsumme der eingebrachten Kurse der Qualifikationsphase (einfache Wertung)", 110, 330},
        {"Block II: Punktsumme der Hauptfächer in doppelter Wertung", 70, 210},
        {"Block III: Punktsumme der Abiturprüfung in vierfacher Wertung", 100, 300},
    };
    return kBlockSums;
}

namespace {

// The rows of the subject table: the fixed name of a position (empty: the placed subject's
// name) and the heading of the field that starts there.
struct PositionRow {
    const char* name;
    const char* fieldHeading;
};

// Entry position - 1 describes position 1..25. A null name means the position shows the subject
// placed there, and a non-null fieldHeading opens a field heading row before it.
constexpr std::array<PositionRow, kCertificatePositions> kPositionRows = {{
    {"Deutsch", "sprachlich - literarisch - künstlerisches Aufgabenfeld"},
    {"Englisch", nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Musik", nullptr},
    {"Kunst und Gestaltung", nullptr},
    {"Geschichte und Politische Bildung", "gesellschaftswissenschaftliches Aufgabenfeld"},
    {"Sozialkunde", nullptr},
    {"Geografie", nullptr},
    {"Wirtschaft", nullptr},
    {nullptr, nullptr},  // religion
    {"Philosophie", nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Mathematik", "mathematisch - naturwissenschaftliches Aufgabenfeld"},
    {"Biologie", nullptr},
    {"Chemie", nullptr},
    {"Physik", nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Sport", nullptr},
    {"Informatik", nullptr},
    {nullptr, nullptr},
}};
constexpr int kReligionRow = 13;
// Positions are 1-based: 13 is the religion entry, and at 23 the row's top rule is the firm outer
// rule that sets the field-less rows apart.
constexpr int kSportRow = 23;  // the rows without a field start here

const QString kReligionCaption = QStringLiteral("Evangelische / Katholische Religion");

// Column edges of the subject table: name, HF, four semesters.
constexpr double kNameWidth = 68.0;
constexpr double kHfWidth = 10.0;
constexpr double kSemesterWidth = (kWidth - kNameWidth - kHfWidth) / 4;
constexpr double kOuterRule = 0.35;
constexpr double kInnerRule = 0.15;

double semesterLeft(int semester)
{
    // Semester 1 starts right after the name and HF columns, and each further semester lies one
    // kSemesterWidth further right.
    return kLeft + kNameWidth + kHfWidth + (semester - 1) * kSemesterWidth;
}

QString rowName(int position, const StudentRecord& record, Word slot)
{
    const PositionRow& row = kPositionRows[position - 1];
    // A fixed name wins even when a subject is placed at that position. Otherwise the placed
    // subject's name is used, and without one the religion caption at position 13 or kNothing
    // elsewhere.
    if (row.name != nullptr)
        return QString::fromUtf8(row.name);
    if (slot != 0)
        return Printed(record.row(slot).Fachname);
    return position == kReligionRow ? kReligionCaption : kNothing;
}

QString hfCell(const PrintJob& job, Word slot)
{
    if (slot != 0 && job.Druckdatensatz.row(slot).Hauptfach == 1)
        return QStringLiteral("HF");
    // Rows that are not a main subject, including empty positions, show "--" when
    // erweiterteStreichungen == 1 and nothing otherwise.
    return job.options.erweiterteStreichungen == 1 ? QStringLiteral("--") : QString();
}

double addTableHeading(Page& page, double top)
{
    // The 15 mm heading: "Bewertung" and its subcaption span the four semester columns, and from
    // 8.5 mm down comes a row of semester labels whose separating lines run only in that row.
    const double bottom = top + 15.0;
    page.frame({kLeft, top, kWidth, bottom - top}, kOuterRule);
    const double hfLeft = kLeft + kNameWidth;
    const double semestersLeft = hfLeft + kHfWidth;
    page.line(hfLeft, top, hfLeft, bottom, kInnerRule);
    page.line(semestersLeft, top, semestersLeft, bottom, kInnerRule);
    page.text({kLeft + 2.0, top, kNameWidth - 4.0, bottom - top}, QStringLiteral("Unterrichtsfächer"),
              kCellHeading, HAlign::Left, VAlign::Middle);
    page.text({hfLeft, top, kHfWidth - 2.5, bottom - top}, QStringLiteral("HF"), kCellHeading, HAlign::Centre,
              VAlign::Middle);
    // The asterisk refers to the "HF" note printed by AddSubjectTableNotes.
    page.text({hfLeft + kHfWidth - 3.0, top + 4.0, 2.5, 3.5}, QStringLiteral("*"), kCaption);
    page.text({semestersLeft, top + 0.6, 4 * kSemesterWidth, 3.6}, QStringLiteral("Bewertung"), kCellHeading,
              HAlign::Centre);
    page.text({semestersLeft, top + 4.2, 4 * kSemesterWidth, 3.6},
              QStringLiteral("Punktzahlen in einfacher Wertung"), kSmall, HAlign::Centre);
    const double semesterTop = top + 8.5;
    page.line(semestersLeft, semesterTop, kRight, semesterTop, kInnerRule);
    for (int semester = 1; semester <= 4; ++semester) {
        const double x = semesterLeft(semester);
        if (semester > 1)
            page.line(x, semesterTop, x, bottom, kInnerRule);
        page.text({x, semesterTop, kSemesterWidth, bottom - semesterTop},
                  QStringLiteral("%1. Schulhalbjahr").arg(semester), kSmall, HAlign::Centre, VAlign::Middle);
    }
    return bottom;
}

double addFieldHeading(Page& page, double top, double height, const QString& heading)
{
    // A field heading takes a whole row height and opens with the firm outer rule.
    page.line(kLeft, top, kRight, top, kOuterRule);
    page.text({kLeft + 2.0, top, kWidth - 4.0, height}, heading, kFieldHeading, HAlign::Left, VAlign::Middle);
    return top + height;
}

void addRowRules(Page& page, double top, double height, bool firmTop)
{
    page.line(kLeft, top, kRight, top, firmTop ? kOuterRule : kInnerRule);
    const double bottom = top + height;
    // Only inner verticals are drawn here; the table's outer edges come from the frame
    // AddCertificateSubjectTable draws last.
    page.line(kLeft + kNameWidth, top, kLeft + kNameWidth, bottom, kInnerRule);
    for (int semester = 1; semester <= 4; ++semester)
        page.line(semesterLeft(semester), top, semesterLeft(semester), bottom, kInnerRule);
}

// A caption at the left and a value that may take two lines beside it.
// The rows of a title page: labels and values set from one top in one type size share their
// baseline; the values stand on dotted lines, a wrapped one on one line per text line.
constexpr double kRowTextTop = 1.6;     // below the row's top: the baseline 4.8 mm down
constexpr double kRowLineHeight = 4.2;  // one line of 10 pt
constexpr double kRowTwoLines = 8.6;    // two lines of 10 pt

double addLabelledValue(Page& page, double top, double labelWidth, const QString& label, const QString& value,
                        const QString& field)
{
    const double y = top + kRowTextTop;
    page.text({kLeft, y, labelWidth, kRowLineHeight}, label, kBody);
    // The value box is two lines high, so a long value wraps onto a second ruled line; the row
    // still advances a fixed 12 mm.
    page.ruledText({kLeft + labelWidth, y, kWidth - labelWidth, kRowTwoLines}, value, kValue).field = field;
    return top + 12.0;
}

constexpr Font kName{FontRole::Sans, 14.0, true, false};

}  // namespace

QString NameLine(const StudentRecord& record)
{
    // The full name is cut to 61 characters.
    return (Printed(record.Vorname) + QStringLiteral(" ") + Printed(record.Name)).left(61);
}

double AddStudentParticulars(Page& page, const PrintJob& job, double top)
{
    const StudentRecord& record = job.Druckdatensatz;
    page.text({kLeft, top, kWidth, 7.0}, NameLine(record), kName, HAlign::Centre, VAlign::Bottom).field =
        kFieldFullName;
    page.line(kLeft + 10.0, top + 7.5, kRight - 10.0, top + 7.5, 0.2);
    page.text({kLeft, top + 8.1, kWidth, 3.5}, QStringLiteral("(Vorname Name)"), kCaption, HAlign::Centre);

    double y = top + 16.0;
    const double row = y + kRowTextTop;
    page.text({kLeft, row, 16.0, kRowLineHeight}, QStringLiteral("geb. am"), kBody);
    page.ruledText({kLeft + 16.0, row, 26.0, kRowLineHeight}, CertificateDate(record.Geburtsdatum, job.today),
                   kValue);
    page.text({kLeft + 44.0, row, 6.0, kRowLineHeight}, QStringLiteral("in"), kBody);
    // The birthplace may wrap to two lines beside the one-line date. The address row follows 12 mm
    // lower, so the function always returns top + 40.
    page.ruledText({kLeft + 50.0, row, kWidth - 50.0, kRowTwoLines}, Printed(record.Geburtsort), kValue)
        .field = kFieldGeburtsort;
    y += 12.0;
    return addLabelledValue(page, y, 22.0, QStringLiteral("wohnhaft in"), Printed(record.Vollanschrift),
                            kFieldAnschrift);
}

QString CertificateRemarks(const StudentRecord& record)
{
    // At most 1000 characters are taken from Bemerkungen, and a text of zero or one character
    // counts as no remarks.
    QString remarks = Printed(ArrayToText(record.Bemerkungen, 1000));
    if (remarks.size() <= 1)
        return kNothing;
    // CRLF is replaced before lone CR, so each CRLF becomes one newline instead of two.
    remarks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    remarks.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return remarks;
}

double AddNameBlock(Page& page, const PrintJob& job, double top)
{
    const StudentRecord& record = job.Druckdatensatz;
    const double valueLeft = kLeft + 28.0;
    const double valueWidth = kRight - valueLeft;
    const QString values[] = {NameLine(record), CertificateDate(record.Geburtsdatum, job.today),
                              Printed(record.Geburtsort)};
    const QString labels[] = {QStringLiteral("Vorname Name:"), QStringLiteral("Geburtstag:"),
                              QStringLiteral("Geburtsort:")};
    const QString fields[] = {kFieldFullName, QStringLiteral("Geburtstag"), kFieldGeburtsort};
    double y = top;
    // There are three labelled rows of 6 mm each, so the block returns top + 18.
    for (int i = 0; i < 3; ++i) {
        page.text({kLeft, y, 28.0, 5.0}, labels[i], kLabel, HAlign::Left, VAlign::Bottom);
        page.text({valueLeft, y, valueWidth, 5.0}, values[i], kValue, HAlign::Left, VAlign::Bottom).field =
            fields[i];
        page.line(valueLeft, y + 5.3, kRight, y + 5.3, kInnerRule, LineStyle::Dotted);
        y += 6.0;
    }
    return y;
}

double AddSection(Page& page, double top, const QString& heading)
{
    page.text({kLeft, top, kWidth, 6.0}, heading, kSection);
    return top + 7.5;
}

void AddWappen(Page& page, const PrintJob& job, double top)
{
    // Without the school's picture the page has no coat of arms: a made-up emblem has no place
    // on a certificate.
    if (job.options.Wappen != 1 || job.wappen.isEmpty())
        return;
    // The picture is centred on kCentre at the caller's top, with the fixed coat-of-arms size.
    page.picture({kCentre - kWappenWidth / 2, top, kWappenWidth, kWappenHeight}, job.wappen);
}

void AddPageFrame(Page& page)
{
    constexpr double kMargin = 10.0;
    // The frame is inset 10 mm from each edge of the page's own width and height.
    page.frame({kMargin, kMargin, page.width() - 2 * kMargin, page.height() - 2 * kMargin}, 0.7);
}

double AddGradeScale(Page& page, double top)
{
    page.text({kLeft, top, kWidth, 4.5}, QStringLiteral("Für die Umsetzung der Noten in Punkte gilt:"),
              kSmall);
    const double y = top + 5.0;
    // At 8 pt "ungenügend" needs a last column of about 20 mm to keep clear of its borders.
    constexpr double kLabelWidth = 14.0;
    constexpr double kColumn = 8.6;
    // The last column, for grade 6, takes whatever width remains after the label column and the
    // fifteen columns of grades 1 to 5.
    const double lastWidth = kWidth - kLabelWidth - 15 * kColumn;
    constexpr double kRow = 4.2;
    const char* grades[] = {"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};
    page.frame({kLeft, y, kWidth, 3 * kRow}, kInnerRule);
    page.text({kLeft + 1.0, y, kLabelWidth - 2.0, 2 * kRow}, QStringLiteral("Noten"), kSmall, HAlign::Left,
              VAlign::Middle);
    page.text({kLeft + 1.0, y + 2 * kRow, kLabelWidth - 2.0, kRow}, QStringLiteral("Punkte"), kSmall,
              HAlign::Left, VAlign::Middle);
    for (int grade = 1; grade <= 6; ++grade) {
        // Grades 1 to 5 take three columns each, for "+", plain and "-"; grade 6 takes the single
        // last column.
        const double x = kLeft + kLabelWidth + (grade - 1) * 3 * kColumn;
        const double width = grade == 6 ? lastWidth : 3 * kColumn;
        page.line(x, y, x, y + 3 * kRow, kInnerRule);
        page.text({x, y, width, kRow}, QString::fromUtf8(grades[grade - 1]), kSmall, HAlign::Centre,
                  VAlign::Middle);
        const int marks = grade == 6 ? 1 : 3;
        for (int k = 0; k < marks; ++k) {
            const double cx = x + k * kColumn;
            const double cw = grade == 6 ? lastWidth : kColumn;
            const QString mark = grade == 6 ? QStringLiteral("6")
                                 : k == 0   ? QStringLiteral("%1+").arg(grade)
                                 : k == 1   ? QString::number(grade)
                                            : QStringLiteral("%1-").arg(grade);
            // Points fall by one per column: "1+" gives 15, "2-" gives 15 - 3 - 2 = 10, "5-" gives
            // 1, and grade 6 gives 0. They print as two digits, such as "05".
            const int points = grade == 6 ? 0 : 15 - (grade - 1) * 3 - k;
            page.text({cx, y + kRow, cw, kRow}, mark, kSmall, HAlign::Centre, VAlign::Middle);
            page.text({cx, y + 2 * kRow, cw, kRow}, QStringLiteral("%1").arg(points, 2, 10, QLatin1Char('0')),
                      kSmall, HAlign::Centre, VAlign::Middle);
        }
    }
    // The line under the grade names starts after the label column, since "Noten" spans the first
    // two rows.
    page.line(kLeft + kLabelWidth, y + kRow, kRight, y + kRow, kInnerRule);
    page.line(kLeft, y + 2 * kRow, kRight, y + 2 * kRow, kInnerRule);
    return y + 3 * kRow;
}

double AddCertificateSubjectTable(Page& page, double top, const PrintJob& job,
                                  const SubjectRowsSpec& partSpec)
{
    double y = addTableHeading(page, top);
    // The frame drawn at the end starts at the heading's top, so it encloses the heading, the
    // field headings and the rows.
    const double tableTop = top;
    const double rowHeight = partSpec.rowHeight;
    for (int position = 1; position <= kCertificatePositions; ++position) {
        const PositionRow& row = kPositionRows[position - 1];
        if (row.fieldHeading != nullptr)
            y = addFieldHeading(page, y, rowHeight, QString::fromUtf8(row.fieldHeading));
        addRowRules(page, y, rowHeight, position == kSportRow);
        // faecherTabelle is indexed by position 1..25, and a slot of 0 means nothing is placed
        // there.
        const Word slot = job.faecherTabelle[position];
        page.text({kLeft + 2.0, y, kNameWidth - 3.0, rowHeight}, rowName(position, job.Druckdatensatz, slot),
                  kCell, HAlign::Left, VAlign::Middle)
            .field = kFieldFach;
        page.text({kLeft + kNameWidth, y, kHfWidth, rowHeight}, hfCell(job, slot), kCell, HAlign::Centre,
                  VAlign::Middle);
        for (int semester = 1; semester <= 4; ++semester) {
            // Without a slot, all four semester cells show the spec's emptyCell instead of calling
            // semesterCell.
            const QString cell = slot != 0 ? partSpec.semesterCell(job.Druckdatensatz.row(slot), semester)
                                           : partSpec.emptyCell;
            page.text({semesterLeft(semester), y, kSemesterWidth, rowHeight}, cell, kCell, HAlign::Centre,
                      VAlign::Middle);
        }
        y += rowHeight;
    }
    page.frame({kLeft, tableTop, kWidth, y - tableTop}, kOuterRule);
    return y;
}

double AddSubjectTableNotes(Page& page, double top, bool parenthesesNote)
{
    double y = top;
    // The note on parenthesised points appears only when asked for, and it moves the asterisk note
    // 4.5 mm down.
    if (parenthesesNote) {
        page.text({kLeft, y, kWidth, 4.0},
                  QStringLiteral(
                      "Die Punktzahlen in Klammern sind nicht in die Gesamtqualifikation einbezogen worden."),
                  kSmall);
        y += 4.5;
    }
    page.text({kLeft, y, 4.0, 4.0}, QStringLiteral("*"), kSmall);
    page.text({kLeft + 4.0, y, kWidth - 4.0, 4.0}, QStringLiteral("Hauptfächer mit  \"HF\" kennzeichnen."),
              kSmall);
    return y + 4.5;
}

void AddCertificateSignature(Page& page, double x, double y, double width, const QStringList& caption)
{
    page.line(x, y, x + width, y, 0.25);
    double lineTop = y + 0.8;
    for (const QString& text : caption) {
        page.text({x, lineTop, width, 3.5}, text, kCaption, HAlign::Centre);
        // Each caption line sits 3.2 mm below the previous one, starting 0.8 mm under the
        // signature rule.
        lineTop += 3.2;
    }
}

}  // namespace velmora::print::certificate
