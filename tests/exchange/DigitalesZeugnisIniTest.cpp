/*
 * Checks reading and writing of the Digitales Zeugnis settings file. The file holds name=value
 * lines in a [Schule] section and subject codes in a [Fachcodes] section. A missing file yields
 * the defaults without a message, and written settings read back equal. A bad line is named by its
 * line number and skipped while the rest still counts. UTF-8, UTF-8 with BOM and Windows-1252 are
 * all recognised. Damaged, NUL-containing and oversized files give the defaults with distinct
 * messages, and each test works in its own TemporaryFolder.
 */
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
    // A missing file is no error: the message stays empty.
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty());
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});
    // The default Bundesland is "13".
    EXPECT_EQ(read.settings.Bundesland, QStringLiteral("13"));
}

TEST(DigitalesZeugnisIniTest, WrittenValuesAndChangedSubjectCodesComeBack)
{
    TemporaryFolder folder;
    DigitalesZeugnisSettings settings;
    settings.Schulnummer = QStringLiteral("MV-75123");
    settings.Bundesland = QStringLiteral("05");
    // The comma must come back as part of the value, not split it into a list.
    settings.Strasse = QStringLiteral("Am Markt, Hof");  // a comma is no list
    settings.Hausnummer = QStringLiteral("3a");
    settings.Postleitzahl = QStringLiteral("18055");
    settings.Traeger = QStringLiteral("kommune");
    settings.Kreis = QStringLiteral("13003");
    settings.Schulform = QStringLiteral("abendgymnasium");
    // Subject codes map a subject name to its number.
    settings.Fachcodes = {{QStringLiteral("Astronomie"), 860}, {QStringLiteral("Französisch"), 680}};
    QString reason;
    // ASSERT so the read below never runs on a file that was not written; reason then explains the
    // failure.
    ASSERT_TRUE(WriteDigitalesZeugnis(folder.file(kDigitalesZeugnisFile), settings, &reason))
        << reason.toStdString();
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
    // Comparing the whole settings covers every field set above, the umlaut key included.
    EXPECT_EQ(read.settings, settings);
}

TEST(DigitalesZeugnisIniTest, AHandWrittenFileIsRead)
{
    TemporaryFolder folder;
    // A blank line between sections is accepted.
    folder.write(kDigitalesZeugnisFile, "[Schule]\nSchulnummer=12345\nBundesland=13\n\n[Fachcodes]\n"
                                        "Astronomie=860\nFranzösisch=680\n");
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
    EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
    EXPECT_EQ(read.settings.Schulnummer, QStringLiteral("12345"));
    EXPECT_EQ(read.settings.Fachcodes, (std::map<QString, int>{{QStringLiteral("Astronomie"), 860},
                                                               {QStringLiteral("Französisch"), 680}}));
}

// A value the certificate cannot use costs its own line only: the line is named, the rest of
// the file still counts (the school number above all).
TEST(DigitalesZeugnisIniTest, ABadLineIsNamedAndSkippedAndTheRestKept)
{
    const struct {
        const char* badLine;
        const char* named;
    } cases[] = {
        {"Bundesland=99", "Zeile 3: Bundesland \"99\""},
        {"Bundesland=3", "Zeile 3: Bundesland \"3\""},
        {"Postleitzahl=1805", "Zeile 3: Postleitzahl \"1805\""},
        {"Traeger=Stadt", "Zeile 3: Traeger \"Stadt\""},
        {"Kreis=1300", "Zeile 3: Kreis \"1300\""},
        {"Schulform=realschule", "Zeile 3: Schulform \"realschule\""},
        {"Schulleiter=Frau Meier", "Zeile 3: den Wert „Schulleiter“ gibt es nicht"},
        {"nur Text", "Zeile 3: „nur Text“ ist keine Zeile der Form Name=Wert"},
        {"[Fachcodes]\nAstronomie=abc", "Zeile 4: Fachcode \"abc\" für \"Astronomie\" ist keine Zahl"},
        {"[Fachcodes]\nAstronomie=210", "Zeile 4: Fachcode 210 für \"Astronomie\""},
    };
    for (const auto& [badLine, named] : cases) {
        TemporaryFolder folder;
        folder.write(kDigitalesZeugnisFile,
                     QByteArray("[Schule]\nSchulnummer=75123\n") + badLine + "\n[Schule]\nHausnummer=3a\n");
        const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
        EXPECT_TRUE(read.message.contains(QString::fromUtf8(named))) << read.message.toStdString();
        // A single bad line is reported by itself, never as a damaged file.
        EXPECT_FALSE(read.message.contains(QStringLiteral("beschädigt"))) << badLine;
        EXPECT_EQ(read.settings.Schulnummer, QStringLiteral("75123")) << badLine;
        EXPECT_EQ(read.settings.Hausnummer, QStringLiteral("3a")) << badLine;
        // The rejected values keep their defaults: Bundesland "13", Schulform "gymnasium", and no
        // subject codes, since a rejected code is not stored.
        EXPECT_EQ(read.settings.Bundesland, QStringLiteral("13")) << badLine;
        EXPECT_EQ(read.settings.Schulform, QStringLiteral("gymnasium")) << badLine;
        EXPECT_TRUE(read.settings.Fachcodes.empty()) << badLine;
    }
}

// The settings page writes UTF-8; a file edited elsewhere may carry a byte-order mark or be saved
// in Windows-1252. Each is read with its umlauts.
TEST(DigitalesZeugnisIniTest, TheEncodingIsRecognised)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", QByteArray("[Schule]\nStrasse=Große Straße\n[Fachcodes]\nFranzösisch=680\n")},
        {"UTF-8 with BOM",
         QByteArray("\xEF\xBB\xBF[Schule]\nStrasse=Große Straße\n[Fachcodes]\nFranzösisch=680\n")},
        {"Windows-1252", QByteArray("[Schule]\r\nStrasse=Gro\xDF"
                                    "e Stra\xDF"
                                    "e\r\n[Fachcodes]\r\nFranz\xF6sisch=680\r\n")},
    };
    for (const auto& [what, bytes] : cases) {
        TemporaryFolder folder;
        folder.write(kDigitalesZeugnisFile, bytes);
        const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
        // An empty message means the encoding was taken without complaint.
        EXPECT_TRUE(read.message.isEmpty()) << what << ": " << read.message.toStdString();
        EXPECT_EQ(read.settings.Strasse, QStringLiteral("Große Straße")) << what;
        EXPECT_EQ(read.settings.Fachcodes, (std::map<QString, int>{{QStringLiteral("Französisch"), 680}}))
            << what;
    }
}

TEST(DigitalesZeugnisIniTest, ADamagedFileIsReportedAsSuchAndGivesTheDefaults)
{
    QByteArray noise;
    // (i * 73 + 11) % 251 + 1 lies in 1..251, so the noise contains no NUL byte.
    for (int i = 0; i < 512; ++i)
        noise += static_cast<char>((i * 73 + 11) % 251 + 1);
    // The explicit length 25 keeps the three trailing NULs that the char* constructor would drop.
    // This input still counts as damaged, not as NUL-containing.
    for (const QByteArray& bytes : {noise, QByteArray("[Schule]\nSchulnummer=1\0\0\0", 25)}) {
        TemporaryFolder folder;
        folder.write(kDigitalesZeugnisFile, bytes);
        const DigitalesZeugnisRead read = ReadDigitalesZeugnis(folder.file(kDigitalesZeugnisFile));
        EXPECT_TRUE(read.message.contains(QStringLiteral("ist beschädigt"))) << read.message.toStdString();
        EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});
    }
}

// A huge file is refused before it is read (quickly, without memory growing with it), and one
// with NUL bytes is no text at all.
TEST(DigitalesZeugnisIniTest, AHugeOrBinaryFileIsRefusedUnread)
{
    TemporaryFolder folder;
    const QString path = folder.file(kDigitalesZeugnisFile);
    // The length 27 is one more than the 26 written characters, so the literal's terminating NUL
    // is included as well.
    folder.write(kDigitalesZeugnisFile, QByteArray("[Schule]\nSchulnummer=1\0\x01\x02\n", 27));
    DigitalesZeugnisRead read = ReadDigitalesZeugnis(path);
    EXPECT_TRUE(read.message.contains(QStringLiteral("enthält Nullbytes"))) << read.message.toStdString();
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});

    QFile huge(path);
    // Resizing to 1 GiB (1 << 30) makes a file far beyond the 64 KB limit without writing its
    // bytes.
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(qint64{1} << 30));
    huge.close();
    QElapsedTimer timer;
    timer.start();
    read = ReadDigitalesZeugnis(path);
    // Under a second for a 1 GiB file means the size is checked before any content is read.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(read.message.contains(QStringLiteral("größer als 64 KB"))) << read.message.toStdString();
    EXPECT_EQ(read.settings, DigitalesZeugnisSettings{});
}
