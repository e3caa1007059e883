#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "print/render/PdfExport.h"
#include "storage/FileIo.h"

using namespace velmora;
using namespace velmora::print;

#ifdef Q_OS_UNIX
// Read back with poppler's pdfinfo and pdftotext, which are Linux programs.

// The properties as a PDF reader shows them: the author goes into the file after Qt's writer
// has laid it out, so the file must still read cleanly, every page included.
TEST(PdfExportPosixTest, TheFileSaysWhatItHoldsAndWhoMadeIt)
{
    Document document;
    document.info = {QStringLiteral("Abitur-Zeugnis"), QStringLiteral("Sophie Weiß"), QStringLiteral("12a"),
                     QStringLiteral("Gymnasium „Am Dom“ Schwerin")};
    for (int n = 0; n < 3; ++n)
        document.pages.emplace_back().text({20.0, 20.0, 100.0, 10.0}, QStringLiteral("Seite %1").arg(n + 1),
                                           {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zeugnis.pdf"));
    ASSERT_TRUE(WritePdf({document}, path));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString shown = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(QString::fromUtf8(info.readAllStandardError()), QString());
    EXPECT_TRUE(shown.contains(QStringLiteral("Title:           Abitur-Zeugnis – Sophie Weiß\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Author:          Gymnasium „Am Dom“ Schwerin\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Creator:         Velmora "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("CreationDate:"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Pages:           3\n"))) << shown.toStdString();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Seite 3")));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardError()), QString());
}
#endif

namespace {

// The characters a PDF's ToUnicode tables give its glyphs: the last hexadecimal string of each
// "<first> <last> <character>" and "<glyph> <character>" line, and every string of a bfrange
// array "[<character> ...]".
QStringList glyphCharacters(const QByteArray& pdf)
{
    static const QRegularExpression kTable(QStringLiteral("begin(bfrange|bfchar)\\n(.*?)end\\1"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kArray(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression kLastString(QStringLiteral("<(\\w+)>\\s*$"));
    static const QRegularExpression kString(QStringLiteral("<(\\w+)>"));
    QStringList characters;
    const QString text = QString::fromLatin1(pdf);
    for (const QRegularExpressionMatch& table : kTable.globalMatch(text)) {
        for (const QString& line : table.captured(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch array = kArray.match(line);
            if (array.hasMatch()) {
                for (const QRegularExpressionMatch& string : kString.globalMatch(array.captured(1)))
                    characters << string.captured(1);
            } else if (const QRegularExpressionMatch last = kLastString.match(line); last.hasMatch()) {
                characters << last.captured(1);
            }
        }
    }
    return characters;
}

}  // namespace

// A space on the page is a space in the text layer: what a reader copies or reads aloud. Qt's
// writer would name the tab for the space glyph of a font without a tab of its own.
TEST(PdfExportTest, SpacesAreSpacesInTheTextLayer)
{
    Document document;
    Page& page = document.pages.emplace_back();
    double y = 20.0;
    for (const FontRole role : {FontRole::Sans, FontRole::Serif, FontRole::Mono}) {
        for (const bool bold : {false, true}) {
            page.text({20.0, y, 170.0, 8.0}, QStringLiteral("Name, Vorname und Geburtsort"),
                      {role, 10.0, bold});
            y += 10.0;
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Seite.pdf"));
    ASSERT_TRUE(WritePdf({document}, path));

    const std::optional<QByteArray> pdf = ReadWholeFile(path);
    ASSERT_TRUE(pdf);
    const QStringList characters = glyphCharacters(*pdf);
    EXPECT_TRUE(characters.contains(QStringLiteral("0020"))) << characters.join(' ').toStdString();
    EXPECT_FALSE(characters.contains(QStringLiteral("0009"))) << characters.join(' ').toStdString();

#ifdef Q_OS_UNIX  // the reader of PDF text is a Debian package
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(read.count(QStringLiteral("Name, Vorname und Geburtsort")), 6) << read.toStdString();
    EXPECT_FALSE(read.contains(QLatin1Char('\t')));
#endif
}
