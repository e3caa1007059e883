#include <QSet>
#include <QStringList>

#include "print/render/PdfExport.h"

namespace velmora::print {

namespace {

const QString kDash = QStringLiteral(" – ");

// Each distinct non-empty value of `field` in the order of the documents.
QStringList distinct(const std::vector<Document>& documents, QString DocumentInfo::*field)
{
    QStringList values;
    for (const Document& document : documents) {
        const QString& value = document.info.*field;
        if (!value.isEmpty() && !values.contains(value))
            values << value;
    }
    return values;
}

int studentCount(const std::vector<Document>& documents)
{
    QSet<QString> students;
    for (const Document& document : documents) {
        if (!document.info.student.isEmpty())
            students.insert(document.info.student + QLatin1Char('\n') + document.info.klasse);
    }
    return static_cast<int>(students.size());
}

QString groupName(const QStringList& classes)
{
    constexpr int kNamedClasses = 3;
    if (classes.isEmpty())
        return QStringLiteral("Gruppe");
    if (classes.size() <= kNamedClasses)
        return QStringLiteral("Gruppe ") + classes.join(QStringLiteral(", "));
    return QStringLiteral("Gruppe aus %1 Klassen").arg(classes.size());
}

}  // namespace

PdfProperties PdfPropertiesOf(const std::vector<Document>& documents)
{
    PdfProperties properties;
    const QStringList schools = distinct(documents, &DocumentInfo::school);
    if (!schools.isEmpty())
        properties.author = schools.front();

    QString what = distinct(documents, &DocumentInfo::kind).join(QStringLiteral(", "));
    if (what.isEmpty() && !documents.empty())
        what = documents.front().title;
    const int students = studentCount(documents);
    if (students == 1)
        properties.title = what + kDash + distinct(documents, &DocumentInfo::student).front();
    else if (students > 1)
        properties.title = what + kDash + groupName(distinct(documents, &DocumentInfo::klasse)) +
                           QStringLiteral(", %1 Schüler").arg(students);
    else
        properties.title = what;
    return properties;
}

}  // namespace velmora::print
