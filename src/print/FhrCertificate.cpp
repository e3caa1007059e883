/*
 * Builds the certificate of the school part of the Fachhochschulreife as two one-page documents,
 * which can also be joined into one duplex document. Page 1 is the title page: an optional frame,
 * the school line, the student's particulars, the statement naming the two semesters, the average
 * grade in digits and in words, and the legal bases. Page 2 holds the particulars again, then the
 * result tables, the point lines, the totals, the results outside the total, the signatures, the
 * grade key and the footer. Each helper takes a y and returns the y below its block, and the
 * builder adds a gap before passing it to the next helper. The job's numbered texts supply the
 * points (1, 2, 4) and the average grade (5); the row lists built from the student record feed
 * both tables on page 2.
 */
#include "print/FhrCertificate.h"

#include "print/FhrFormParts.h"
#include "print/FormPieces.h"
#include "print/FormStyle.h"

namespace velmora::print {

namespace {

// The text column of page 1, inside the page frame.
constexpr double kFrameInset = 12.0;
// With the frame inset 12 mm from the page edge, the column starts 8 mm inside the frame's left
// side and is 170 mm wide.
constexpr double kLeft = 20.0;
constexpr double kRight = 190.0;
constexpr double kWidth = kRight - kLeft;
constexpr double kFrameWidth = 0.5;  // mm

constexpr Font kLarge{FontRole::Sans, 26.0, true, false};
constexpr Font kSubtitle{FontRole::Sans, 14.0, true, false};
constexpr Font kText{FontRole::Sans, 10.5, false, false};
constexpr Font kValue{FontRole::Sans, 11.0, true, false};
constexpr Font kName{FontRole::Sans, 12.0, true, false};

// Two lines of 8 pt for the rating heading ("Bewertung" over "(einfach)") and for each semester.
const FhrTableLook kLook{QStringLiteral("Bewertung (einfach)"), 7.0, 8.0, 6.0};
// The count of entries handed to FhrPointsCells for the outside table, taken from index 0 of the
// outside list.
constexpr std::size_t kOutsideEntries = 5;

// Joins the two names through Printed with one space between them; unlike NameLine there is no
// length cut.
QString fullName(const StudentRecord& record)
{
    return Printed(record.Vorname) + QLatin1Char(' ') + Printed(record.Name);
}

// Compares QStrings by code units, so an empty name or a single space gives false and only a name
// that sorts after " " counts.
bool hasCertificateName(const PrintJob& job)
{
    return job.school.Zeugnisname > QStringLiteral(" ");
}

// Every builder starts here, so each title reads as the job name followed by "(Vorname Name)" in
// parentheses.
Document certificateDocument(const PrintJob& job, const QString& jobName)
{
    Document document;
    document.jobName = jobName;
    document.title = jobName + QStringLiteral(" (") + fullName(job.Druckdatensatz) + QLatin1Char(')');
    document.info =
        DocumentInfoOf(job, QStringLiteral("Bescheinigung über den schulischen Teil der Fachhochschulreife"));
    return document;
}

// A value on a line with a light rule under it.
void addFilledLine(Page& page, const Rect& box, const QString& value, const Font& font, const QString& field,
                   HAlign halign = HAlign::Left)
{
    page.text(box, value, font, halign, VAlign::Bottom).field = field;
    // The rule sits 0.6 mm under the box and spans exactly the box width, so each value gets its
    // own line segment.
    page.line(box.x, box.bottom() + 0.6, box.right(), box.bottom() + 0.6, style::kInnerRule);
}

// Draws the rule under the school line on the same conditions under which FhrCertificateSchoolLine
// returns a name source. With FHRmitSchulname on, the rule is drawn even when Schulname is blank.
void addSchoolLine(Page& page, const PrintJob& job, double top)
{
    const Rect box{kLeft, top, kWidth, 7.0};
    page.text(box, FhrCertificateSchoolLine(job), style::kSchoolHeading, HAlign::Centre, VAlign::Bottom)
        .field = kFieldZeugnisname;
    if (hasCertificateName(job) || job.options.FHRmitSchulname == 1)
        page.line(kLeft, box.bottom() + 0.8, kRight, box.bottom() + 0.8, style::kSignatureRule);
    if (job.options.Formularhinweise == 1)
        page.text({kLeft, box.bottom() + 1.5, kWidth, 3.5}, QStringLiteral("Name der Schule, Schulort"),
                  style::kCaption, HAlign::Centre);
}

// Places the name at top, its caption at +8.2, the birth row at +16 and the home row at +26, then
// returns top + 36. For example, top = 100 returns 136. The birth place fills the column from
// kLeft + 54 to kRight.
double addPerson(Page& page, const PrintJob& job, double top)
{
    const StudentRecord& record = job.Druckdatensatz;
    addFilledLine(page, {kLeft, top, kWidth, 7.0}, fullName(record), kName, kFieldFullName, HAlign::Centre);
    page.text({kLeft, top + 8.2, kWidth, 3.5}, QStringLiteral("(Vorname Name)"), style::kCaption,
              HAlign::Centre);

    const double born = top + 16.0;
    page.text({kLeft, born, 16.0, 6.0}, QStringLiteral("geb. am"), kText, HAlign::Left, VAlign::Bottom);
    addFilledLine(page, {kLeft + 16.0, born, 28.0, 6.0}, CertificateDate(record.Geburtsdatum, job.today),
                  kValue, QStringLiteral("Geburtstag"), HAlign::Centre);
    page.text({kLeft + 46.0, born, 8.0, 6.0}, QStringLiteral("in"), kText, HAlign::Centre, VAlign::Bottom);
    addFilledLine(page, {kLeft + 54.0, born, kWidth - 54.0, 6.0}, Printed(record.Geburtsort), kValue,
                  kFieldGeburtsort);

    const double home = born + 10.0;
    page.text({kLeft, home, 22.0, 6.0}, QStringLiteral("wohnhaft in"), kText, HAlign::Left, VAlign::Bottom);
    addFilledLine(page, {kLeft + 22.0, home, kWidth - 22.0, 6.0}, Printed(record.Vollanschrift), kValue,
                  kFieldAnschrift);
    return home + 10.0;
}

// n is the first semester of the pair. With SemesterVon = 3 the line reads "3." und "4.". The two
// numbers get empty field names. The three lines are 7 mm apart, and the result is top + 22.
double addStatement(Page& page, int n, double top)
{
    // The first line: the text, the two semester numbers on short rules, "und" between them.
    const Font font{FontRole::Sans, 9.0, false, false};
    page.text({kLeft, top, 94.0, 6.0},
              QStringLiteral("hat in der Qualifikationsphase der gymnasialen Oberstufe (im "), font,
              HAlign::Left, VAlign::Bottom);
    addFilledLine(page, {kLeft + 94.0, top, 6.0, 6.0}, QString::number(n) + QLatin1Char('.'), kValue, {},
                  HAlign::Centre);
    page.text({kLeft + 100.0, top, 8.0, 6.0}, QStringLiteral("und"), font, HAlign::Centre, VAlign::Bottom);
    addFilledLine(page, {kLeft + 108.0, top, 6.0, 6.0}, QString::number(n + 1) + QLatin1Char('.'), kValue, {},
                  HAlign::Centre);
    page.text({kLeft + 115.0, top, kWidth - 115.0, 6.0}, QStringLiteral("Schulhalbjahr) die Voraussetzungen"),
              font, HAlign::Left, VAlign::Bottom);
    page.text({kLeft, top + 7.0, kWidth, 6.0},
              QStringLiteral("für die Zuerkennung des schulischen Teils der Fachhochschulreife erfüllt."),
              font, HAlign::Left, VAlign::Bottom);
    page.text(
        {kLeft, top + 14.0, kWidth, 6.0},
        QStringLiteral("Ihr / Ihm wird hiermit der Erwerb dieses Teils der Fachhochschulreife bescheinigt."),
        font, HAlign::Left, VAlign::Bottom);
    return top + 22.0;
}

// Text number 5 is printed twice: through Printed in the digits box, and as its raw view converted
// by FhrGradeInWords in the words box. Both boxes are 11 mm high at top + 8, so the result is top
// + 27.
double addGrade(Page& page, const PrintJob& job, double top)
{
    page.text({kLeft, top, kWidth, 6.0}, QStringLiteral("Durchschnittsnote"), style::kSection);
    const double boxTop = top + 8.0;
    const Rect digits{kLeft + 30.0, boxTop, 30.0, 11.0};
    const Rect words{kLeft + 72.0, boxTop, 60.0, 11.0};
    AddNumberBox(page, digits, Printed(job.texts.number(5)), kSubtitle);
    page.text({digits.x, digits.bottom() + 0.8, digits.width, 3.5}, QStringLiteral("in Ziffern"),
              style::kCaption, HAlign::Centre);
    AddNumberBox(page, words, FhrGradeInWords(job.texts.number(5).view()), kSubtitle);
    page.text({words.x, words.bottom() + 0.8, words.width, 3.5}, QStringLiteral("in Worten"), style::kCaption,
              HAlign::Centre);
    return words.bottom() + 8.0;
}

// Each basis gets a dash in a 5 mm gutter and wrapped text of at most 9 mm height; rows are 11 mm
// apart from top + 7. The function returns nothing because it is the last block on page 1.
void addFoundations(Page& page, double top)
{
    const Font font{FontRole::Sans, 9.0, false, false};
    page.text({kLeft, top, kWidth, 5.0}, QStringLiteral("Der Bescheinigung liegt zugrunde:"), kText);
    const QString lines[] = {
        QStringLiteral(
            "„Vereinbarung zur Gestaltung der gymnasialen Oberstufe in der Sekundarstufe II“ "
            "(Beschluss der Kultusministerkonferenz vom 7.7.1972 in der jeweils geltenden Fassung),"),
        QStringLiteral(
            "„Verordnung zur Arbeit und zum Ablegen der Abiturprüfung in der gymnasialen Oberstufe“ "
            "des Landes Mecklenburg-Vorpommern vom 4.7.2005 in der jeweils geltenden Fassung"),
    };
    double y = top + 7.0;
    for (const QString& line : lines) {
        page.text({kLeft, y, 5.0, 5.0}, QStringLiteral("-"), font);
        page.wrappedText({kLeft + 5.0, y, kWidth - 5.0, 9.0}, line, font);
        y += 11.0;
    }
}

// Page 2 uses the style column and starts at style::kTop. The three label rows are 7 mm apart with
// 30 mm labels, the rule sits at +22, and the function returns 3 mm below the rule.
double addPage2Person(Page& page, const PrintJob& job)
{
    const StudentRecord& record = job.Druckdatensatz;
    const double top = style::kTop;
    const auto labelled = [&page](double y, const QString& label, const QString& value,
                                  const QString& field) {
        constexpr double kLabelWidth = 30.0;
        page.text({style::kLeft, y, kLabelWidth, 6.0}, label, style::kBody, HAlign::Left, VAlign::Bottom);
        page.text({style::kLeft + kLabelWidth, y, style::kWidth - kLabelWidth, 6.0}, value, style::kBodyBold,
                  HAlign::Left, VAlign::Bottom)
            .field = field;
    };
    labelled(top, QStringLiteral("Vorname Name:"), fullName(record), kFieldFullName);
    labelled(top + 7.0, QStringLiteral("Geburtstag:"), CertificateDate(record.Geburtsdatum, job.today),
             QStringLiteral("Geburtstag"));
    labelled(top + 14.0, QStringLiteral("Geburtsort:"), Printed(record.Geburtsort), kFieldGeburtsort);
    const double rule = top + 22.0;
    page.line(style::kLeft, rule, style::kRight, rule, style::kOuterRule);
    return rule + 3.0;
}

// Frames the right-hand table area from 3 mm under the bottom of the main table down to the bottom
// of the counted table, then returns that counted bottom.
double addPage2Results(Page& page, const PrintJob& job, const FhrRowLists& lists, double top)
{
    const FhrResultBottoms bottoms = AddFhrResultTables(
        page, kLook,
        {QStringLiteral("Unterrichtsfächer"), QStringLiteral("Anzahl der Schulhalb- jahres- leistungen"),
         22.0, QStringLiteral("Hauptfächer"), QStringLiteral("-")},
        lists, job.SemesterVon, top);
    const double rightWidth = style::kRight - kFhrRightTableLeft;
    page.frame({kFhrRightTableLeft, bottoms.main + 3.0, rightWidth, bottoms.counted - bottoms.main - 3.0},
               style::kOuterRule);
    return bottoms.counted;
}

void addPage2Points(Page& page, const PrintJob& job, double top)
{
    const double half = style::kWidth / 2.0;
    const double captionWidth = half - 30.0;
    constexpr double kHeight = 9.0;
    AddFhrPointsLine(page, style::kLeft, top, captionWidth, kHeight,
                     QStringLiteral("Punktzahl aus 11 Halbjahresleistungen (einfach)"), QStringLiteral("I"),
                     Printed(job.texts.number(1)));
    AddFhrPointsLine(page, style::kLeft + half + 3.0, top, captionWidth, kHeight,
                     QStringLiteral("Punktzahl aus vier Halbjahresleistungen (zweifach)"),
                     QStringLiteral("II"), Printed(job.texts.number(2)));
}

// Text number 4 is the total and text number 5 is the same average grade shown on page 1.
double addPage2Totals(Page& page, const PrintJob& job, double top)
{
    const FhrTotalsLook look{QStringLiteral("Gesamtqualifikation"), 9.0, 34.0, 90.0};
    return AddFhrTotals(page, look, top, Printed(job.texts.number(4)), Printed(job.texts.number(5)));
}

// The grid has one 90 mm subject column and starts 6 mm under the heading; it is laid out from
// SemesterVon like the result tables.
double addPage2Outside(Page& page, const PrintJob& job, const FhrRowLists& lists, double top)
{
    page.text({style::kLeft, top, style::kWidth, 5.0},
              QStringLiteral("Ergebnisse außerhalb der Gesamtpunktzahl"), style::kSection);
    const int n = job.SemesterVon;
    const Grid grid =
        FhrGrid(kLook, style::kLeft, top + 6.0,
                {{{}, QStringLiteral("Fächer"), 90.0, HAlign::Left, false, kFieldFach}}, n, 16.0);
    return AddGrid(page, grid, FhrPointsCells(lists.outside, 0, kOutsideEntries));
}

// Lays the page out from the place-and-date line. The "Ort und Datum" line sits at top + 6 and the
// two 64 mm signature lines sit 45 mm lower at both column edges. For example, top = 200 puts the
// date line at 206, the "Landessiegel" box at 226–231 and the signatures at 251.
void addPage2Signatures(Page& page, const PrintJob& job, double top)
{
    page.text({style::kLeft, top, 100.0, 5.0}, CertificatePlaceAndDateLine(job), style::kBody, HAlign::Left,
              VAlign::Bottom)
        .field = kFieldPlaceAndDate;
    // The seal goes between the signature lines, below the caption of the place-and-date line:
    // at least 40 x 40 mm stay free there (46 mm wide, 40.7 mm high).
    constexpr double kLineWidth = 64.0;
    constexpr double kSealRoom = 45.0;  // from the place-and-date line to the signature lines
    const double dateLine = top + 6.0;
    AddSignatureLine(page, style::kLeft, dateLine, kLineWidth, QStringLiteral("Ort und Datum"));
    const double sealCentre = (style::kLeft + style::kRight) / 2.0;
    if (job.options.Formularhinweise == 1)
        page.text({sealCentre - 15.0, dateLine + kSealRoom / 2.0 - 2.5, 30.0, 5.0},
                  QStringLiteral("Landessiegel"), style::kCaption, HAlign::Centre, VAlign::Middle);
    const double signatures = dateLine + kSealRoom;
    AddSignatureLine(page, style::kLeft, signatures, kLineWidth, QStringLiteral("Tutorin / Tutor"));
    AddSignatureLine(page, style::kRight - kLineWidth, signatures, kLineWidth,
                     QStringLiteral("Schulleiterin / Schulleiter"));
}

}  // namespace

// Chooses the school line in order of priority: a non-blank Zeugnisname, then Schulname when
// FHRmitSchulname is 1, otherwise an empty string.
QString FhrCertificateSchoolLine(const PrintJob& job)
{
    if (hasCertificateName(job))
        return job.school.Zeugnisname;
    if (job.options.FHRmitSchulname == 1)
        return job.school.Schulname;
    return {};
}

// Uses fixed heights down to the particulars at 100, then chains the blocks. The particulars
// return 136, the statement starts at 142 and returns 164, the grade starts at 172 and returns
// 199, and the bases start at 209.
Document BuildFhrCertificatePage1(const PrintJob& job)
{
    Document document = certificateDocument(job, kFhrCertificateJob + QStringLiteral(" S. 1"));
    Page& page = document.pages.emplace_back();
    // The frame is inset 12 mm on every side from the page's own size and drawn 0.5 mm wide.
    if (job.options.BlattRahmen == 1)
        page.frame(
            {kFrameInset, kFrameInset, page.width() - 2 * kFrameInset, page.height() - 2 * kFrameInset},
            kFrameWidth);
    addSchoolLine(page, job, 30.0);
    page.text({kLeft, 62.0, kWidth, 12.0}, QStringLiteral("Bescheinigung"), kLarge, HAlign::Centre,
              VAlign::Middle);
    page.text({kLeft, 76.0, kWidth, 7.0}, QStringLiteral("über den schulischen Teil der Fachhochschulreife"),
              kSubtitle, HAlign::Centre);
    double y = addPerson(page, job, 100.0);
    y = addStatement(page, job.SemesterVon, y + 6.0);
    y = addGrade(page, job, y + 8.0);
    addFoundations(page, y + 10.0);
    return document;
}

// Builds the row lists once so the result tables and the outside table read the same rows. The
// grade key is drawn at a fixed 257 mm whatever height the blocks above reach.
Document BuildFhrCertificatePage2(const PrintJob& job)
{
    Document document = certificateDocument(job, kFhrCertificateJob + QStringLiteral(" S. 2"));
    Page& page = document.pages.emplace_back();
    const FhrRowLists lists = BuildFhrRowLists(job.Druckdatensatz, job.SemesterVon);
    double y = addPage2Person(page, job);
    page.text({style::kLeft, y, style::kWidth, 5.0}, QStringLiteral("LEISTUNGEN"), style::kSection);
    y = addPage2Results(page, job, lists, y + 6.0);
    addPage2Points(page, job, y + 4.0);
    y = addPage2Totals(page, job, y + 18.0);
    y = addPage2Outside(page, job, lists, y + 2.0);
    addPage2Signatures(page, job, y + 8.0);
    AddFhrGradeKey(page, 257.0, QStringLiteral("Für die Umsetzung der Noten in Punkte gilt:"),
                   FhrGradeSymbols());
    AddFooter(page, job.school);
    return document;
}

// Each part builds its own document with its own title, but only its first page is moved over. The
// joined document keeps the both-pages job name and is marked duplex.
Document BuildFhrCertificate(const PrintJob& job)
{
    Document document = certificateDocument(job, kFhrCertificateBothPages);
    document.duplex = true;
    for (Document part : {BuildFhrCertificatePage1(job), BuildFhrCertificatePage2(job)})
        document.pages.push_back(std::move(part.pages.front()));
    return document;
}

}  // namespace velmora::print
