/*
 * Checks the points and date texts of the editor and collects every problem into one status line.
 * PointsProblem and DateProblem return a reason, or an empty string when the text is acceptable.
 * The unnamed-namespace helpers append a labelled entry whenever a reason is non-empty.
 * FieldProblemSummary walks the fields in a fixed order: the date of birth, then each subject
 * row's semester, exam and demoted points, then the BLL points and the attendance dates.
 */
#include "commands/FieldChecks.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace velmora {

namespace {

// Text made only of spaces and dots, as in an unfilled date mask, counts as no date entered and is
// accepted.
bool isBlankDate(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// A two-digit year is a date of the 1900s or the 2000s: 29.02.00 is one, 29.02.01 is not.
bool isCalendarDate(int day, int month, int year, int yearDigits)
{
    if (yearDigits == 4)
        return QDate::isValid(year, month, day);
    return QDate::isValid(1900 + year, month, day) || QDate::isValid(2000 + year, month, day);
}

void notePoints(QStringList& problems, const QString& place, const QString& text)
{
    // The entry quotes the text in German quotation marks after its place, for example Zeile 3
    // schr. „7“.
    if (!PointsProblem(text).isEmpty())
        problems.append(place + QStringLiteral(" „") + text + QStringLiteral("“"));
}

void noteDate(QStringList& problems, const QString& place, const QString& text)
{
    if (!DateProblem(text).isEmpty())
        problems.append(place + QStringLiteral(" „") + text + QStringLiteral("“"));
}

}  // namespace

QString PointsProblem(const QString& text)
{
    // Both the empty text and "--" mean no grade and pass.
    if (text.isEmpty() || text == QStringLiteral("--"))
        return {};
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
    if (twoDigits.match(text).hasMatch()) {
        // Two digits pass up to 15: "07" passes, "16" gets the range message.
        if (text.toInt() <= 15)
            return {};
        return QStringLiteral("Punkte reichen von 00 bis 15.");
    }
    // A lone digit gets the padding hint, so "7" yields "... 0" + "7 statt 7.".
    if (text.size() == 1 && text[0].isDigit())
        return QStringLiteral("Punkte werden zweistellig eingegeben: 0") + text + QStringLiteral(" statt ") +
               text + QLatin1Char('.');
    // Anything else, such as "1a" or "100", gets the general message.
    return QStringLiteral("Punkte sind 00 bis 15 oder -- (keine Bewertung).");
}

QString DateProblem(const QString& text)
{
    if (isBlankDate(text))
        return {};
    // An optional space may precede the day and the month, each of which has one or two digits,
    // and the year needs two or four digits. " 1. 2.03" matches, while "1.2.3" does not.
    static const QRegularExpression form(
        QStringLiteral("^ ?([0-9]{1,2})\\. ?([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QStringLiteral("Ein Datum wird als TT.MM.JJ eingegeben.");
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const QString year = match.captured(3);
    // The length of the year text selects the century rule, so "31.04.21" fails in both centuries.
    if (!isCalendarDate(day, month, year.toInt(), static_cast<int>(year.size())))
        return QStringLiteral("Diesen Tag gibt es im Kalender nicht.");
    return {};
}

QString FieldProblemSummary(const EditorFields& fields)
{
    QStringList problems;
    noteDate(problems, QStringLiteral("Geburtsdatum"), fields.geburtsdatum);
    // Rows and semesters are labelled from 1, while the arrays are indexed from 0.
    for (int row = 1; row <= kEditorSubjectRows; ++row) {
        const SubjectRowFields& subject = fields.subjects[row - 1];
        const QString place = QStringLiteral("Zeile ") + QString::number(row);
        for (int semester = 1; semester <= 4; ++semester)
            notePoints(problems, place + QStringLiteral(" Sem.") + QString::number(semester),
                       subject.bewertung[semester - 1]);
        notePoints(problems, place + QStringLiteral(" schr."), subject.bewertungSchr);
        notePoints(problems, place + QStringLiteral(" mdl."), subject.bewertungMdl);
        notePoints(problems, place + QStringLiteral(" prkt."), subject.bewertungPrkt);
        // Both demoted values share one label, so two bad values give two entries with the same
        // place.
        for (int saved = 0; saved < 2; ++saved)
            notePoints(problems, place + QStringLiteral(" zurückgestuft"), subject.savedBewertung[saved]);
    }
    notePoints(problems, QStringLiteral("schr. Dokument."), fields.bewertungDoku);
    notePoints(problems, QStringLiteral("mdl. Kolloquium"), fields.bewertungKollo);
    notePoints(problems, QStringLiteral("BLL-Bewertung"), fields.gesamtbewertung);
    noteDate(problems, QStringLiteral("Besuch vom"), fields.oberstufeVon);
    noteDate(problems, QStringLiteral("Besuch bis"), fields.oberstufeBis);
    if (problems.isEmpty())
        return {};
    // All entries follow the fixed prefix, separated by commas.
    return QStringLiteral("Übernommen, aber nicht verwertbar: ") + problems.join(QStringLiteral(", "));
}

}  // namespace velmora
