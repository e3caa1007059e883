/*
 * Defines one student record as nested fixed-size structs. The record holds 17 SubjectSlot rows,
 * each with six SemesterEntry items, plus five language rows and five completed-subject rows, and
 * every Text<N> field occupies N+1 bytes. Each struct is trivially copyable and its size and
 * offsets are pinned, so a record can be read, written, copied and compared as raw bytes. The
 * string constants are the markers that names and grades are compared against, and row() gives the
 * one-based row numbering.
 */
#pragma once

// The 6784-byte student record. Its layout is a file format: every offset is checked below
// against the layout of the .ORK database file. All fields use their natural alignment, the
// explicit pad bytes make the layout identical to the stored one.

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "data/Text.h"

namespace velmora {

// Words and doubles are stored in host byte order when the record is handled as bytes, so a
// big-endian build would misread every number; this assert stops such a build at compile time.
static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

// row(n) maps these row numbers to array indices 0..16.
inline constexpr int kSubjectRows = 17;  // rows 1..17; the editor shows rows 1..15
inline constexpr int kEditorSubjectRows = 15;
inline constexpr int kSemesterEntries = 6;  // 1..4 semesters, 5 and 6 saved demoted results
inline constexpr int kLanguageRows = 5;
inline constexpr int kCompletedRows = 5;
// Must equal sizeof(StudentRecord); the size assert further down enforces this.
inline constexpr std::size_t kStudentRecordSize = 6784;

// 65534 lies above kHighestKey, so no key in the regular range can equal it.
inline constexpr Word kTemplateKey = 65534;
inline constexpr Word kHighestKey = 65525;

inline constexpr std::string_view kEmptyRow = "   - - -";
inline constexpr std::string_view kUnknownRow = "   ???";
// Has one leading space, not three as in kUnknownRow, so IsEmptyName does not match this text.
inline constexpr std::string_view kNewRecordName = " ???";
// Two characters, so it fills a Text<2> grade field exactly; the row tests read this value as no
// grade.
inline constexpr std::string_view kNoPoints = "--";

// Based on Word so the values compare directly with the stored aktiv field.
enum RecordStatus : Word { kInactive = 0, kActive = 1, kDeleted = 2 };

// 8 bytes in all: the Text<2> takes 3 bytes, and pad0 moves Anrechnung to the even offset 4.
struct SemesterEntry {
    Text<2> Bewertung;
    std::uint8_t pad0;
    Word Anrechnung;
    Word Zusatzinfo;
};

// 126 bytes, so the 17 slots fill offsets 496 to 2638, exactly where Klasse starts.
struct SubjectSlot {
    Word Hauptfach;
    Text<40> Fachname;
    // Fachname ends at byte 43, and this pad brings Semesterzahl to the even offset 44.
    std::uint8_t pad0;
    Word Semesterzahl;
    Text<10> Kursname;
    std::uint8_t pad1;
    // Six entries of 8 bytes fill offsets 58 to 106.
    SemesterEntry Semesterdaten[kSemesterEntries];
    Word Pruefung_schr;
    Word Pruefung_mdl;
    Text<2> Bewertung_prkt;
    Text<2> Bewertung_schr;
    Text<2> Bewertung_mdl;
    // The three Text<2> grades sit at 110, 113 and 116 and end at 119; this pad aligns Reserve at
    // 120.
    std::uint8_t pad2;
    Word Reserve;
    Word doppeltWerten;
    Word BLLFach;
};

// 74 bytes: pad1 fills the byte that Word alignment would otherwise add as hidden padding.
struct ForeignLanguageRow {
    Text<40> Fremdsprache;
    Text<2> vonJahrgang;
    Text<2> bisJahrgang;
    std::uint8_t pad0;
    Word spaetbeginnend;
    Text<1> Abschlussnote;
    Text<20> Abschlussart;
    std::uint8_t pad1;
};

// Same byte layout as ForeignLanguageRow, with Reserve where that row has spaetbeginnend.
struct CompletedSubjectRow {
    Text<40> Fachname;
    Text<2> vonJahrgang;
    Text<2> bisJahrgang;
    std::uint8_t pad0;
    Word Reserve;
    Text<1> Abschlussnote;
    Text<20> Abschlussart;
    std::uint8_t pad1;
};

struct StudentRecord {
    Word aktiv;
    Word interneNummer;
    Text<20> Schuelernummer;
    Text<20> NutzerSchluessel;
    Text<30> Name;
    Text<30> Vorname;
    Text<10> Geburtsdatum;
    Text<80> Geburtsort;
    Word Geschlecht;
    Text<80> Vollanschrift;
    Text<100> Reserve1;
    // Raw bytes without a length byte, spanning offsets 384 to 494.
    std::uint8_t Reserve2[110];
    Word zurueck;
    SubjectSlot FaecherQualifikation[kSubjectRows];
    Text<5> Klasse;
    Text<20> Tutor;
    std::uint8_t pad0;
    Word VerordnungsVersion;
    Word Attest;
    Word Unbedenklichkeit;
    // A plain char array, not a Text, so it has no length byte; it spans 2672 to 3673, and pad1
    // realigns einbringen at 3674.
    char Bemerkungen[1001];
    std::uint8_t pad1;
    Word einbringen;
    Text<80> Thema;
    Text<20> Mentor;
    Text<2> Bewertung_Doku;
    Text<2> Bewertung_Kollo;
    Text<2> Gesamtbewertung;
    std::uint8_t pad2;
    // Five rows of 74 bytes fill 3788 to 4158, where the completed rows begin; those run to 4528.
    ForeignLanguageRow Fremdsprachen[kLanguageRows];
    CompletedSubjectRow abgeschlosseneFaecher[kCompletedRows];
    Text<2> AbgangJahrgang;
    Text<2> AbgangHalbjahr;
    Text<10> GymnOberstufeVon;
    Text<10> GymnOberstufeBis;
    Word Zeugnisart;
    Word Ueberlassungsart;
    Text<100> Reserve3;
    std::uint8_t pad3;
    char interneNotizen[2100];
    Word Reserve4;
    // Reserve4 ends at 6764, and these four bytes move the doubles to the 8-byte boundary 6768;
    // 6768 + 16 gives the record size 6784.
    std::uint8_t pad4[4];
    double Reserve5[2];

    // Subject row n (1..17), language row k (1..5), completed row k (1..5): the numbering
    // used throughout the program.
    SubjectSlot& row(int n) { return FaecherQualifikation[n - 1]; }
    // n must be 1..kSubjectRows; no range check is done.
    const SubjectSlot& row(int n) const { return FaecherQualifikation[n - 1]; }
};

// Value-type guarantees: a byte copy is a complete copy.
static_assert(std::is_trivially_copyable_v<StudentRecord>);
// Standard layout makes offsetof on these structs well defined.
static_assert(std::is_standard_layout_v<StudentRecord>);

// Each assert fails the build if a field moves, so any change to a struct must keep these numbers
// or the stored files no longer match.
static_assert(sizeof(SemesterEntry) == 8);
static_assert(offsetof(SemesterEntry, Bewertung) == 0);
static_assert(offsetof(SemesterEntry, Anrechnung) == 4);
static_assert(offsetof(SemesterEntry, Zusatzinfo) == 6);

static_assert(sizeof(SubjectSlot) == 126);
static_assert(offsetof(SubjectSlot, Hauptfach) == 0);
static_assert(offsetof(SubjectSlot, Fachname) == 2);
static_assert(offsetof(SubjectSlot, Semesterzahl) == 44);
static_assert(offsetof(SubjectSlot, Kursname) == 46);
static_assert(offsetof(SubjectSlot, Semesterdaten) == 58);
static_assert(offsetof(SubjectSlot, Pruefung_schr) == 106);
static_assert(offsetof(SubjectSlot, Pruefung_mdl) == 108);
static_assert(offsetof(SubjectSlot, Bewertung_prkt) == 110);
// Text has byte alignment, so Text fields can sit at odd offsets such as 113.
static_assert(offsetof(SubjectSlot, Bewertung_schr) == 113);
static_assert(offsetof(SubjectSlot, Bewertung_mdl) == 116);
static_assert(offsetof(SubjectSlot, Reserve) == 120);
static_assert(offsetof(SubjectSlot, doppeltWerten) == 122);
static_assert(offsetof(SubjectSlot, BLLFach) == 124);

static_assert(sizeof(ForeignLanguageRow) == 74);
static_assert(offsetof(ForeignLanguageRow, Fremdsprache) == 0);
// At 41, directly after the 41-byte Fremdsprache, for the same reason of byte alignment.
static_assert(offsetof(ForeignLanguageRow, vonJahrgang) == 41);
static_assert(offsetof(ForeignLanguageRow, bisJahrgang) == 44);
static_assert(offsetof(ForeignLanguageRow, spaetbeginnend) == 48);
static_assert(offsetof(ForeignLanguageRow, Abschlussnote) == 50);
static_assert(offsetof(ForeignLanguageRow, Abschlussart) == 52);

static_assert(sizeof(CompletedSubjectRow) == 74);
static_assert(offsetof(CompletedSubjectRow, Fachname) == 0);
static_assert(offsetof(CompletedSubjectRow, vonJahrgang) == 41);
static_assert(offsetof(CompletedSubjectRow, bisJahrgang) == 44);
static_assert(offsetof(CompletedSubjectRow, Reserve) == 48);
static_assert(offsetof(CompletedSubjectRow, Abschlussnote) == 50);
static_assert(offsetof(CompletedSubjectRow, Abschlussart) == 52);

static_assert(sizeof(StudentRecord) == kStudentRecordSize);
static_assert(offsetof(StudentRecord, aktiv) == 0);
static_assert(offsetof(StudentRecord, interneNummer) == 2);
static_assert(offsetof(StudentRecord, Schuelernummer) == 4);
static_assert(offsetof(StudentRecord, NutzerSchluessel) == 25);
static_assert(offsetof(StudentRecord, Name) == 46);
static_assert(offsetof(StudentRecord, Vorname) == 77);
static_assert(offsetof(StudentRecord, Geburtsdatum) == 108);
static_assert(offsetof(StudentRecord, Geburtsort) == 119);
static_assert(offsetof(StudentRecord, Geschlecht) == 200);
static_assert(offsetof(StudentRecord, Vollanschrift) == 202);
static_assert(offsetof(StudentRecord, Reserve1) == 283);
static_assert(offsetof(StudentRecord, Reserve2) == 384);
static_assert(offsetof(StudentRecord, zurueck) == 494);
static_assert(offsetof(StudentRecord, FaecherQualifikation) == 496);
static_assert(offsetof(StudentRecord, Klasse) == 2638);
static_assert(offsetof(StudentRecord, Tutor) == 2644);
static_assert(offsetof(StudentRecord, VerordnungsVersion) == 2666);
static_assert(offsetof(StudentRecord, Attest) == 2668);
static_assert(offsetof(StudentRecord, Unbedenklichkeit) == 2670);
static_assert(offsetof(StudentRecord, Bemerkungen) == 2672);
static_assert(offsetof(StudentRecord, einbringen) == 3674);
static_assert(offsetof(StudentRecord, Thema) == 3676);
static_assert(offsetof(StudentRecord, Mentor) == 3757);
static_assert(offsetof(StudentRecord, Bewertung_Doku) == 3778);
static_assert(offsetof(StudentRecord, Bewertung_Kollo) == 3781);
static_assert(offsetof(StudentRecord, Gesamtbewertung) == 3784);
static_assert(offsetof(StudentRecord, Fremdsprachen) == 3788);
static_assert(offsetof(StudentRecord, abgeschlosseneFaecher) == 4158);
static_assert(offsetof(StudentRecord, AbgangJahrgang) == 4528);
static_assert(offsetof(StudentRecord, AbgangHalbjahr) == 4531);
static_assert(offsetof(StudentRecord, GymnOberstufeVon) == 4534);
static_assert(offsetof(StudentRecord, GymnOberstufeBis) == 4545);
static_assert(offsetof(StudentRecord, Zeugnisart) == 4556);
static_assert(offsetof(StudentRecord, Ueberlassungsart) == 4558);
static_assert(offsetof(StudentRecord, Reserve3) == 4560);
static_assert(offsetof(StudentRecord, interneNotizen) == 4662);
static_assert(offsetof(StudentRecord, Reserve4) == 6762);
static_assert(offsetof(StudentRecord, Reserve5) == 6768);

// Two records are the same when their stored bytes are. The layout above has no implicit
// padding (every byte is a field or an explicit reserve), so the byte image is the record.
inline bool SameRecordBytes(const StudentRecord& a, const StudentRecord& b)
{
    // Bytes past a Text's current length take part in the comparison, so two records with equal
    // visible texts can still compare unequal.
    return std::memcmp(&a, &b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

}  // namespace velmora
