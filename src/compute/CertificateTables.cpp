/*
 * Builds the three certificate tables and their messages. SubjectPlacer walks subject rows 1..17
 * once and looks up every catalogue entry with the row's name. It writes the row number into a
 * fixed position, the religion row or the next free cell of the entry's field, and sums error
 * codes as placements fail. ExamList collects the examination table in separate passes by kind.
 * The leaving table gathers completed subjects and early-ending languages before an optional
 * stable sort. Cell 0 of each table carries the code that the message functions turn into text.
 */
#include "compute/CertificateTables.h"

#include <algorithm>
#include <string_view>

namespace velmora {

namespace {

constexpr Word kReligionPosition = 13;

// Names equal to kEmptyRow or kUnknownRow count as no subject, so such rows are neither placed nor
// listed.
bool IsNamed(std::string_view name)
{
    return name != kEmptyRow && name != kUnknownRow;
}

// The next free row of one field of the certificate.
struct FieldCounter {
    // `next` is the certificate cell the next subject of this field takes; `errorCode` is added to
    // the sum each time the field has no usable cell.
    int next;
    Word errorCode;
};

class SubjectPlacer {
public:
    explicit SubjectPlacer(const SubjectCatalogue& catalogue) : catalogue_(catalogue) {}

    FaecherTabelle build(const StudentRecord& record)
    {
        // Rows go in order 1..17, so within a field a lower row number gets the earlier
        // certificate row.
        for (int m = 1; m <= kSubjectRows; ++m) {
            if (IsNamed(record.row(m).Fachname.view()))
                placeRow(m, record.row(m).Fachname.view());
        }
        if (religions_ == 0)
            table_[kReligionPosition] = 0;
        // A sum beyond the cell keeps the highest code instead of wrapping round to "no error".
        table_[0] = static_cast<Word>(std::min(error_, 0xFFFF));
        return table_;
    }

private:
    void placeRow(int m, std::string_view name)
    {
        bool placed = false;
        // Every entry of that name acts, not only the first.
        for (int entry = 1; entry < kCatalogueEntries; ++entry) {
            if (catalogue_[entry].Fachname.view() == name)
                placed = placeByEntry(m, catalogue_[entry]) || placed;
        }
        // This is reached with no matching catalogue entry or when every match failed. The sum so
        // far is then replaced, for example 11 becomes 10000.
        if (!placed)
            markUnplaceable(m, kUnplaceable, true);
    }

    bool placeByEntry(int m, const SubjectDefinition& entry)
    {
        // Position 0 means no fixed row, so the field decides. Positions 1..25 are written without
        // checking whether the cell is already taken.
        const Word position = entry.Zeugnisposition;
        if (position == kReligionPosition)
            return placeReligion(m);
        if (position > kCertificatePositions) {
            markUnplaceable(m, kUnplaceable, false);  // no such row on the certificate
            return false;
        }
        if (position > 0) {
            table_[position] = static_cast<Word>(m);
            return true;
        }
        // AufgabenFeld 0..3 picks the others, language, social-science or science counter. Any
        // other value adds kUnplaceable without replacing the sum.
        switch (entry.AufgabenFeld) {
        case 0:
            return placeInField(m, others_);
        case 1:
            return placeInField(m, languages_);
        case 2:
            return placeInField(m, socialSciences_);
        case 3:
            return placeInField(m, sciences_);
        default:
            markUnplaceable(m, kUnplaceable, false);
            return false;
        }
    }

    // The first religion (or philosophy in its place) takes row 13, the second and third go to
    // the social-science rows, a fourth takes row 13 again.
    bool placeReligion(int m)
    {
        bool placed = true;
        // religions_ counts only placed religions. When the social-science rows are full, the
        // count does not rise and the next religion tries those rows again. A fourth religion
        // (count 3) overwrites row 13.
        if (religions_ == 1 || religions_ == 2)
            placed = placeInField(m, socialSciences_);
        else
            table_[kReligionPosition] = static_cast<Word>(m);
        if (placed)
            ++religions_;
        return placed;
    }

    bool placeInField(int m, FieldCounter& counter)
    {
        // A full field does not advance its counter, so every later subject of that field fails as
        // well. Example: others start at 25, so a second "other" subject finds next = 26 and adds
        // 1000.
        if (counter.next > kCertificatePositions || table_[counter.next] != 0) {
            error_ += counter.errorCode;
            return false;
        }
        table_[counter.next++] = static_cast<Word>(m);
        return true;
    }

    // `replace`: the subject found no row at all, and its code replaces the sum so far.
    void markUnplaceable(int m, Word code, bool replace)
    {
        // Cell 26 keeps only the last row marked here.
        error_ = replace ? code : error_ + code;
        table_[kUnplacedCell] = static_cast<Word>(m);
    }

    const SubjectCatalogue& catalogue_;
    FaecherTabelle table_{};
    FieldCounter languages_{3, kNoFreeLanguageRow};
    FieldCounter socialSciences_{15, kNoFreeSocialScienceRow};
    FieldCounter sciences_{21, kNoFreeScienceRow};
    FieldCounter others_{25, kNoFreeOtherRow};
    int religions_ = 0;
    int error_ = 0;
};

// Appends entries to the examination table: every entry is counted, only six are kept.
struct ExamList {
    // Cell 0 is kept for the error code. Because count rises before the write, entries 1..6 fill
    // cells 1..6, and a seventh is counted but dropped.
    PruefungsfaecherTabelle table{};
    int count = 0;

    void add(Word entry)
    {
        ++count;
        if (count < static_cast<int>(table.size()))
            table[count] = entry;
    }
};

std::string_view AbgangsName(const StudentRecord& record, Word entry)
{
    return entry > kLanguageEntry ? record.Fremdsprachen[entry - kLanguageEntry - 1].Fremdsprache.view()
                                  : record.abgeschlosseneFaecher[entry - 1].Fachname.view();
}

std::pair<std::string_view, std::string_view> AbgangsYears(const StudentRecord& record, Word entry)
{
    if (entry > kLanguageEntry) {
        const ForeignLanguageRow& row = record.Fremdsprachen[entry - kLanguageEntry - 1];
        return {row.vonJahrgang.view(), row.bisJahrgang.view()};
    }
    const CompletedSubjectRow& row = record.abgeschlosseneFaecher[entry - 1];
    return {row.vonJahrgang.view(), row.bisJahrgang.view()};
}

bool EndsInQualificationPhase(std::string_view bisJahrgang)
{
    return bisJahrgang == "11" || bisJahrgang == "12" || bisJahrgang == "13";
}

std::string CodeText(Word code)
{
    return std::to_string(code);
}

const std::string kCheckAndContact = "\r\rPrüfen Sie die Fächer des Schülers und Ihre Fächerdefinitionen!"
                                     "\rBei dauerhaften Fehlern wenden Sie sich bitte an den Programmierer!";
const std::string kNotPossible = "Die Erstellung eines Zeugnisses ist ev. nicht möglich,\r";

}  // namespace

FaecherTabelle BuildFaecherTabelle(const StudentRecord& record, const SubjectCatalogue& catalogue)
{
    return SubjectPlacer(catalogue).build(record);
}

PruefungsfaecherTabelle BuildPruefungsfaecherTabelle(const StudentRecord& record,
                                                     const AbiturDefinitions& definitions)
{
    ExamList list;
    // Each pass walks rows 1..17 with its own filter, so the table order is doubled exams, written
    // exams, the BLL, then oral exams.
    auto addRows = [&](auto takes) {
        for (int m = 1; m <= kSubjectRows; ++m) {
            const SubjectSlot& slot = record.row(m);
            if (IsNamed(slot.Fachname.view()) && takes(slot))
                list.add(static_cast<Word>(m));
        }
    };
    addRows([](const SubjectSlot& s) {
        return s.doppeltWerten == 1 && s.Hauptfach == 1 && (s.Pruefung_schr == 1 || s.Pruefung_mdl == 1);
    });
    // These are running totals: `written` includes the doubled entries and the BLL entry.
    const int doubled = list.count;
    addRows([](const SubjectSlot& s) { return s.doppeltWerten == 0 && s.Pruefung_schr == 1; });
    if (record.einbringen == 1)
        list.add(0);
    const int written = list.count;
    addRows([](const SubjectSlot& s) {
        return s.doppeltWerten == 0 && s.Pruefung_mdl == 1 && s.Pruefung_schr == 0;
    });

    int error = 0;
    // Only the first failing test sets the code. Example: with AnzahlPruefungsfaecher 5 and 4
    // entries the code is 400. With 5 entries but 3 written against 4 required it is 30.
    if (list.count < definitions.AnzahlPruefungsfaecher)
        error = 100 * list.count;
    else if (written < definitions.AnzahlSchriftlichePruefungen)
        error = 10 * written;
    else if (doubled < definitions.AnzahlDoppelfaecher)
        error = doubled;
    list.table[0] = static_cast<Word>(error);
    return list.table;
}

AbgangsfaecherTabelle BuildAbgangsfaecherTabelle(const StudentRecord& record, Word abgangSortierung)
{
    AbgangsfaecherTabelle table{};
    int n = 0;
    int error = 0;
    // Completed subjects take the first cells in row order, and languages follow in the cells
    // left.
    for (int k = 1; k <= kCompletedRows; ++k) {
        if (IsNamed(record.abgeschlosseneFaecher[k - 1].Fachname.view()))
            table[++n] = static_cast<Word>(k);
    }
    for (int k = 1; k <= kLanguageRows; ++k) {
        const ForeignLanguageRow& row = record.Fremdsprachen[k - 1];
        if (!IsNamed(row.Fremdsprache.view()))
            continue;
        // A language with no final year group adds 1 and is not listed. One ending in 11..13 is
        // skipped without error. Example: with 5 filled cells and three early languages, the first
        // takes cell 6 and the other two add 20.
        if (row.bisJahrgang.view() == kNoPoints)
            error += 1;
        else if (EndsInQualificationPhase(row.bisJahrgang.view()))
            continue;
        else if (n == kAbgangsRows)
            error += 10;
        else
            table[++n] = static_cast<Word>(k + kLanguageEntry);
    }

    // A stable sort of the filled cells: a pair changes places only when the first is greater.
    auto* filled = table.data() + 1;
    if (abgangSortierung == 1) {
        std::stable_sort(filled, filled + n,
                         [&](Word a, Word b) { return AbgangsName(record, a) < AbgangsName(record, b); });
    } else if (abgangSortierung == 2) {
        std::stable_sort(filled, filled + n,
                         [&](Word a, Word b) { return AbgangsYears(record, a) < AbgangsYears(record, b); });
    }
    table[0] = static_cast<Word>(error);
    return table;
}

std::string FaecherTabelleMessage(const FaecherTabelle& table)
{
    if (table[0] == 0)
        return {};
    // The unplaced row from cell 26 is shown in brackets after the code.
    return kNotPossible +
           "da bei der Erstellung der Fächer-Tabelle\rein Zuordnungsfehler (Code:" + CodeText(table[0]) +
           " (" + CodeText(table[kUnplacedCell]) + ")) aufgetreten ist!" + kCheckAndContact;
}

std::string PruefungsfaecherTabelleMessage(const PruefungsfaecherTabelle& table)
{
    if (table[0] == 0)
        return {};
    return kNotPossible + "da bei der Erstellung der Prüfungsfächer-Tabelle\rein Zuordnungsfehler (Code:" +
           CodeText(table[0]) + ") aufgetreten ist!" + kCheckAndContact;
}

std::string AbgangsfaecherTabelleMessage(const AbgangsfaecherTabelle& table)
{
    if (table[0] == 0)
        return {};
    return kNotPossible +
           "da bei der Erstellung der Fächer-Tabelle (vor Kl. 11 abgeschlossen)\rein Zuordnungsfehler "
           "(Code:" +
           CodeText(table[0]) +
           ") aufgetreten ist!\r\rPrüfen Sie die abgeschlossenen Fächer und Fremdsprachen des Schülers"
           "\rund deren Anzahl (max. 6 Fächer zugelassen)!"
           "\rBei dauerhaften Fehlern wenden Sie sich bitte an den Programmierer!";
}

}  // namespace velmora
