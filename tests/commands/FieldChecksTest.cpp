/*
 * Exercises the editor's field checks as pure functions. Each check returns an empty QString when
 * the text is acceptable and otherwise a fixed German message, so every expectation compares whole
 * strings. PointsProblem, DateProblem, DateFromEntry and BirthDateProblem are tried on single
 * texts. FieldProblemSummary is tried on a whole EditorFields, where it joins the problems of
 * several fields into one sentence naming each place. BirthDateProblem takes the reference day as
 * a parameter, so its results never depend on the clock.
 */
#include <gtest/gtest.h>
#include <utility>

#include "commands/editor/FieldChecks.h"
#include "support/QtPrinters.h"

using namespace velmora;

namespace {

TEST(FieldChecksTest, PointsAreTwoDigitsUpTo15OrNone)
{
    // Empty text and "--" count as valid, alongside two-digit values from 00 to 15.
    for (const char* valid : {"", "--", "00", "07", "15"})
        EXPECT_TRUE(PointsProblem(QString::fromLatin1(valid)).isEmpty()) << valid;
    // A single digit gets its own message giving the two-digit form, separate from the range
    // message that "16" gets.
    EXPECT_EQ(PointsProblem(QStringLiteral("7")),
              QStringLiteral("Punkte werden zweistellig eingegeben: 07 statt 7."));
    EXPECT_EQ(PointsProblem(QStringLiteral("16")), QStringLiteral("Punkte reichen von 00 bis 15."));
    // Anything else that is neither two digits nor "--", including a leading space or a lone dash,
    // gets the general message.
    for (const char* invalid : {"-", "1-", "x", " 7", "e"})
        EXPECT_EQ(PointsProblem(QString::fromLatin1(invalid)),
                  QStringLiteral("Punkte sind 00 bis 15 oder -- (keine Bewertung)."))
            << invalid;
}

TEST(FieldChecksTest, DatesAreCalendarDays)
{
    // Blank fields, a mask of bare separators, two- and four-digit years and space-padded day or
    // month are all accepted. "29.02.00" passes, so the year 00 is read as a leap year.
    for (const char* valid : {"", "  .  .  ", "24.12.05", "29.02.00", "29.02.04", "01.08.2005", " 1. 8.05"})
        EXPECT_TRUE(DateProblem(QString::fromLatin1(valid)).isEmpty()) << valid;
    // Well-formed dates that name no real day, such as 31 February or month 13, get the calendar
    // message, not the format one.
    for (const char* noDay : {"31.02.05", "29.02.03", "00.05.06", "12.13.05", "31.04.2006"})
        EXPECT_EQ(DateProblem(QString::fromLatin1(noDay)),
                  QStringLiteral("Diesen Tag gibt es im Kalender nicht."))
            << noDay;
    // A missing year, a missing separator, a word or a blank month gets the format message.
    for (const char* noDate : {"12.05.", "1205.06", "Mai 2005", "12.  .05"})
        EXPECT_EQ(DateProblem(QString::fromLatin1(noDate)),
                  QStringLiteral("Ein Datum wird als TT.MM.JJ eingegeben."))
            << noDate;
}

TEST(FieldChecksTest, TypedOrPastedDatesTakeTheStoredForm)
{
    // Each pair is a typed entry and the form it is stored in. Eight digits, six digits and
    // four-digit years become the two-digit-year dotted form. Seven digits, words and empty text
    // come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"05092007", "05.09.07"}, {"050907", "05.09.07"},     {"05.09.2007", "05.09.07"},
        {"5.9.2007", "05.09.07"}, {" 05092007 ", "05.09.07"}, {"05.09.07", "05.09.07"},
        {"5092007", "5092007"},   {"Mai 2005", "Mai 2005"},   {"", ""},
    };
    for (const auto& [entry, stored] : cases)
        EXPECT_EQ(DateFromEntry(QString::fromLatin1(entry)), QString::fromLatin1(stored)) << entry;
}

TEST(FieldChecksTest, BirthDatesArePossibleBirthDays)
{
    // Ages below are reckoned against this fixed day.
    const QDate today(2026, 12, 14);
    // "14.12.16" is exactly ten on the reference day and is accepted. "15.12.27" also passes, so
    // its year cannot be read as the future 2027.
    for (const char* possible : {"", "05.09.07", "14.12.16", "15.12.27", "05.09.1990"})
        EXPECT_TRUE(BirthDateProblem(QString::fromLatin1(possible), today).isEmpty()) << possible;
    // Ages count whole completed years: "15.12.16" is one day short of ten, so the message says 9.
    // The upper bound rejects 100.
    const std::pair<const char*, const char*> impossible[] = {
        // The silent result of typing "05092007" into the mask of old.
        {"05.09.20", "Als Geburtsdatum nicht möglich: der Schüler wäre 6 Jahre alt."},
        {"15.12.16", "Als Geburtsdatum nicht möglich: der Schüler wäre 9 Jahre alt."},
        {"14.12.26", "Als Geburtsdatum nicht möglich: der Schüler wäre 0 Jahre alt."},
        {"14.12.1926", "Als Geburtsdatum nicht möglich: der Schüler wäre 100 Jahre alt."},
        {"01.01.2030", "Ein Geburtsdatum liegt nicht in der Zukunft."},
        {"31.02.05", "Diesen Tag gibt es im Kalender nicht."},
        {"1205.06", "Ein Datum wird als TT.MM.JJ eingegeben."},
    };
    // Impossible calendar days and bad formats give the same messages as DateProblem does.
    for (const auto& [date, problem] : impossible)
        EXPECT_EQ(BirthDateProblem(QString::fromLatin1(date), today), QString::fromUtf8(problem)) << date;
}

TEST(FieldChecksTest, SummaryNamesEveryPlace)
{
    // A default EditorFields has no problems, so the summary is empty.
    EditorFields fields;
    EXPECT_TRUE(FieldProblemSummary(fields).isEmpty());
    fields.geburtsdatum = QStringLiteral("31.02.05");
    // subjects[2] and bewertung[1] appear as "Zeile 3 Sem.2", so the summary shows both indices
    // one-based.
    fields.subjects[2].bewertung[1] = QStringLiteral("7");
    fields.gesamtbewertung = QStringLiteral("20");
    // The summary lists the places in this order, each followed by its quoted value.
    EXPECT_EQ(FieldProblemSummary(fields),
              QStringLiteral("Übernommen, aber nicht verwertbar: Geburtsdatum „31.02.05“, Zeile 3 Sem.2 „7“, "
                             "BLL-Bewertung „20“"));
}

}  // namespace
