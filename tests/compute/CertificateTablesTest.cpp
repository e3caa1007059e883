/*
 * Checks the three certificate tables built from a student record. The subject table maps
 * certificate positions to subject rows through the subject catalogue. The examination table lists
 * up to six examination subject rows. The third table lists subjects and languages completed
 * before year group 11. Each table keeps its error code in cell 0, which is 0 when nothing went
 * wrong, and the subject table also keeps an unplaced subject row in kUnplacedCell. Records come
 * from RecordBuilder, catalogue changes are applied to a fresh BuiltInDefaults, and the message
 * functions turn a nonzero code into the German warning text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "compute/CertificateTables.h"
#include "data/Cp1252.h"
#include "support/BuiltInDefaults.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Placements = std::vector<std::pair<int, int>>;  // certificate position, subject row

// Builds an expected subject table: cell 0 takes the code, kUnplacedCell the row that found no
// position, and each pair writes its subject row into its certificate position. Pairs are written
// in order, so a later pair for the same position overwrites an earlier one.
FaecherTabelle Table(Word code, Word unplaced, const Placements& placements)
{
    FaecherTabelle table{};
    table[0] = code;
    table[kUnplacedCell] = unplaced;
    for (const auto& [position, row] : placements)
        table[position] = static_cast<Word>(row);
    return table;
}

// The typical student's twelve subjects on their fixed rows.
const Placements kTypicalRows = {{1, 1}, {17, 2}, {9, 3},  {2, 4},   {18, 5},  {20, 6},
                                 {8, 7}, {13, 8}, {23, 9}, {11, 10}, {10, 11}, {24, 12}};

// Appends after the given rows, so with Table's in-order writes an appended {8, 13} replaces the
// typical {8, 7}, which is how a replacing subject is expected.
Placements Plus(Placements rows, const Placements& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// A further subject in a catalogue entry that is blank in the built-in catalogue (25..30).
void AddEntry(SubjectCatalogue& catalogue, int index, const char* name, Word field, Word position)
{
    catalogue[index].Fachname.set(cp1252::fromUtf8(name));
    catalogue[index].AufgabenFeld = field;
    catalogue[index].Zeugnisposition = position;
}

// One subject-table case: the record to place, a change applied to the fresh catalogue before
// building, and the complete expected table.
struct PlacementCase {
    const char* what;
    StudentRecord record;
    std::function<void(SubjectCatalogue&)> catalogue;
    FaecherTabelle expected;
};

// A record without the compulsory subjects a new record starts with.
RecordBuilder Bare()
{
    return RecordBuilder().clear(1).clear(2).clear(3);
}

std::vector<PlacementCase> PlacementCases()
{
    // A lambda because two cases start from the same five languages and one of them adds Musik;
    // each call yields a new builder, so the other case keeps its five languages. They fill
    // positions 3 to 7, the fifth taking position 7.
    const auto languages = [] {
        return Bare()
            .subject(1, "Französisch")
            .subject(2, "Latein")
            .subject(3, "Spanisch")
            .subject(4, "Russisch")
            .subject(5, "Polnisch");
    };
    const auto religions = Bare()
                               .subject(1, "evangelische Religion")
                               .subject(2, "Philosophie")
                               .subject(3, "katholische Religion")
                               .subject(4, "evangelische Religion");
    // Puts catalogue entry 17 on certificate position 13; the religions case and the case without
    // a free social-science row both depend on it.
    const auto philosophyAsReligion = [](SubjectCatalogue& c) { c[17].Zeugnisposition = 13; };
    const auto noChange = [](SubjectCatalogue&) {};
    return {
        {"fixed rows; placeholder rows are skipped",
         RecordBuilder(RecordBuilder::typicalStudent()).subject(13, "   ???"), noChange,
         Table(0, 0, kTypicalRows)},
        {"the later subject of one position replaces the earlier one without an error",
         RecordBuilder(RecordBuilder::typicalStudent()).subject(13, "Kunst und Gestaltung"), noChange,
         Table(0, 0, Plus(kTypicalRows, {{8, 13}}))},
        {"a fifth language moves on to Musik's row", languages(), noChange,
         Table(0, 0, {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}})},
        {"Musik placed later replaces the fifth language", languages().subject(6, "Musik"), noChange,
         Table(0, 0, {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 6}})},
        {"a fifth language after Musik finds no row",
         Bare()
             .subject(1, "Musik")
             .subject(2, "Französisch")
             .subject(3, "Latein")
             .subject(4, "Spanisch")
             .subject(5, "Russisch")
             .subject(6, "Polnisch"),
         noChange, Table(kUnplaceable, 6, {{7, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}})},
        {"religion and philosophy: row 13, then 15 and 16, a fourth replaces row 13", religions,
         philosophyAsReligion, Table(0, 0, {{13, 4}, {15, 2}, {16, 3}})},
        {"a further religion without a free social-science row",
         Bare()
             .subject(1, "Mathematik")
             .subject(2, "Astronomie")
             .subject(3, "evangelische Religion")
             .subject(4, "Philosophie")
             .subject(5, "katholische Religion"),
         [](SubjectCatalogue& c) {
             c[17].Zeugnisposition = 13;
             // Expected: Mathematik on 17, Astronomie (field 2, no fixed position) on 15,
             // evangelische Religion on 13 and Philosophie on 16, so katholische Religion in row 5
             // finds no row.
             AddEntry(c, 25, "Astronomie", 2, 0);
         },
         Table(kUnplaceable, 5, {{17, 1}, {15, 2}, {13, 3}, {16, 4}})},
        {"a subject missing from the catalogue", Bare().subject(1, "Deutsch").subject(2, "Astronomie"),
         noChange, Table(kUnplaceable, 2, {{1, 1}})},
        {"every entry of the same name acts", Bare().subject(3, "Astronomie"),
         [](SubjectCatalogue& c) {
             // Both entries place row 3, the field-3 entry on position 21 and the field-0 entry on
             // 25, so one subject fills two positions.
             AddEntry(c, 25, "Astronomie", 3, 0);
             AddEntry(c, 26, "Astronomie", 0, 0);
         },
         Table(0, 0, {{21, 3}, {25, 3}})},
        {"a failed entry counts even when another entry places the subject",
         Bare().subject(1, "Informatik").subject(2, "Darstellendes Spiel").subject(3, "Astronomie"),
         [](SubjectCatalogue& c) {
             // Darstellendes Spiel's field-0 entry takes position 25, so Astronomie's field-0
             // entry finds no free row and sets kNoFreeOtherRow, while its entry with position 22
             // still places it; the unplaced cell stays 0 under this code.
             AddEntry(c, 25, "Darstellendes Spiel", 0, 0);
             AddEntry(c, 26, "Astronomie", 0, 0);
             AddEntry(c, 27, "Astronomie", 3, 22);
         },
         Table(kNoFreeOtherRow, 0, {{24, 1}, {25, 2}, {22, 3}})},
        {"a subject of an unknown field", Bare().subject(4, "Astronomie"),
         [](SubjectCatalogue& c) { AddEntry(c, 25, "Astronomie", 7, 0); }, Table(kUnplaceable, 4, {})},
        {"a catalogue position beyond the certificate is reported and writes nothing",
         Bare().subject(1, "Deutsch").subject(5, "Astronomie"),
         [](SubjectCatalogue& c) { AddEntry(c, 25, "Astronomie", 3, 40); }, Table(kUnplaceable, 5, {{1, 1}})},
        {"a position beyond the certificate is reported even beside a placing entry",
         Bare().subject(5, "Astronomie"),
         [](SubjectCatalogue& c) {
             // Entry 25 puts row 5 on position 21; entry 26 asks for 26, already beyond the
             // certificate, and raises kUnplaceable with row 5 although the subject is placed.
             AddEntry(c, 25, "Astronomie", 3, 0);
             AddEntry(c, 26, "Astronomie", 3, 26);
         },
         Table(kUnplaceable, 5, {{21, 5}})},
    };
}

}  // namespace

TEST(CertificateTablesTest, SubjectRowsOfTheCertificate)
{
    for (const PlacementCase& c : PlacementCases()) {
        SCOPED_TRACE(c.what);
        // A fresh BuiltInDefaults per case keeps one case's catalogue changes out of the next.
        BuiltInDefaults defaults;
        c.catalogue(defaults.catalogue);
        EXPECT_EQ(BuildFaecherTabelle(c.record, defaults.catalogue), c.expected);
    }
}

TEST(CertificateTablesTest, ExaminationRows)
{
    const RecordBuilder typical = RecordBuilder::typicalStudent();
    // Cell 0 of the expected table is the code, and cells 1 to 6 hold subject rows: doubled ones
    // first, then written, then oral. An included BLL takes the cell after the written ones and
    // shows there as 0.
    struct Case {
        const char* what;
        StudentRecord record;
        PruefungsfaecherTabelle expected;
    };
    // Codes traced from the cases: dropping row 3's examination leaves four entries, 100 x 4 =
    // 400; making row 5 oral leaves three written ones, 10 x 3 = 30; undoubling row 4 leaves one
    // doubled subject, code 1; and a non-main row 4 drops out, leaving four entries, so 400 is
    // reported rather than a doubled count.
    const Case cases[] = {
        {"doubled, written, oral", typical, {0, 1, 4, 2, 5, 3, 0}},
        {"the included BLL follows the written examinations",
         RecordBuilder(typical).includeBll(),
         {0, 1, 4, 2, 5, 0, 3}},
        {"entries after the sixth are counted, not stored",
         RecordBuilder(typical).includeBll().row(6).oral().row(7).oral(),
         {0, 1, 4, 2, 5, 0, 3}},
        {"a placeholder row is never taken",
         RecordBuilder(typical).subject(13, "   ???").oral(),
         {0, 1, 4, 2, 5, 3, 0}},
        {"too few examination subjects: 100 x entries",
         RecordBuilder(typical).row(3).noExam(),
         {400, 1, 4, 2, 5, 0, 0}},
        {"too few written examinations: 10 x written",
         RecordBuilder(typical).row(5).noExam().oral(),
         {30, 1, 4, 2, 3, 5, 0}},
        {"too few doubled subjects: their number",
         RecordBuilder(typical).row(4).doubled(false),
         {1, 1, 2, 4, 5, 3, 0}},
        {"a doubled subject that is no main subject is left out",
         RecordBuilder(typical).row(4).main(false),
         {100 * 4, 1, 2, 5, 3, 0, 0}},
    };
    // The definitions are only read, so one set serves every case.
    const BuiltInDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildPruefungsfaecherTabelle(c.record, defaults.definitions), c.expected);
    }
}

namespace {

// One completed subject to write into a record: its 1-based row in the completed-subject table,
// its name, and its first and last year group.
struct CompletedRow {
    int row;
    const char* name;
    const char* from;
    const char* to;
};

// The typical student (Englisch 05-12, Französisch 07-10) with completed subjects.
StudentRecord Leaver(std::initializer_list<CompletedRow> rows)
{
    StudentRecord record = RecordBuilder::typicalStudent();
    for (const CompletedRow& row : rows) {
        // row.row - 1 turns the 1-based row into the array index.
        CompletedSubjectRow& completed = record.abgeschlosseneFaecher[row.row - 1];
        completed.Fachname.set(cp1252::fromUtf8(row.name));
        completed.vonJahrgang.set(row.from);
        completed.bisJahrgang.set(row.to);
    }
    return record;
}

}  // namespace

TEST(CertificateTablesTest, SubjectsCompletedBeforeYearGroup11)
{
    // sorting picks the order of the references: 0 gives completed subjects and then languages, 1
    // sorts by name, and 2 sorts by starting and final year group.
    struct Case {
        const char* what;
        StudentRecord record;
        Word sorting;
        AbgangsfaecherTabelle expected;
    };
    // Physik and Astronomie end in 10, and Französisch (07-10) also ends before 11, so three
    // references are expected; Englisch, running to 12, never appears.
    const auto twoCompleted = Leaver({{1, "Physik", "07", "10"}, {2, "Astronomie", "09", "10"}});
    const auto fiveCompleted = Leaver({{1, "Physik", "07", "10"},
                                       {2, "Astronomie", "09", "10"},
                                       {3, "Chemie", "08", "10"},
                                       {4, "Biologie", "05", "10"},
                                       {5, "Werken", "05", "09"}});
    // A completed subject is referenced by its row, a language by 10 plus its language-table row:
    // Französisch in row 2 is 12 and Latein in row 3 is 13. By name the order is Astronomie 2,
    // Französisch 12, Physik 1. A Latein with "--" as its final year sets code 1 and is left out.
    // Seven candidates for six rows set code 10, and Latein's 13 is the one dropped.
    const Case cases[] = {
        {"completed subjects, then languages ending before 11", twoCompleted, 0, {0, 1, 2, 12, 0, 0, 0, 0}},
        {"by name", twoCompleted, 1, {0, 2, 12, 1, 0, 0, 0, 0}},
        {"by starting and final year group",
         RecordBuilder(twoCompleted).language(3, "Latein", "07", "09"),
         2,
         {0, 13, 1, 12, 2, 0, 0, 0}},
        {"a language without a final year group",
         RecordBuilder(twoCompleted).language(3, "Latein", "07", "--"),
         0,
         {1, 1, 2, 12, 0, 0, 0, 0}},
        {"five subjects and two early languages exceed the six rows",
         RecordBuilder(fiveCompleted).language(3, "Latein", "07", "09"),
         0,
         {10, 1, 2, 3, 4, 5, 12, 0}},
        {"placeholder languages are skipped",
         RecordBuilder(twoCompleted).language(2, "   ???", "07", "--"),
         0,
         {0, 1, 2, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildAbgangsfaecherTabelle(c.record, c.sorting), c.expected);
    }
}

TEST(CertificateTablesTest, MessagesNameTheCode)
{
    // Each message is empty while cell 0 is 0. Otherwise it names the code, and for the subject
    // table the unplaced row in brackets, with \r separating its lines.
    FaecherTabelle subjects{};
    EXPECT_EQ(FaecherTabelleMessage(subjects), "");
    subjects[0] = 10000;
    subjects[kUnplacedCell] = 13;
    EXPECT_EQ(FaecherTabelleMessage(subjects),
              "Die Erstellung eines Zeugnisses ist ev. nicht möglich,\rda bei der Erstellung der "
              "Fächer-Tabelle\rein Zuordnungsfehler (Code:10000 (13)) aufgetreten ist!\r\rPrüfen Sie die "
              "Fächer des Schülers und Ihre Fächerdefinitionen!\rBei dauerhaften Fehlern wenden Sie sich "
              "bitte an den Programmierer!");

    PruefungsfaecherTabelle exams{};
    EXPECT_EQ(PruefungsfaecherTabelleMessage(exams), "");
    exams[0] = 30;
    EXPECT_EQ(PruefungsfaecherTabelleMessage(exams),
              "Die Erstellung eines Zeugnisses ist ev. nicht möglich,\rda bei der Erstellung der "
              "Prüfungsfächer-Tabelle\rein Zuordnungsfehler (Code:30) aufgetreten ist!\r\rPrüfen Sie die "
              "Fächer des Schülers und Ihre Fächerdefinitionen!\rBei dauerhaften Fehlern wenden Sie sich "
              "bitte an den Programmierer!");

    AbgangsfaecherTabelle completed{};
    EXPECT_EQ(AbgangsfaecherTabelleMessage(completed), "");
    completed[0] = 11;
    EXPECT_EQ(AbgangsfaecherTabelleMessage(completed),
              "Die Erstellung eines Zeugnisses ist ev. nicht möglich,\rda bei der Erstellung der "
              "Fächer-Tabelle (vor Kl. 11 abgeschlossen)\rein Zuordnungsfehler (Code:11) aufgetreten "
              "ist!\r\rPrüfen Sie die abgeschlossenen Fächer und Fremdsprachen des Schülers\rund deren "
              "Anzahl (max. 6 Fächer zugelassen)!\rBei dauerhaften Fehlern wenden Sie sich bitte an den "
              "Programmierer!");
}
