#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "exchange/DigitalesZeugnisIni.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(DigitalesZeugnisIniTest, AMissingFileMeansTheDefaults)
{
    TemporaryFolder folder;
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty());
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});
    EXPECT_EQ(read.settings.Bundesland, QStringLiteral("13"));
}

TEST(DigitalesZeugnisIniTest, WrittenValuesAndChangedSubjectCodesComeBack)
{
    TemporaryFolder folder;
    DigitalesZeugnisSettings settings;
    settings.Schulnummer = QStringLiteral("MV-75123");
    settings.Bundesland = QStringLiteral("05");
    settings.Strasse = QStringLiteral("Am Markt, Hof");  // a comma is no list
    settings.Hausnummer = QStringLiteral("3a");
    settings.Postleitzahl = QStringLiteral("18055");
    settings.Traeger = QStringLiteral("kommune");
    settings.Fachcodes = {{QStringLiteral("Astronomie"), 860}, {QStringLiteral("Französisch"), 680}};
    QString reason;
    ASSERT_TRUE(WriteDigitalesZeugnis(folder.file(kDigitalesZeugnisFile), settings, &reason))
        << reason.toStdString();
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
    EXPECT_EQ(read.settings, settings);
}

TEST(DigitalesZeugnisIniTest, AHandWrittenFileIsRead)
{
    TemporaryFolder folder;
    folder.write(kDigitalesZeugnisFile, "[Schule]\nSchulnummer=12345\nBundesland=13\n\n[Fachcodes]\n"
                                        "Astronomie=860\nFranzösisch=680\n");
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
    EXPECT_EQ(read.settings.Schulnummer, QStringLiteral("12345"));
    EXPECT_EQ(read.settings.Fachcodes, (std::map<QString, int>{{QStringLiteral("Astronomie"), 860},
                                                               {QStringLiteral("Französisch"), 680}}));
}

TEST(DigitalesZeugnisIniTest, ADamagedFileGivesAMessageAndTheDefaults)
{
    const struct {
        const char* content;
        const char* named;
    } cases[] = {
        {"[Schule]\nSchulnummer=1\nBundesland=99\n", "Bundesland \"99\""},
        {"[Schule]\nSchulnummer=1\nBundesland=3\n", "Bundesland \"3\""},
        {"[Schule]\nPostleitzahl=1805\n", "Postleitzahl \"1805\""},
        {"[Schule]\nTraeger=Stadt\n", "Traeger \"Stadt\""},
        {"[Fachcodes]\nAstronomie=abc\n", "Fachcode \"abc\""},
        {"[Fachcodes]\nAstronomie=210\n", "Fachcode 210"},
    };
    for (const auto& [content, named] : cases) {
        TemporaryFolder folder;
        folder.write(kDigitalesZeugnisFile, content);
        const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
        EXPECT_TRUE(read.message.contains(QStringLiteral("ist beschädigt"))) << content;
        EXPECT_TRUE(read.message.contains(QString::fromUtf8(named))) << read.message.toStdString();
        EXPECT_EQ(read.settings, DigitalesZeugnisSettings{}) << content;
    }
}

// A huge file is refused before it is read (quickly, without memory growing with it), and one
// with NUL bytes is no text at all.
TEST(DigitalesZeugnisIniTest, AHugeOrBinaryFileIsRefusedUnread)
{
    TemporaryFolder folder;
    const QString path = folder.file(kDigitalesZeugnisFile);
    folder.write(kDigitalesZeugnisFile, QByteArray("[Schule]\nSchulnummer=1\0\x01\x02\n", 27));
    DigitalesZeugnisRead read = ReadDigitalesZeugnis(path);
    EXPECT_TRUE(read.message.contains(QStringLiteral("enthält Nullbytes"))) << read.message.toStdString();
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});

    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(qint64{1} << 30));
    huge.close();
    QElapsedTimer timer;
    timer.start();
    read = ReadDigitalesZeugnis(path);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(read.message.contains(QStringLiteral("größer als 64 KB"))) << read.message.toStdString();
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});
}
