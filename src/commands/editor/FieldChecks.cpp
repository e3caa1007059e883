/*
 * Checks the texts the editor keeps for points and dates and normalizes typed dates.
 * PointsProblem, DateProblem and BirthDateProblem each return a German reason, or an empty string
 * when the text is acceptable or blank. BirthDateProblem first runs DateProblem, then picks a
 * century and checks the age. FieldProblemSummary runs these checks over every shown points and
 * date field and joins each failing place and text into one status-bar line. DateFromEntry only
 * reshapes a typed or pasted date; it reports nothing.
 */
#include "commands/editor/FieldChecks.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace velmora {

namespace {

// Only blanks and dots count as "no date", so an empty mask like "  .  .  " passes. An empty text
// also returns true, because the loop never runs.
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
    // Only the place and the typed text are listed; the reason from PointsProblem is not part of
    // the summary.
    if (!PointsProblem(text).isEmpty())
        problems.append(place + QStringLiteral(" „") + text + QStringLiteral("“"));
}

// The caller passes the check already run, so the same helper serves both DateProblem and
// BirthDateProblem.
void noteDate(QStringList& problems, const QString& place, const QString& text, const QString& problem)
{
    if (!problem.isEmpty())
        problems.append(place + QStringLiteral(" „") + text + QStringLiteral("“"));
}

// Day, month and year of a date "T.M.JJ" or "T.M.JJJJ" (blanks before day or month allowed).
const QRegularExpression& dateForm()
{
    // Compiled once and shared. An optional single blank may stand before the day and before the
    // month. "1.2.2024" and " 1. 2.24" match; "01.02.024" does not, since the year must have 2 or
    // 4 digits.
    static const QRegularExpression form(
        QStringLiteral("^ ?([0-9]{1,2})\\. ?([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})$"));
    return form;
}

// Full years from `born` to `today`.
int ageOn(const QDate& born, const QDate& today)
{
    // One year less while the birthday is still ahead in the current year: born 15.06.2010, today
    // 14.06.2024 gives 14 - 1 = 13.
    int age = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --age;
    return age;
}

}  // namespace

QString PointsProblem(const QString& text)
{
    // An empty text and "--" both mean no rating and are valid.
    if (text.isEmpty() || text == QStringLiteral("--"))
        return {};
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
    // Exactly two digits: "07" and "15" pass, "16" fails on the range.
    if (twoDigits.match(text).hasMatch()) {
        if (text.toInt() <= 15)
            return {};
        return QStringLiteral("Punkte reichen von 00 bis 15.");
    }
    // A single digit gets a hint with its zero-padded form, e.g. "0" + "7" + " statt " + "7" reads
    // "07 statt 7".
    if (text.size() == 1 && text[0].isDigit())
        return QStringLiteral("Punkte werden zweistellig eingegeben: 0") + text + QStringLiteral(" statt ") +
               text + QLatin1Char('.');
    return QStringLiteral("Punkte sind 00 bis 15 oder -- (keine Bewertung).");
}

QString DateProblem(const QString& text)
{
    // Tested before the pattern, so untouched date fields raise no problem.
    if (isBlankDate(text))
        return {};
    const QRegularExpressionMatch match = dateForm().match(text);
    if (!match.hasMatch())
        return QStringLiteral("Ein Datum wird als TT.MM.JJ eingegeben.");
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const QString year = match.captured(3);
    // The regex allows only 2 or 4 year digits, so the size decides the century handling in
    // isCalendarDate.
    if (!isCalendarDate(day, month, year.toInt(), static_cast<int>(year.size())))
        return QStringLiteral("Diesen Tag gibt es im Kalender nicht.");
    return {};
}

QString DateFromEntry(const QString& entry)
{
    // Bare digits are tried first, then the dotted form. "01022024" gives 01, 02, 2024 and
    // "1.2.2024" gives 1, 2, 2024; both yield "01.02.24".
    static const QRegularExpression digitsOnly(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{2}|[0-9]{4})$"));
    const QString trimmed = entry.trimmed();
    QRegularExpressionMatch match = digitsOnly.match(trimmed);
    if (!match.hasMatch())
        match = dateForm().match(trimmed);
    if (!match.hasMatch())
        return entry;
    const auto twoDigits = [](const QString& number) { return number.rightJustified(2, QLatin1Char('0')); };
    return twoDigits(match.captured(1)) + QLatin1Char('.') + twoDigits(match.captured(2)) + QLatin1Char('.') +
           match.captured(3).right(2);
}

QString BirthDateProblem(const QString& text, const QDate& today)
{
    QString problem = DateProblem(text);
    const QRegularExpressionMatch match = dateForm().match(text);
    // A blank date passes DateProblem but does not match the form. Matching again lets it return
    // the empty problem instead of reading captures that do not exist.
    if (!problem.isEmpty() || !match.hasMatch())
        return problem;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const QString year = match.captured(3);
    int fullYear = year.toInt();
    if (year.size() == 2) {
        // Starts in the current century and steps back one century when the date would lie ahead.
        // With today 10.03.2024, "15.03.30" gives 2030 and then 1930, and "15.03.24" gives
        // 15.03.2024 and then 1924.
        fullYear += today.year() / 100 * 100;
        if (fullYear > today.year() || QDate(fullYear, month, day) > today)
            fullYear -= 100;
    }
    const QDate born(fullYear, month, day);
    // Checked again for the chosen year: DateProblem accepted a two-digit year if either century
    // fits, e.g. 29.02.00.
    if (!born.isValid())
        return QStringLiteral("Diesen Tag gibt es im Kalender nicht.");
    if (born > today)
        return QStringLiteral("Ein Geburtsdatum liegt nicht in der Zukunft.");
    const int age = ageOn(born, today);
    // Accepted ages are 10 through 99.
    if (age < 10 || age >= 100)
        return QStringLiteral("Als Geburtsdatum nicht möglich: der Schüler wäre %1 Jahre alt.").arg(age);
    return {};
}

QString FieldProblemSummary(const EditorFields& fields)
{
    QStringList problems;
    // The age check uses the system clock's date.
    noteDate(problems, QStringLiteral("Geburtsdatum"), fields.geburtsdatum,
             BirthDateProblem(fields.geburtsdatum, QDate::currentDate()));
    for (int row = 1; row <= kEditorSubjectRows; ++row) {
        // Rows are numbered from 1 in the messages but indexed from 0 in subjects.
        const SubjectRowFields& subject = fields.subjects[row - 1];
        const QString place = QStringLiteral("Zeile ") + QString::number(row);
        for (int semester = 1; semester <= 4; ++semester)
            notePoints(problems, place + QStringLiteral(" Sem.") + QString::number(semester),
                       subject.bewertung[semester - 1]);
        notePoints(problems, place + QStringLiteral(" schr."), subject.bewertungSchr);
        notePoints(problems, place + QStringLiteral(" mdl."), subject.bewertungMdl);
        notePoints(problems, place + QStringLiteral(" prkt."), subject.bewertungPrkt);
        // Both saved entries are reported under the same label "zurückgestuft".
        for (int saved = 0; saved < 2; ++saved)
            notePoints(problems, place + QStringLiteral(" zurückgestuft"), subject.savedBewertung[saved]);
    }
    notePoints(problems, QStringLiteral("schr. Dokument."), fields.bewertungDoku);
    notePoints(problems, QStringLiteral("mdl. Kolloquium"), fields.bewertungKollo);
    notePoints(problems, QStringLiteral("BLL-Bewertung"), fields.gesamtbewertung);
    noteDate(problems, QStringLiteral("Besuch vom"), fields.oberstufeVon, DateProblem(fields.oberstufeVon));
    noteDate(problems, QStringLiteral("Besuch bis"), fields.oberstufeBis, DateProblem(fields.oberstufeBis));
    if (problems.isEmpty())
        return {};
    return QStringLiteral("Übernommen, aber nicht verwertbar: ") + problems.join(QStringLiteral(", "));
}

}  // namespace velmora
