// Page 2 of the leaving certificate: the results of the qualification phase as they are
// stored, the subjects completed before year group 11, the remarks and the signatures.

#include "data/Conversions.h"
#include "print/Abgangszeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

// The subject table is set closer than on the Abitur certificate so that the completed
// subjects, the remarks and the signatures share the page with it.
// Rows as tight as their 9.5 pt text allows: the page keeps 40 mm for the seal between the
// place-and-date line and the signatures.
constexpr double kSubjectRowHeight = 4.1;
constexpr double kCompletedRowHeight = 4.2;
constexpr double kSealRoom = 40.0;  // from the place-and-date line to the signature lines
const QString kNoEntry = QStringLiteral("--");

QString storedCell(const SubjectSlot& slot, int semester)
{
    return Printed(slot.Semesterdaten[semester - 1].Bewertung);
}

// What one row of the completed subjects prints: the name, from, to and the grade in words.
struct CompletedRow {
    QString name = kNothing;
    QString von = kNoEntry;
    QString bis = kNoEntry;
    QString note = kNoEntry;
};

template <class Row> CompletedRow completedRow(const QString& name, const Row& row)
{
    return {name, Printed(row.vonJahrgang), Printed(row.bisJahrgang),
            Printed(GradeText(row.Abschlussnote.view(), true))};
}

CompletedRow completedRowOf(const StudentRecord& record, Word entry)
{
    if (entry == 0)
        return {};
    if (entry > kLanguageEntry) {
        const ForeignLanguageRow& language = record.Fremdsprachen[entry - kLanguageEntry - 1];
        return completedRow(Printed(language.Fremdsprache), language);
    }
    const CompletedSubjectRow& subject = record.abgeschlosseneFaecher[entry - 1];
    return completedRow(Printed(subject.Fachname), subject);
}

double addCompletedSubjects(Page& page, double top, const PrintJob& job)
{
    double y = AddSection(page, top,
                          QStringLiteral("Unterrichtsfächer, die vor Beginn der 11. Jahrgangsstufe "
                                         "abgeschlossen wurden"));
    constexpr double kNameLeft = kLeft + 8.0;
    constexpr double kVonLeft = kLeft + 92.0;
    constexpr double kBisLeft = kVonLeft + 20.0;
    constexpr double kNoteLeft = kBisLeft + 20.0;
    const double h = kCompletedRowHeight;
    for (int cell = 1; cell <= kAbgangsRows; ++cell) {
        const CompletedRow row = completedRowOf(job.Druckdatensatz, job.abgangsfaecherTabelle[cell]);
        page.text({kLeft, y, 8.0, h}, QStringLiteral("%1.").arg(cell), kBody, HAlign::Left, VAlign::Bottom);
        page.text({kNameLeft, y, kVonLeft - kNameLeft - 3.0, h}, row.name, kValue, HAlign::Left,
                  VAlign::Bottom)
            .field = kFieldFach;
        page.line(kNameLeft, y + h + 0.3, kVonLeft - 3.0, y + h + 0.3, 0.15, LineStyle::Dotted);
        page.text({kVonLeft, y, 7.0, h}, QStringLiteral("von"), kLabel, HAlign::Left, VAlign::Bottom);
        page.text({kVonLeft + 7.0, y, 10.0, h}, row.von, kValue, HAlign::Centre, VAlign::Bottom);
        page.text({kBisLeft, y, 7.0, h}, QStringLiteral("bis"), kLabel, HAlign::Left, VAlign::Bottom);
        page.text({kBisLeft + 7.0, y, 10.0, h}, row.bis, kValue, HAlign::Centre, VAlign::Bottom);
        page.text({kNoteLeft, y, 9.0, h}, QStringLiteral("Note"), kLabel, HAlign::Left, VAlign::Bottom);
        page.text({kNoteLeft + 9.0, y, kRight - kNoteLeft - 9.0, h}, row.note, kValue, HAlign::Left,
                  VAlign::Bottom);
        page.line(kNoteLeft + 9.0, y + h + 0.3, kRight, y + h + 0.3, 0.15, LineStyle::Dotted);
        y += h + 0.4;
    }
    return y;
}

double addRemarks(Page& page, double top, const StudentRecord& record)
{
    const double y = AddSection(page, top, QStringLiteral("Bemerkungen"));
    constexpr double kBoxHeight = 8.0;  // two lines: the remarks hold at most 92 characters
    page.wrappedText({kLeft, y, kWidth, kBoxHeight}, CertificateRemarks(record), kSmall).field =
        kFieldBemerkungen;
    return y + kBoxHeight;
}

void addSignatures(Page& page, double top, const PrintJob& job)
{
    page.text({kLeft, top, 80.0, 5.5}, CertificatePlaceAndDateLine(job), kValue, HAlign::Left, VAlign::Bottom)
        .field = kFieldPlaceAndDate;
    const double dateLine = top + 6.0;
    AddCertificateSignature(page, kLeft, dateLine, 80.0, {QStringLiteral("Ort und Datum")});
    const double signTop = dateLine + kSealRoom;
    page.text({kCentre - 17.0, dateLine + kSealRoom / 2.0 - 2.5, 34.0, 5.0}, QStringLiteral("Landessiegel"),
              kCaption, HAlign::Centre, VAlign::Middle);
    AddCertificateSignature(page, kLeft, signTop, 62.0, {QStringLiteral("Tutorin / Tutor")});
    AddCertificateSignature(page, kRight - 62.0, signTop, 62.0,
                            {QStringLiteral("Schulleiterin / Schulleiter")});
}

}  // namespace

Page AbgangszeugnisLeistungen(const PrintJob& job)
{
    Page page;
    double y = AddNameBlock(page, job, 10.0);
    y = AddSection(page, y + 3.0, QStringLiteral("Leistungen in der Qualifikationsphase"));
    y = AddCertificateSubjectTable(page, y, job, {&storedCell, kNoEntry, kSubjectRowHeight});
    y = AddSubjectTableNotes(page, y + 1.0, false);
    y = addCompletedSubjects(page, y + 2.0, job);
    y = addRemarks(page, y + 2.0, job.Druckdatensatz);
    addSignatures(page, y + 1.0, job);
    AddFooter(page, job.school);
    return page;
}

}  // namespace velmora::print
