/*
 * Story functions that each turn an already graded and credited sample record into one particular
 * case. They use the SampleFill setters together with grading, rating and crediting helpers. The
 * local helpers do the common steps: clearRow blanks one subject row, replaceSubject swaps in and
 * regrades a subject, dropExam removes an examination, receipt sets the two certificate codes, and
 * recredit reruns CreditForAbitur. Within each story, changes to subjects, points and exams come
 * before RateExams and recredit, so these run on the changed data. Remarks and notes are written
 * last. StoryContext supplies the defaults, grade model, tutor group and number of graded
 * semesters.
 */
#include "data/sample/SampleStories.h"

#include <string_view>

#include "data/sample/SampleCredits.h"
#include "data/sample/SampleFill.h"

namespace velmora::sample {

namespace {

// A whole blank record is built from the same defaults, and only the requested row is copied over.
// The row therefore matches a freshly made record, and the rest of `record` is untouched.
void clearRow(StudentRecord& record, int row, const RecordDefaults& defaults)
{
    StudentRecord blank;
    MakeBlankRecord(blank, 0, defaults);
    record.row(row) = blank.row(row);
}

// A subject chosen in place of the profile's one: no examination, graded like the others.
void replaceSubject(StudentRecord& record, const StoryContext& context, int row, std::string_view subject)
{
    clearRow(record, row, context.defaults);
    // Rows 1 to 6 count as main subjects. Row 6 (Spanisch, Sport) is main, while rows 13, 16 and
    // 17 are not. GradeRow grades context.graded semesters of the new row.
    const bool main = row <= 6;
    SetSubject(record, row, subject, main, CourseName(subject, main, context.group));
    GradeRow(record, context.model, row, context.graded);
}

void dropExam(SubjectSlot& slot)
{
    // All three ratings are cleared along with the flags, so no rating is left on a row without an
    // examination.
    SetExam(slot, Exam::None);
    RateWritten(slot, kNoPoints);
    RateOral(slot, kNoPoints);
    RatePractical(slot, kNoPoints);
}

void receipt(StudentRecord& record, Word certificate, Word handing)
{
    record.Zeugnisart = certificate;    // 1 Abschlusszeugnis, 2 Abgangszeugnis
    record.Ueberlassungsart = handing;  // 1 übersendet, 2 übergeben
}

void recredit(StudentRecord& record, const StoryContext& context)
{
    // Only the defaults are passed on; model, group and graded are not used by CreditForAbitur
    // here.
    CreditForAbitur(record, context.defaults);
}

}  // namespace

void CertificateHandedOver(StudentRecord& record, const StoryContext&)
{
    receipt(record, 1, 2);
}

void TopOfYear(StudentRecord& record, const StoryContext& context)
{
    // Indices 0 and 3 of row 9 are set and 1 and 2 cleared, so semesters 1 and 4 are marked. The
    // marks are set before re-crediting so that crediting sees them.
    SetMarks(record.row(9), "x--x");
    recredit(record, context);
    receipt(record, 1, 2);
    SetRemarks(record, "Die Schülerin erreichte im Bundeswettbewerb Fremdsprachen einen ersten Preis.");
}

void SchoolCouncil(StudentRecord& record, const StoryContext&)
{
    SetRemarks(record, "Die Schülerin war von 2022 bis 2025 gewähltes Mitglied der Schülervertretung.");
    // The list holds three entries, so the remaining rows of the completed-subject table stay
    // blank.
    SetCompletedSubjects(
        record, {{"Physik", "07", "10", "3"}, {"Chemie", "08", "10", "2"}, {"Astronomie", "10", "10", "2"}});
}

void LearningAchievementIncluded(StudentRecord& record, const StoryContext& context)
{
    // The BLL in Biologie takes the place of the fifth examination.
    dropExam(record.row(5));
    // The three ratings fill documentation, colloquium and total in that order. Row 5, whose
    // examination was dropped just above, gets the BLLFach mark. Crediting runs after the BLL is
    // recorded.
    SetLearningAchievement(record,
                           {"Brutvögel der Insel Hiddensee im Klimawandel – eine Langzeitbeobachtung",
                            "Herr Dr. Lüdtke", "13", "12", "13"},
                           true, 5);
    recredit(record, context);
    SetRemarks(record, "Besondere Lernleistung im Fach Biologie: „Brutvögel der Insel Hiddensee im "
                       "Klimawandel – eine Langzeitbeobachtung“.");
    SetInternalNotes(record, "Kolloquium am 06.03.25; Gesamtbewertung 12,5 Punkte zugunsten der Schülerin "
                             "aufgerundet.");
}

void LatinumRemark(StudentRecord& record, const StoryContext&)
{
    SetRemarks(record, "Das Latinum wurde am Ende der Jahrgangsstufe 10 zuerkannt.");
}

void LateSpanish(StudentRecord& record, const StoryContext& context)
{
    // Row 6 becomes a main subject via replaceSubject. late = true marks Spanisch as
    // spaetbeginnend, and grade and certificate keep their defaults.
    replaceSubject(record, context, 6, "Spanisch");
    SetLanguages(record, {{"Englisch", "05", "12"}, {"Spanisch", "10", "12", true}});
    recredit(record, context);
    SetRemarks(record, "Spanisch wurde als spätbeginnende Fremdsprache ab der Jahrgangsstufe 10 belegt.");
    SetInternalNotes(record, "Wechsel von der Regionalen Schule zur Einführungsphase; zweite Fremdsprache "
                             "Spanisch ab Klasse 10 (Einbringung 3. und 4. Semester Pflicht).");
}

void SwedishAndExtraOral(StudentRecord& record, const StoryContext& context)
{
    replaceSubject(record, context, 6, "Schwedisch");
    SetLanguages(record, {{"Englisch", "05", "12"}, {"Schwedisch", "07", "12"}});
    // Both ratings of row 2 are written directly rather than through RateExams. Re-crediting
    // follows the exam change.
    SetExam(record.row(2), Exam::WrittenAndOral);
    RateWritten(record.row(2), "05");
    RateOral(record.row(2), "09");
    recredit(record, context);
    SetInternalNotes(record,
                     "Mündliche Zusatzprüfung in Mathematik auf eigenen Wunsch (schriftlich 05 Punkte).");
}

void OralInArt(StudentRecord& record, const StoryContext& context)
{
    // Geschichte stays the examination from the social sciences; the art examination takes
    // the place of the written one in Biologie.
    dropExam(record.row(5));
    // RateExams runs only after both examination changes (row 5 dropped, row 7 oral), so it sees
    // the final set of examinations.
    SetExam(record.row(7), Exam::Oral);
    RateExams(record, context.model);
    recredit(record, context);
    SetInternalNotes(record, "Mündliche Prüfung in Kunst und Gestaltung (Mappe und Kolloquium) statt der "
                             "schriftlichen Prüfung in Biologie.");
}

void RowingSquad(StudentRecord& record, const StoryContext& context)
{
    SetMarks(record.row(9), "xx--");
    recredit(record, context);
    SetInternalNotes(record,
                     "Landeskader Rudern: Sport im 1. und 2. Semester nach der Einzelregelung bewertet.");
}

void RepeatedFirstYear(StudentRecord& record, const StoryContext& context)
{
    // No re-crediting follows here; only the saved semesters and the note change.
    SaveDemotedSemesters(record, context.model, 1, 4);
    SetInternalNotes(record, "Nach dem 2. Semester (Schuljahr 2022/23) in das 1. Semester zurückgestuft; die "
                             "alten Bewertungen sind gesichert.");
}

void SportAsMainSubject(StudentRecord& record, const StoryContext& context)
{
    // Row 6 becomes Sport as a main subject with a written examination. Row 9, which holds Sport
    // in the other stories, is blanked, and row 13 takes Wirtschaft as a non-main subject.
    // RateExams and recredit run after all row changes.
    replaceSubject(record, context, 6, "Sport");
    SetExam(record.row(6), Exam::Written);
    clearRow(record, 9, context.defaults);
    replaceSubject(record, context, 13, "Wirtschaft");
    record.Unbedenklichkeit = 1;
    RateExams(record, context.model);
    recredit(record, context);
    SetInternalNotes(record, "Sport als Hauptfach gewählt (nur am Sportgymnasium genehmigungsfähig!). "
                             "Unbedenklichkeitsbescheinigung liegt vor.");
}

void ImportedWithExtraRows(StudentRecord& record, const StoryContext& context)
{
    // SetText checks the student number against its field's length.
    SetText(record.Schuelernummer, "2019-0457");
    // Rows 16 and 17 lie beyond the rows used by the other stories.
    replaceSubject(record, context, 16, "Geografie");
    replaceSubject(record, context, 17, "Philosophie");
    recredit(record, context);
    SetInternalNotes(record, "Aus der Schulverwaltung übernommen: Geografie und Philosophie stehen in den "
                             "Zeilen 16 und 17 (im Editor nicht sichtbar).");
}

void AthleteWithMarkedSport(StudentRecord& record, const StoryContext& context)
{
    // "x-xx" sets indices 0, 2 and 3, marking semesters 1, 3 and 4.
    SetMarks(record.row(9), "x-xx");
    recredit(record, context);
    SetInternalNotes(record, "Leistungssportlerin (Leichtathletik); Sport im 1., 3. und 4. Semester nach der "
                             "Einzelregelung bewertet.");
}

void JoinedFromHamburg(StudentRecord& record, const StoryContext&)
{
    // This overrides the 1 that SetSubject wrote for row 12. No re-crediting follows.
    record.row(12).Semesterzahl = 0;
    SetInternalNotes(record, "Zugang aus Hamburg zum Schuljahr 2023/24; Informatik in der Einführungsphase "
                             "nicht belegt.");
}

void SportExempted(StudentRecord& record, const StoryContext& context)
{
    // Row 9 is blanked and row 13 filled before re-crediting, so crediting works on the changed
    // rows.
    record.Attest = 1;
    clearRow(record, 9, context.defaults);
    replaceSubject(record, context, 13, "Informatik");
    recredit(record, context);
    SetRemarks(record, "Der Schüler war aus gesundheitlichen Gründen vom Sportunterricht befreit.");
    SetInternalNotes(record, "Ärztliches Attest (Kreuzbandriss) liegt vor; Informatik zusätzlich belegt.");
}

void LateRussian(StudentRecord& record, const StoryContext& context)
{
    replaceSubject(record, context, 6, "Russisch");
    // The `false` for Französisch is written only because the initializer is positional and grade
    // "3" comes after late.
    SetLanguages(
        record,
        {{"Englisch", "05", "12"}, {"Französisch", "07", "10", false, "3"}, {"Russisch", "10", "12", true}});
    recredit(record, context);
    // A late-beginning language starts in the introductory phase (year group 10); as the third
    // language of the list its semesters 3 and 4 need not be credited.
    SetRemarks(record, "Russisch wurde als spätbeginnende Fremdsprache ab der Jahrgangsstufe 10 belegt.");
}

void LearningAchievementNotIncluded(StudentRecord& record, const StoryContext&)
{
    // Only documentation is given ("11"); colloquium and total keep kNoPoints. Row 0 clears
    // BLLFach on every row, and no re-crediting follows.
    SetLearningAchievement(
        record,
        {"Die Rostocker Hanse im 15. Jahrhundert: Handel und Stadtentwicklung", "Frau Weißenbach", "11"},
        false, 0);
    SetInternalNotes(record, "BLL begonnen, Kolloquium auf Wunsch der Schülerin abgesagt; nicht ins "
                             "Abiturverfahren einbezogen.");
}

void ExtraOralInEnglish(StudentRecord& record, const StoryContext& context)
{
    // The written rating is set before RateExams is called. No re-crediting follows.
    SetExam(record.row(4), Exam::WrittenAndOral);
    RateWritten(record.row(4), "05");
    RateExams(record, context.model);
    SetInternalNotes(record, "Mündliche Zusatzprüfung in Englisch wegen der Abweichung von den Kursnoten.");
}

void TwoWeakCourses(StudentRecord& record, const StoryContext& context)
{
    // Four values replace entries 1 to 4 of rows 4 and 5, and crediting is rerun on the new
    // points.
    SetPoints(record.row(4), "05 04 06 05");
    SetPoints(record.row(5), "06 04 05 07");
    recredit(record, context);
    SetInternalNotes(record,
                     "Unterkurse in Englisch und Physik (2. Semester); Zulassung trotzdem gesichert.");
}

void WeakBlockI(StudentRecord& record, const StoryContext& context)
{
    // Nine rows are overwritten; rows 1, 4 and 9 keep their grades.
    SetPoints(record.row(2), "04 03 05 04");
    SetPoints(record.row(3), "05 06 04 05");
    SetPoints(record.row(5), "05 04 04 05");
    SetPoints(record.row(6), "03 04 02 04");
    SetPoints(record.row(7), "06 05 06 05");
    SetPoints(record.row(8), "04 05 04 03");
    SetPoints(record.row(10), "05 04 05 04");
    SetPoints(record.row(11), "04 03 04 05");
    SetPoints(record.row(12), "03 02 04 03");
    recredit(record, context);
    SetInternalNotes(record,
                     "Nicht zur Abiturprüfung zugelassen: Block I erreicht die Mindestpunktzahl nicht. "
                     "Gespräch mit den Eltern am 14.01.25 – Wiederholung empfohlen.");
}

void PhilosophyNotAttended(StudentRecord& record, const StoryContext& context)
{
    // Entries 2 to 4 receive "00", which is a points value and not kNoPoints, so they count as
    // graded.
    SetPoints(record.row(8), "05 00 00 00");
    recredit(record, context);
    SetInternalNotes(record, "Philosophie ab dem 2. Semester nicht mehr besucht (00 Punkte) – "
                             "Einbringungsverpflichtung nicht erfüllt!");
}

void ExamsBelowThreshold(StudentRecord& record, const StoryContext&)
{
    // The ratings are written without RateExams or re-crediting. setRating still checks each
    // value.
    RateWritten(record.row(1), "03");
    RateWritten(record.row(2), "01");
    RateOral(record.row(3), "05");
    RateWritten(record.row(5), "02");
    RateWritten(record.row(6), "04");
    SetInternalNotes(record,
                     "Abitur nicht bestanden (Prüfungsergebnisse); Beratungsgespräch zur Wiederholung "
                     "am 24.06.25.");
}

void NoOralExam(StudentRecord& record, const StoryContext& context)
{
    // Row 5 loses its examination and ratings, and crediting is rerun afterwards.
    dropExam(record.row(5));
    recredit(record, context);
    SetInternalNotes(record, "Mündliche Prüfung nicht angemeldet – Nachmeldung klären!");
}

void ImportedTwice(StudentRecord& record, const StoryContext&)
{
    SetText(record.Schuelernummer, "2019-0512");
    // The whole slot is copied, and then all four credit flags of the copy are cleared, so the
    // duplicate carries no credits.
    record.row(17) = record.row(10);
    SetCredits(record.row(17), "----");
    SetInternalNotes(record,
                     "Sozialkunde beim Import doppelt übernommen (Zeile 17, im Editor nicht sichtbar) – "
                     "bitte bereinigen.");
}

void OralStillAhead(StudentRecord& record, const StoryContext&)
{
    // Only the oral rating is opened; the examination flags of row 5 stay as they are.
    RateOral(record.row(5), kNoPoints);
    SetInternalNotes(record, "Mündliche Prüfung in Biologie am 18.06.25.");
}

void CreditsStillOpen(StudentRecord& record, const StoryContext&)
{
    // Only the note changes; the record keeps its grades, ratings and credits.
    SetInternalNotes(record, "Alle Bewertungen eingetragen; Einbringungen noch nicht gesetzt.");
}

void RepeatsFirstYear(StudentRecord& record, const StoryContext& context)
{
    SaveDemotedSemesters(record, context.model, 1, 3);
    SetInternalNotes(record,
                     "Auf Antrag in das 1. Semester zurückgestuft (Sprachschwierigkeiten nach dem Zuzug "
                     "aus Polen); die alten Bewertungen sind gesichert.");
}

void RepeatsAfterIllness(StudentRecord& record, const StoryContext& context)
{
    // Entry index 5 is entry 6, the second saved semester, so rows 7 to 12 lose that saved result.
    SaveDemotedSemesters(record, context.model, 2, 2);
    // Most courses of the old 3rd semester could not be graded any more.
    for (int row = 7; row <= 12; ++row)
        record.row(row).Semesterdaten[5].Bewertung.set(kNoPoints);
    SetInternalNotes(record, "Längere Krankheit im 3. Semester; auf Antrag der Eltern in das 2. Semester "
                             "zurückgestuft.");
}

void RepeatsFinalYear(StudentRecord& record, const StoryContext& context)
{
    // No re-crediting follows the demotion here.
    SaveDemotedSemesters(record, context.model, 3, 3);
    SetInternalNotes(record,
                     "Im Vorjahr nicht zur Abiturprüfung zugelassen; in das 3. Semester zurückgestuft.");
}

void LeftAfterYear11(StudentRecord& record, const StoryContext& context)
{
    // CreditForFhr replaces recredit here. receipt(2, 2) records an Abgangszeugnis that was handed
    // over.
    SetAbgang(record, {"11", "2.", "01.08.22", "12.07.24"});
    receipt(record, 2, 2);
    CreditForFhr(record, 1, 1, 4, context.defaults);
    SetCompletedSubjects(
        record, {{"Physik", "07", "10", "3"}, {"Chemie", "08", "10", "3"}, {"Astronomie", "10", "10", "2"}});
    SetRemarks(record, "Die Schülerin verlässt das Gymnasium, um eine Ausbildung zur Physiotherapeutin zu "
                       "beginnen.");
    SetInternalNotes(record, "Abgangszeugnis mit dem schulischen Teil der Fachhochschulreife (1. und 2. "
                             "Semester) am 12.07.24 übergeben.");
}

void LeftAfterSemester3(StudentRecord& record, const StoryContext&)
{
    // receipt(2, 1) records a certificate that was sent. No crediting runs for this leaver.
    SetAbgang(record, {"12", "1.", "01.08.22", "31.01.25"});
    receipt(record, 2, 1);
    SetCompletedSubjects(record,
                         {{"Arbeit-Wirtschaft-Technik", "07", "09", "2"}, {"Astronomie", "10", "10", "1"}});
    SetInternalNotes(record, "Abgang zum 31.01.25 (Ausbildung bei der Flugsicherung); Zeugnis übersandt. "
                             "Fachhochschulreife noch berechnen (beste Variante).");
}

void NotAdmittedAndLeft(StudentRecord& record, const StoryContext& context)
{
    // The lower points for rows 1 and 4 are set before re-crediting. The leaving data and receipt
    // follow.
    SetPoints(record.row(1), "04 05 04 03");
    SetPoints(record.row(4), "05 04 04 04");
    recredit(record, context);
    SetAbgang(record, {"12", "2.", "01.08.22", "20.06.25"});
    receipt(record, 2, 2);
    SetInternalNotes(record,
                     "Nicht zur Abiturprüfung zugelassen (Block II); Abgang mit dem schulischen Teil der "
                     "Fachhochschulreife.");
}

void YearAbroad(StudentRecord& record, const StoryContext&)
{
    // Only the note changes; grades and credits stay as they were prepared.
    SetInternalNotes(record, "Auslandsjahr in Kanada (Schuljahr 2024/25); Datensatz ruht, Rückkehr in den "
                             "nächsten Jahrgang geplant.");
}

void MovedAway(StudentRecord& record, const StoryContext&)
{
    // The leaving data and the sent certificate are recorded; no crediting runs.
    SetAbgang(record, {"11", "1.", "01.08.22", "31.01.24"});
    receipt(record, 2, 1);
    SetInternalNotes(record,
                     "Schulwechsel nach Schwerin zum 01.02.24; Unterlagen an die neue Schule übersandt.");
}

}  // namespace velmora::sample
