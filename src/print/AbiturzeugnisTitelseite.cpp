// Page 1 of the Abitur certificate: the school, the state and its coat of arms, the title, the
// student and the legal basis of the certificate.

#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

constexpr Font kSchoolLine{FontRole::Sans, 12.0, true, false};
constexpr Font kState{FontRole::Sans, 12.0, false, false};
constexpr Font kTitle{FontRole::Serif, 28.0, true, false};
constexpr Font kSubtitle{FontRole::Sans, 14.0, true, false};

// The two school lines: Zeugnisname above the Namenszusatz, or alone on the lower line.
double addSchool(Page& page, const PrintJob& job, double top)
{
    // Without a Namenszusatz (blank after trimming), the upper line stays empty and the
    // Zeugnisname moves to the lower line, so the name always sits just above the rule.
    const bool withAddition = !job.school.Namenszusatz.trimmed().isEmpty();
    const QString upper = withAddition ? job.school.Zeugnisname : QString();
    const QString lower = withAddition ? job.school.Namenszusatz : job.school.Zeugnisname;
    page.text({kLeft, top, kWidth, 6.0}, upper, kSchoolLine, HAlign::Centre, VAlign::Bottom).field =
        kFieldZeugnisname;
    page.text({kLeft, top + 6.5, kWidth, 6.0}, lower, kSchoolLine, HAlign::Centre, VAlign::Bottom).field =
        withAddition ? kFieldNamenszusatz : kFieldZeugnisname;
    const double rule = top + 13.0;
    // The rule and its caption appear only with a Zeugnisname, but the returned bottom is the same
    // either way.
    if (!job.school.Zeugnisname.isEmpty()) {
        page.line(kLeft + 10.0, rule, kRight - 10.0, rule, 0.2);
        page.text({kLeft, rule + 0.6, kWidth, 3.5}, QStringLiteral("(Name der Schule, Schulort)"), kCaption,
                  HAlign::Centre);
    }
    return rule + 5.0;
}

double addLegalBasis(Page& page, double top)
{
    page.text({kLeft, top, kWidth, 5.0}, QStringLiteral("Dem Zeugnis liegen zugrunde:"), kBody);
    double y = top + 7.0;
    int number = 1;
    for (const char* text : AbiturLegalBases()) {
        // Each legal basis gets its number and a wrapped text of up to 8 mm, taking 9.5 mm per
        // item, numbered from 1 in the order AbiturLegalBases returns.
        page.text({kLeft, y, 6.0, 4.0}, QStringLiteral("%1.").arg(number++), kSmall);
        page.wrappedText({kLeft + 6.0, y, kWidth - 6.0, 8.0}, QString::fromUtf8(text), kSmall);
        y += 9.5;
    }
    return y;
}

}  // namespace

Page AbiturzeugnisTitelseite(const PrintJob& job)
{
    Page page;
    if (job.options.BlattRahmen == 1)
        AddPageFrame(page);
    addSchool(page, job, 22.0);
    // With ohneZeugnisname == 1 the state name and the two title lines are left out; the school
    // lines, the coat of arms and everything below are still printed.
    const bool preprinted = job.options.ohneZeugnisname == 1;
    if (!preprinted)
        page.text({kLeft, 48.0, kWidth, 6.0}, QStringLiteral("Mecklenburg-Vorpommern"), kState,
                  HAlign::Centre);
    AddWappen(page, job, 57.0);
    if (!preprinted) {
        page.text({kLeft, 96.0, kWidth, 13.0}, QStringLiteral("ZEUGNIS"), kTitle, HAlign::Centre,
                  VAlign::Middle);
        page.text({kLeft, 110.0, kWidth, 8.0}, QStringLiteral("DER  ALLGEMEINEN  HOCHSCHULREIFE"), kSubtitle,
                  HAlign::Centre, VAlign::Middle);
    }
    // AddStudentParticulars returns 40 mm below its top, so the sentence starts at 132 + 40 + 6 =
    // 178 mm; the legal bases stay fixed at 222 mm.
    const double y = AddStudentParticulars(page, job, 132.0);
    page.wrappedText({kLeft, y + 6.0, kWidth, 10.0},
                     QStringLiteral("hat sich nach dem Besuch der gymnasialen Oberstufe der Abiturprüfung "
                                    "unterzogen."),
                     kBody, HAlign::Centre);
    addLegalBasis(page, 222.0);
    return page;
}

}  // namespace velmora::print
