/*
 * Works on the subject rows of one student record. Entries 0..3 of Semesterdaten hold semesters
 * 1..4, and entries 4 and 5 hold the grades saved by a demotion. The record-level functions change
 * only the record. The session commands wrap them: they check for a current record, ask first when
 * the change destroys grades, open a CommandScope, edit the current record in place and mark the
 * database dirty.
 */
#include "commands/editor/GradeMaintenance.h"

#include "commands/session/CommandScope.h"

namespace velmora {

void ClearSemesterEntry(SemesterEntry& entry)
{
    // A cleared entry has kNoPoints, is not credited and carries no extra info.
    entry.Bewertung.set(kNoPoints);
    entry.Anrechnung = 0;
    entry.Zusatzinfo = 0;
}

void SetIntroductoryMarksOf(StudentRecord& record, Word value)
{
    // row(n) is addressed 1-based, rows 1..kSubjectRows.
    for (int n = 1; n <= kSubjectRows; ++n)
        record.row(n).Semesterzahl = value;
}

void ClearSemesterGradesOf(StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        // Only entries 0..3 (semesters 1..4) are cleared; saved entries 4 and 5 stay.
        for (int m = 0; m < 4; ++m)
            ClearSemesterEntry(record.row(n).Semesterdaten[m]);
    }
}

void ClearDemotedGradesOf(StudentRecord& record)
{
    // Resetting zurueck together with entries 4 and 5 means no demotion is recorded any more.
    record.zurueck = 0;
    for (int n = 1; n <= kSubjectRows; ++n) {
        ClearSemesterEntry(record.row(n).Semesterdaten[4]);
        ClearSemesterEntry(record.row(n).Semesterdaten[5]);
    }
}

void DemoteRecord(StudentRecord& record, int k)
{
    // Any other k leaves the record untouched, including zurueck.
    if (k < 1 || k > 3)
        return;
    record.zurueck = static_cast<Word>(k);
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        SemesterEntry* entries = slot.Semesterdaten;
        // Copied before clearing, since the clears overwrite the source. For k = 2, entries 1 and
        // 2 (semesters 2 and 3) go to 4 and 5, and then 1 and 2 are cleared.
        entries[4] = entries[k - 1];
        entries[5] = entries[k];
        ClearSemesterEntry(entries[k - 1]);
        ClearSemesterEntry(entries[k]);
        slot.Kursname.set("");
        // Only a demotion into semester 1 also resets the written and oral exam choice.
        if (k == 1) {
            slot.Pruefung_schr = 0;
            slot.Pruefung_mdl = 0;
        }
    }
}

void SetIntroductoryMarks(Session& session, Ui& ui, Word value)
{
    CommandScope scope(session, ui,
                       value == 1 ? QStringLiteral("alle Fächer in Einführungsphase \"belegt\"")
                                  : QStringLiteral("alle Fächer in Einführungsphase \"nicht belegt\""));
    // Without a current record the command does nothing.
    if (!session.database.hasCurrent())
        return;
    SetIntroductoryMarksOf(session.database.editCurrent(), value);
    session.database.setDirty(true);
}

void CoursesToOwnClass(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("alle Kurse auf eigene Klasse setzen"));
    if (!session.database.hasCurrent())
        return;
    StudentRecord& record = session.database.editCurrent();
    // With an empty class, neither the courses nor the dirty flag change.
    if (!record.Klasse.view().empty()) {
        for (int n = 1; n <= kSubjectRows; ++n)
            record.row(n).Kursname.set(record.Klasse.view());
        session.database.setDirty(true);
    }
}

QString DemotionQuestion(int k)
{
    const QString semester = QString::number(k);
    // For k = 2 this builds "2.+3".
    const QString pair = semester + QStringLiteral(".+") + QString::number(k + 1);
    const QString reset = k == 1 ? QStringLiteral("Kurs/Klasse und Prüfungsauswahl werden zurückgesetzt")
                                 : QStringLiteral("Kurs/Klasse werden zurückgesetzt");
    // "\r" separates the lines of the question.
    return QStringLiteral("Wollen Sie den Schüler jetzt ins ") + semester +
           QStringLiteral(". Semester zurückstufen?\r\r(Bewertungen des altes ") + pair +
           QStringLiteral(". Sem. werden gesichert;\r ") + reset + QLatin1Char(')');
}

void DemoteTwoSemesters(Session& session, Ui& ui, int k)
{
    // The question comes first: answered "Nein", the command leaves even the editor alone.
    if (k < 1 || k > 3 || !session.database.hasCurrent())
        return;
    // Declining returns before any scope opens, so nothing is touched.
    if (!ui.askDestructive(MessageKind::Confirmation, DemotionQuestion(k)))
        return;
    CommandScope scope(session, ui,
                       QStringLiteral("2 Semester zurückstufen ins ") + QString::number(k) +
                           QStringLiteral(". Semester"));
    DemoteRecord(session.database.editCurrent(), k);
    session.database.setDirty(true);
}

void ClearSemesterGrades(Session& session, Ui& ui)
{
    if (!session.database.hasCurrent())
        return;
    // As with the demotion, the question comes before the CommandScope.
    if (!ui.askDestructive(
            MessageKind::Confirmation,
            QStringLiteral(
                "Wollen Sie jetzt für diesen Schüler\ralle Bewertungen und Anrechnungen löschen?")))
        return;
    CommandScope scope(session, ui, QStringLiteral("Bewertungen 1. bis 4. Semester löschen"));
    ClearSemesterGradesOf(session.database.editCurrent());
    session.database.setDirty(true);
}

void ClearDemotedGrades(Session& session, Ui& ui)
{
    if (!session.database.hasCurrent())
        return;
    if (!ui.askDestructive(
            MessageKind::Confirmation,
            QStringLiteral("Wollen Sie jetzt für diesen Schüler\ralle alten Bewertungen löschen?")))
        return;
    CommandScope scope(session, ui, QStringLiteral("Bewertungen zurückgestufter Semester löschen"));
    ClearDemotedGradesOf(session.database.editCurrent());
    session.database.setDirty(true);
}

}  // namespace velmora
