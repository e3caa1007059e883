#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "PrintForms.h"
#include "ToolRun.h"
#include "data/Conversions.h"
#include "data/sample/SampleCohort.h"
#include "storage/DatabaseFile.h"
#include "support/BuiltInDefaults.h"

// Every form as velmora-tool prints it for a whole group, read from its page listing: every
// text is listed with the size it is drawn at after fitting it into its box. Nothing may be
// drawn below 8 pt, neither for the sample cohort nor for a cohort of the longest values; a value
// that would need a smaller size is refused, by name, before anything is printed.

using namespace velmora;
using namespace velmora::testing;

namespace {

// The listed texts drawn below 8 pt ("text ... | Sans 7.51 (9) | ...").
QStringList textsBelow8Pt(const QString& listing)
{
    static const QRegularExpression size(QStringLiteral("^text [^|]*\\| (?:Sans|Serif|Mono) ([0-9.]+)"));
    QStringList small;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = size.match(line);
        if (match.hasMatch() && match.captured(1).toDouble() < 8.0)
            small << line;
    }
    return small;
}

// The sample cohort with every text a form shows as long as the record holds it, in wide
// capitals: names, place of birth, address, class, tutor, BLL topic, remarks, subject names.
std::vector<StudentRecord> stressCohort()
{
    std::vector<StudentRecord> records = MakeSampleCohort(BuiltInDefaults().get());
    const auto wide = [](std::size_t length) { return std::string(length, 'W'); };
    for (StudentRecord& record : records) {
        record.Name.set(wide(30));
        record.Vorname.set(wide(30));
        record.Geburtsort.set(wide(80));
        record.Vollanschrift.set(wide(80));
        record.Klasse.set(wide(5));
        record.Tutor.set(wide(20));
        record.Thema.set(wide(80));
        TextToArray(wide(1000), record.Bemerkungen, 1000);
        for (int n = 1; n <= kSubjectRows; ++n) {
            const std::string_view name = record.row(n).Fachname.view();
            if (!name.empty() && name != kEmptyRow && name != kUnknownRow)
                record.row(n).Fachname.set(wide(40));
        }
    }
    return records;
}

class PrintedTextSizeTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        ASSERT_TRUE(WriteSchoolValues(home));
    }

    ToolRun printAll(const FormRun& run, const QString& database, const QString& listing) const
    {
        return RunTool(home, QStringList{QStringLiteral("print"), QStringLiteral("--form"),
                                         QLatin1String(run.form), QStringLiteral("--all")} +
                                 run.options + QStringList{database, listing});
    }

    static QString readListing(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

}  // namespace

TEST_F(PrintedTextSizeTest, NoFormDrawsTextBelow8PtForTheSampleCohort)
{
    for (const FormRun& run : kEveryForm) {
        SCOPED_TRACE(run.form);
        const QString listing = home.filePath(QLatin1String(run.form) + QStringLiteral(".txt"));
        const ToolRun printed = printAll(run, sample, listing);
        // 3: a certificate printed with a table error, as the options allow.
        ASSERT_TRUE(printed.exitCode == 0 || printed.exitCode == 3) << printed.err.toStdString();
        EXPECT_FALSE(printed.err.contains(QStringLiteral("zu lang"))) << printed.err.toStdString();
        const QString text = readListing(listing);
        ASSERT_FALSE(text.isEmpty());
        const QStringList small = textsBelow8Pt(text);
        EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(PrintedTextSizeTest, LongValuesAreRefusedByNameAndNothingIsDrawnBelow8Pt)
{
    const std::vector<StudentRecord> records = stressCohort();
    const QString database = home.filePath(QStringLiteral("Lang.ORK"));
    ASSERT_TRUE(WriteDatabaseFile(database, records, CountActiveRecords(records)));
    for (const FormRun& run : kEveryForm) {
        SCOPED_TRACE(run.form);
        const QString listing = home.filePath(QLatin1String(run.form) + QStringLiteral("-lang.txt"));
        const ToolRun printed = printAll(run, database, listing);
        EXPECT_TRUE(textsBelow8Pt(readListing(listing)).isEmpty());
        // Whatever was refused names the value and the room it has; quoted form texts are
        // layout faults, never a student's value.
        EXPECT_FALSE(printed.err.contains(QStringLiteral("Text „"))) << printed.err.toStdString();
        if (printed.exitCode == 3 && printed.err.contains(QStringLiteral("zu lang"))) {
            EXPECT_TRUE(printed.err.contains(QStringLiteral("Zeichen, auf dem Formular ist Platz für")))
                << printed.err.toStdString();
        }
    }
}

TEST_F(PrintedTextSizeTest, ALongPlaceOfBirthIsRefusedWithTheCharactersThatFit)
{
    std::vector<StudentRecord> records = MakeSampleCohort(BuiltInDefaults().get());
    records[36].Geburtsort.set(std::string(76, 'W'));
    const QString database = home.filePath(QStringLiteral("Ort.ORK"));
    ASSERT_TRUE(WriteDatabaseFile(database, records, CountActiveRecords(records)));
    const QString out = home.filePath(QStringLiteral("zeugnis.pdf"));
    const ToolRun printed =
        RunTool(home, {QStringLiteral("print"), QStringLiteral("--form"), QStringLiteral("fhr-bescheinigung"),
                       QStringLiteral("--pair"), QStringLiteral("1"), QStringLiteral("--index"),
                       QStringLiteral("36"), database, out});
    EXPECT_EQ(printed.exitCode, 3);
    EXPECT_FALSE(QFile::exists(out));
    static const QRegularExpression message(
        QStringLiteral("„Geburtsort“ \\(„W+ …“\\): 76 Zeichen, auf dem Formular ist Platz für ([0-9]+)"));
    const QRegularExpressionMatch match = message.match(printed.err);
    ASSERT_TRUE(match.hasMatch()) << printed.err.toStdString();
    EXPECT_GT(match.captured(1).toInt(), 20);
    EXPECT_LT(match.captured(1).toInt(), 76);
}
