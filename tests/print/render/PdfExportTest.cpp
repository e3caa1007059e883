#include <gtest/gtest.h>

#include <QProcess>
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
