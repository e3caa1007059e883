/*
 * Finds stored values that do not fit their form boxes and builds the texts that refuse the
 * printout. ValuesTooLong walks every text item of every page of the documents and asks the
 * session's textFitCheck how many characters fit. It collects one line for each text that is
 * longer than that. The three message functions wrap that list: one for a single student's dialog,
 * one for a several-student dialog, and one as a one-line reason in a group print's closing list.
 */
#include "commands/print/ValueFit.h"

#include "commands/print/GroupPrintRun.h"

namespace velmora {

namespace {

// A quote shows at most the first 30 characters of the text; longer texts get " …" after the
// quote.
constexpr qsizetype kQuotedStart = 30;  // characters of a text that names no value

// "„Geburtsort“ („Ludwigslust an der …“)", or for a text that is no stored value "Text „…“".
QString nameOf(const print::TextItem& item)
{
    // simplified() runs after the cut, so the 30 counts raw characters and any line breaks inside
    // them become single spaces. Example: a 76-character place name is quoted by its first 30
    // characters plus " …".
    QString start = item.text.left(kQuotedStart).simplified();
    if (item.text.size() > kQuotedStart)
        start += QStringLiteral(" …");
    // An item with no field name is fixed form text, not a stored value, so there is no field name
    // to show.
    if (item.field.isEmpty())
        return QStringLiteral("Text „%1“").arg(start);
    return QStringLiteral("„%1“ („%2“)").arg(item.field, start);
}

}  // namespace

QStringList ValuesTooLong(const Session& session, const std::vector<print::Document>& documents)
{
    QStringList values;
    // A session without a measuring function reports nothing, so no printout is refused.
    if (!session.textFitCheck)
        return values;
    for (const print::Document& document : documents) {
        for (const print::Page& page : document.pages) {
            for (const print::TextItem* item : page.texts()) {
                // textFitCheck gives the number of characters that fit at the smallest size.
                // Example: a 76-character text with 52 fitting gives a line, while a text of 52
                // characters or fewer is skipped.
                const int fitting = session.textFitCheck(*item);
                if (fitting >= item->text.size())
                    continue;
                const QString line = QStringLiteral("%1: %2 Zeichen, auf dem Formular ist Platz für %3")
                                         .arg(nameOf(*item))
                                         .arg(item->text.size())
                                         .arg(fitting);
                // The same value printed on several pages or in several documents yields identical
                // lines; each is listed once.
                if (!values.contains(line))
                    values << line;
            }
        }
    }
    return values;
}

QString ValuesTooLongMessage(const StudentRecord& record, const QStringList& values)
{
    return ValuesTooLongMessage(QStringLiteral("Für %1 wird").arg(GroupPrintName(record)), values);
}

QString ValuesTooLongMessage(const QString& whatIsNotPrinted, const QStringList& values)
{
    return QStringLiteral("%1 nicht gedruckt: diese Angaben passen auch in der kleinsten "
                          "Schrift (8 Punkt) nicht auf das Formular:\r\r")
               .arg(whatIsNotPrinted) +
           values.join(QLatin1Char('\r')) +
           QStringLiteral("\r\rKürzen Sie die Angaben bitte vor einem Ausdruck!");
}

// The values are joined with "; " instead of '\r', so the reason stays on one line.
QString ValuesTooLongReason(const QStringList& values)
{
    return QStringLiteral("zu lang für das Formular: ") + values.join(QStringLiteral("; "));
}

}  // namespace velmora
