#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "PrintForms.h"
#include "ToolRun.h"

// The properties of every PDF velmora-tool prints, as a PDF reader shows them: a title naming
// the document and the group (or the one student it holds), and the school as the author.

using namespace velmora::testing;

// Read back with poppler's pdfinfo, a Linux program: the Windows build writes the same PDFs.
#ifdef Q_OS_UNIX
namespace {

// The value of `field` in what pdfinfo shows for the file at `path`.
QString pdfInfoField(const QString& path, const QString& field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(60000))
        return {};
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

class PrintedPdfPropertiesTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        ASSERT_TRUE(WriteSchoolValues(home));
    }
};

}  // namespace

using PrintedPdfPropertiesPosixTest = PrintedPdfPropertiesTest;

TEST_F(PrintedPdfPropertiesPosixTest, EveryPdfNamesItsDocumentItsStudentsAndTheSchool)
{
    for (const FormRun& run : kEveryForm) {
        SCOPED_TRACE(run.form);
        const QString pdf = home.filePath(QLatin1String(run.form) + QStringLiteral(".pdf"));
        const ToolRun printed = RunTool(home, QStringList{QStringLiteral("print"), QStringLiteral("--form"),
                                                          QLatin1String(run.form), QStringLiteral("--all")} +
                                                  run.options + QStringList{sample, pdf});
        // 3: a certificate printed with a table error, as the options allow.
        ASSERT_TRUE(printed.exitCode == 0 || printed.exitCode == 3) << printed.err.toStdString();
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Author")), QStringLiteral("Gymnasium am Dom"));
        const QString title = pdfInfoField(pdf, QStringLiteral("Title"));
        // The printer information page is about no student.
        if (QLatin1String(run.form) == QLatin1String("info"))
            EXPECT_EQ(title, QStringLiteral("Info-Seite zu Druck(er)"));
        else
            EXPECT_TRUE(title.contains(QStringLiteral(" – "))) << title.toStdString();
    }
}
#endif
