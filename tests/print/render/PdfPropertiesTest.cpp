/*
 * Checks that PdfPropertiesOf derives a PDF title and author from a list of documents. The
 * expected title joins the documents' kinds and then names the single student, or for several
 * students the group's classes and the student count. The author is expected to be the first
 * document's school.
 */
#include <gtest/gtest.h>

#include "print/render/PdfExport.h"

using namespace velmora::print;

namespace {

// The title "Vorschau" is set alongside the info, so the expected titles show it is replaced by
// the kind and student whenever info is filled.
Document about(const QString& kind, const QString& student, const QString& klasse)
{
    Document document;
    document.title = QStringLiteral("Vorschau");
    document.info = {kind, student, klasse, QStringLiteral("Gymnasium am Dom")};
    return document;
}

}  // namespace

TEST(PdfPropertiesTest, TheTitleNamesTheDocumentAndTheStudentOrTheGroup)
{
    const Document sophie = about(QStringLiteral("Abitur-Zeugnis"), QStringLiteral("Sophie Weiß"), "12a");
    const Document paul = about(QStringLiteral("Leistungsstand"), QStringLiteral("Paul Köhler"), "12a");
    const Document lea = about(QStringLiteral("Leistungsstand"), QStringLiteral("Lea Schäfer"), "12a");
    const Document tim = about(QStringLiteral("Leistungsstand"), QStringLiteral("Tim Schulze"), "12b");
    const Document sheet = about(QStringLiteral("Fehler-Ausdruck"), QStringLiteral("Paul Köhler"), "12a");
    // A document whose kind equals its title and which has no student: the expected title is that
    // kind alone, with no dash part.
    Document info;
    info.title = QStringLiteral("Info-Seite zu Druck(er)");
    info.info.kind = info.title;
    // No info at all, so the expected title falls back to the document's own title.
    Document untitled;
    untitled.title = QStringLiteral("Vorschau");

    const struct {
        std::vector<Document> documents;
        QString title;
    } cases[] = {
        {{sophie, sophie, sophie, sophie}, QStringLiteral("Abitur-Zeugnis – Sophie Weiß")},
        {{paul, lea}, QStringLiteral("Leistungsstand – Gruppe 12a, 2 Schüler")},
        {{paul, lea, tim}, QStringLiteral("Leistungsstand – Gruppe 12a, 12b, 3 Schüler")},
        {{paul, sheet}, QStringLiteral("Leistungsstand, Fehler-Ausdruck – Paul Köhler")},
        {{info}, QStringLiteral("Info-Seite zu Druck(er)")},
        {{untitled}, QStringLiteral("Vorschau")},
        {{}, QString()},
    };
    // Four copies of Sophie yield her name once, so repeated documents count once. The same
    // student under two kinds joins the kinds with a comma. An empty list yields a null title.
    for (const auto& c : cases) {
        const PdfProperties properties = PdfPropertiesOf(c.documents);
        EXPECT_EQ(properties.title, c.title);
        // The author comes from the first document only, and is empty when the list is empty or
        // that school is empty.
        EXPECT_EQ(properties.author, c.documents.empty() || c.documents.front().info.school.isEmpty()
                                         ? QString()
                                         : QStringLiteral("Gymnasium am Dom"));
    }
}
