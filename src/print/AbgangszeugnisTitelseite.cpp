// Page 1 of the leaving certificate: the school, the state and its coat of arms, the title,
// the student, the time in the upper stage and the grade scale.

#include "print/Abgangszeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

constexpr Font kSchoolLine{FontRole::Sans, 12.0, true, false};
constexpr Font kState{FontRole::Sans, 12.0, false, false};
constexpr Font kTitle{FontRole::Serif, 24.0, true, false};

double addSchool(Page& page, const PrintJob& job, double top)
{
    page.text({kLeft, top, kWidth, 6.0}, job.school.Schulname, kSchoolLine, HAlign::Centre, VAlign::Bottom)
        .field = kFieldSchulname;
    const double rule = top + 6.5;
    page.line(kLeft + 10.0, rule, kRight - 10.0, rule, 0.2);
    page.text({kLeft, rule + 0.6, kWidth, 3.5}, QStringLiteral("(Name der Schule, Schulort)"), kCaption,
              HAlign::Centre);
    return rule + 5.0;
}

// One line of fixed texts with data fields between them: a field is a dotted line with its
// value above. Each part is {text, width, is a field}.
struct LinePart {
    QString text;
    double width;
    bool field;
};

void addFormLine(Page& page, double top, std::initializer_list<LinePart> parts)
{
    double x = kLeft;
    for (const LinePart& part : parts) {
        if (part.field) {
            page.text({x, top, part.width, 5.5}, part.text, kValue, HAlign::Centre, VAlign::Bottom);
            page.line(x, top + 5.8, x + part.width, top + 5.8, 0.15, LineStyle::Dotted);
        } else {
            page.text({x, top, part.width, 5.5}, part.text, kBody, HAlign::Left, VAlign::Bottom);
        }
        x += part.width + 1.5;
    }
}

void addAttendance(Page& page, const PrintJob& job, double top)
{
    const StudentRecord& record = job.Druckdatensatz;
    addFormLine(page, top,
                {{QStringLiteral("hat die gymnasiale Oberstufe vom"), 60.0, false},
                 {CertificateDate(record.GymnOberstufeVon, job.today), 26.0, true},
                 {QStringLiteral("bis zum"), 14.0, false},
                 {CertificateDate(record.GymnOberstufeBis, job.today), 26.0, true},
                 {QStringLiteral("besucht."), 30.0, false}});
    addFormLine(page, top + 12.0,
                {{QStringLiteral("Er / Sie war zuletzt Schüler(in) in der Jahrgangsstufe"), 94.0, false},
                 {Printed(record.AbgangJahrgang) + QStringLiteral(" ,  ") + Printed(record.AbgangHalbjahr),
                  22.0, true},
                 {QStringLiteral("Schulhalbjahr."), 40.0, false}});
}

}  // namespace

Page AbgangszeugnisTitelseite(const PrintJob& job)
{
    Page page;
    if (job.options.BlattRahmen == 1)
        AddPageFrame(page);
    addSchool(page, job, 24.0);
    page.text({kLeft, 44.0, kWidth, 6.0}, QStringLiteral("Mecklenburg-Vorpommern"), kState, HAlign::Centre);
    AddWappen(page, job, 54.0);
    page.text({kLeft, 94.0, kWidth, 13.0}, QStringLiteral("A B G A N G S Z E U G N I S"), kTitle,
              HAlign::Centre, VAlign::Middle);
    const double y = AddStudentParticulars(page, job, 124.0);
    addAttendance(page, job, y + 8.0);
    AddGradeScale(page, 232.0);
    return page;
}

}  // namespace velmora::print
