/*
 * Builds the title and author of an exported PDF from its documents. PdfPropertiesCollector::add
 * is called once per document and collects distinct kinds, schools and classes and a set of
 * student keys. properties() then puts the result together, and PdfPropertiesOf runs both steps
 * over a vector. The author is the first school found.
 */
#include <QStringList>

#include "print/render/PdfExport.h"

namespace velmora::print {

namespace {

const QString kDash = QStringLiteral(" – ");

void addDistinct(QStringList& values, const QString& value)
{
    if (!value.isEmpty() && !values.contains(value))
        values << value;
}

QString groupName(const QStringList& classes)
{
    constexpr int kNamedClasses = 3;
    if (classes.isEmpty())
        return QStringLiteral("Gruppe");
    if (classes.size() <= kNamedClasses)
        return QStringLiteral("Gruppe ") + classes.join(QStringLiteral(", "));
    // More than three classes, for example five, gives "Gruppe aus 5 Klassen" instead of listing
    // them.
    return QStringLiteral("Gruppe aus %1 Klassen").arg(classes.size());
}

}  // namespace

void PdfPropertiesCollector::add(const Document& document)
{
    const DocumentInfo& info = document.info;
    // The counter goes up for every added document, so only the first document's title is kept, as
    // the fallback when no document names a kind.
    if (documents_++ == 0)
        firstTitle_ = document.title;
    addDistinct(kinds_, info.kind);
    addDistinct(schools_, info.school);
    addDistinct(classes_, info.klasse);
    if (!info.student.isEmpty()) {
        if (firstStudent_.isEmpty())
            firstStudent_ = info.student;
        // The key joins name and class with a newline, so the same name in two classes gives two
        // distinct keys.
        students_.insert(info.student + QLatin1Char('\n') + info.klasse);
    }
}

PdfProperties PdfPropertiesCollector::properties() const
{
    PdfProperties properties;
    if (!schools_.isEmpty())
        properties.author = schools_.front();

    QString what = kinds_.join(QStringLiteral(", "));
    if (what.isEmpty())
        what = firstTitle_;
    const auto students = static_cast<int>(students_.size());
    // Example: kind "Zeugnis" with two students in 10a and 10b gives "Zeugnis – Gruppe 10a, 10b, 2
    // Schüler".
    if (students == 1)
        properties.title = what + kDash + firstStudent_;
    else if (students > 1)
        properties.title = what + kDash + groupName(classes_) + QStringLiteral(", %1 Schüler").arg(students);
    else
        properties.title = what;
    return properties;
}

PdfProperties PdfPropertiesOf(const std::vector<Document>& documents)
{
    PdfPropertiesCollector collector;
    for (const Document& document : documents)
        collector.add(document);
    return collector.properties();
}

}  // namespace velmora::print
