#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "ToolRun.h"

// Every printout and certificate of chosen students of the sample cohort as page listings
// (each item with its box in millimetres, font and text), pinned to tests/golden/pages/. A
// layout change shows up in review as a readable diff of these files. After an intended
// change, write them anew with scripts/make-golden-pages.sh and look at the diff.
//
// A new printout is one more line in kGoldenPages.

using namespace velmora::testing;

namespace {

struct GoldenPage {
    const char* file;  // tests/golden/pages/FILE.txt
    QStringList options;
};

// Sample students: 3 Sophie Weiß (Abitur with BLL), 4 Paul Köhler (not admitted: failing
// tests), 7 Emma Krämer (late-beginning Spanish), 36 Leonie Schwarz (left after year 11: the
// leaving certificate and the Fachhochschulreife), 37 Tom Neumann (left after semester 3).
const GoldenPage kGoldenPages[] = {
    {"leistungsstand-3", {"--form", "leistungsstand", "--index", "3"}},
    {"pruefungsfaecher-3", {"--form", "pruefungsfaecher", "--index", "3"}},
    {"ueberpruefung-3", {"--form", "ueberpruefung", "--index", "3"}},
    {"anmeldung-3", {"--form", "anmeldung", "--index", "3"}},
    {"zulassung-4", {"--form", "zulassung", "--index", "4"}},
    {"zulassung-muendlich-3", {"--form", "zulassung-muendlich", "--index", "3"}},
    {"abiturergebnis-3", {"--form", "abiturergebnis", "--index", "3"}},
    {"vorschlag-7", {"--form", "vorschlag", "--index", "7"}},
    {"fehlerblatt-4", {"--form", "fehlerblatt", "--index", "4"}},
    {"abiturzeugnis-3", {"--form", "abiturzeugnis", "--index", "3"}},
    {"abiturzeugnis-7", {"--form", "abiturzeugnis", "--index", "7"}},
    {"abiturzeugnis-a3-3", {"--form", "abiturzeugnis-a3", "--index", "3"}},
    {"abgangszeugnis-36", {"--form", "abgangszeugnis", "--index", "36"}},
    {"fhr-intern-37", {"--form", "fhr-intern", "--pair", "best", "--index", "37"}},
    {"fhr-bescheinigung-36", {"--form", "fhr-bescheinigung", "--pair", "1", "--index", "36"}},
    {"info", {"--form", "info"}},
    {"planung", {"--form", "planung", "--all"}},
};

// Printouts that carry the day they were printed show it as "TT.MM.JJJJ" in the golden files.
QString withoutToday(QString listing)
{
    return listing.replace(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                           QStringLiteral("TT.MM.JJJJ"));
}

QString goldenPath(const char* file)
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/pages/%1.txt").arg(QLatin1String(file));
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first differing line of two listings, for a failure message a reviewer can read.
QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString a = i < want.size() ? want[i] : QStringLiteral("(end)");
        const QString b = i < got.size() ? got[i] : QStringLiteral("(end)");
        if (a != b)
            return QStringLiteral("line %1\n  golden: %2\n  now:    %3").arg(i + 1).arg(a, b);
    }
    return {};
}

// The certificates need the school's names, place and certificate date.
class GoldenPagesTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        ASSERT_TRUE(WriteSchoolValues(home));
    }
};

}  // namespace

TEST_F(GoldenPagesTest, EveryPrintoutAndCertificateKeepsItsLayout)
{
    const bool writing = qEnvironmentVariableIsSet("VELMORA_WRITE_GOLDEN_PAGES");
    for (const GoldenPage& golden : kGoldenPages) {
        SCOPED_TRACE(golden.file);
        const QString listing = home.filePath(QLatin1String(golden.file) + QStringLiteral(".txt"));
        const ToolRun run = RunTool(home, QStringList{QStringLiteral("print")} + golden.options +
                                              QStringList{QStringLiteral("--yes"), sample, listing});
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.err.toStdString();
        const QString actual = withoutToday(readText(listing));
        ASSERT_FALSE(actual.isEmpty());
        if (writing) {
            QFile file(goldenPath(golden.file));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(actual.toUtf8());
            continue;
        }
        const QString expected = readText(goldenPath(golden.file));
        EXPECT_TRUE(expected == actual) << "tests/golden/pages/" << golden.file << ".txt differs at "
                                        << firstDifference(expected, actual).toStdString();
    }
}
