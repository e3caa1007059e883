/*
 * Turns one record image of database version 1 or 2 into the current StudentRecord. Both
 * converters copy the leading part that matches the current layout byte for byte, then re-cut each
 * text so no bytes after its length survive. Next they fill the fields the old version lacks with
 * blank values, and finally copyTail fetches the reserves and notes from their older offsets.
 * Version 2 matches the current layout up to the leaving fields; version 1 matches only up to the
 * language rows, which it stores with a 72-byte stride and are read field by field.
 */
#include "data/OlderRecordFormats.h"

#include <cstring>

namespace velmora {

namespace {

// Offsets of the parts that moved. Version 2 lacks the leaving fields, version 1 also the
// completed-subject rows and the final grade of the languages.
constexpr std::size_t kVersion2SharedEnd = offsetof(StudentRecord, AbgangJahrgang);  // 4528
// Offsets inside a version-2 image of Reserve3, the notes block and Reserve5.
constexpr std::size_t kVersion2Reserve3 = 4528;
constexpr std::size_t kVersion2Notes = 4630;
constexpr std::size_t kVersion2Reserve5 = 6736;

constexpr std::size_t kVersion1SharedEnd = offsetof(StudentRecord, Fremdsprachen);  // 3788
constexpr std::size_t kVersion1LanguageRowSize = 72;
// Offsets of the same three parts inside a version-1 image.
constexpr std::size_t kVersion1Reserve3 = 4148;
constexpr std::size_t kVersion1Notes = 4250;
constexpr std::size_t kVersion1Reserve5 = 6352;

// interneNotizen and Reserve4 move as one block.
constexpr std::size_t kNotesBlockSize =
    offsetof(StudentRecord, pad4) - offsetof(StudentRecord, interneNotizen);
static_assert(kNotesBlockSize == 2102);
// Reserve5 ends both older images: 6752 − 6736 = 6368 − 6352 = 16 bytes. The version-1 language
// rows fill 4148 − 3788 = 360 bytes, five rows of 72, ending where Reserve3 starts. A layout
// change that breaks any of this fails to compile.
static_assert(kVersion2Reserve5 + sizeof(StudentRecord::Reserve5) == kVersion2RecordSize);
static_assert(kVersion1Reserve5 + sizeof(StudentRecord::Reserve5) == kVersion1RecordSize);
static_assert(kVersion1SharedEnd + kLanguageRows * kVersion1LanguageRowSize == kVersion1Reserve3);

// A text read from an older record: at most N characters, nothing after them. `from` is a
// copy, so a field may be cut in place.
template <std::size_t N> void copyText(Text<N>& to, const Text<N> from)
{
    // Zeroing first drops whatever followed the text in the old bytes. `from` is a value because
    // `to` and `from` are usually the same member, as in copySubjectRowTexts.
    std::memset(&to, 0, sizeof to);
    to.set(from.view());
}

template <std::size_t N> void copyTextAt(Text<N>& to, const char* bytes)
{
    Text<N> from;
    // The old bytes are copied into a local Text first, so the read does not depend on the
    // alignment of the older offset.
    std::memcpy(&from, bytes, sizeof from);
    copyText(to, from);
}

void copySubjectRowTexts(SubjectSlot& row)
{
    copyText(row.Fachname, row.Fachname);
    copyText(row.Kursname, row.Kursname);
    for (SemesterEntry& entry : row.Semesterdaten)
        copyText(entry.Bewertung, entry.Bewertung);
    copyText(row.Bewertung_prkt, row.Bewertung_prkt);
    copyText(row.Bewertung_schr, row.Bewertung_schr);
    copyText(row.Bewertung_mdl, row.Bewertung_mdl);
}

// The texts of the part every version shares (offsets 0..3787), cut in place.
void cutSharedTexts(StudentRecord& record)
{
    copyText(record.Schuelernummer, record.Schuelernummer);
    copyText(record.NutzerSchluessel, record.NutzerSchluessel);
    copyText(record.Name, record.Name);
    copyText(record.Vorname, record.Vorname);
    copyText(record.Geburtsdatum, record.Geburtsdatum);
    copyText(record.Geburtsort, record.Geburtsort);
    copyText(record.Vollanschrift, record.Vollanschrift);
    copyText(record.Reserve1, record.Reserve1);
    for (SubjectSlot& row : record.FaecherQualifikation)
        copySubjectRowTexts(row);
    copyText(record.Klasse, record.Klasse);
    copyText(record.Tutor, record.Tutor);
    copyText(record.Thema, record.Thema);
    copyText(record.Mentor, record.Mentor);
    copyText(record.Bewertung_Doku, record.Bewertung_Doku);
    copyText(record.Bewertung_Kollo, record.Bewertung_Kollo);
    copyText(record.Gesamtbewertung, record.Gesamtbewertung);
}

void cutLanguageAndCompletedTexts(StudentRecord& record)
{
    for (ForeignLanguageRow& row : record.Fremdsprachen) {
        copyText(row.Fremdsprache, row.Fremdsprache);
        copyText(row.vonJahrgang, row.vonJahrgang);
        copyText(row.bisJahrgang, row.bisJahrgang);
        copyText(row.Abschlussnote, row.Abschlussnote);
        copyText(row.Abschlussart, row.Abschlussart);
    }
    for (CompletedSubjectRow& row : record.abgeschlosseneFaecher) {
        copyText(row.Fachname, row.Fachname);
        copyText(row.vonJahrgang, row.vonJahrgang);
        copyText(row.bisJahrgang, row.bisJahrgang);
        copyText(row.Abschlussnote, row.Abschlussnote);
        copyText(row.Abschlussart, row.Abschlussart);
    }
}

void setAbgangDefaults(StudentRecord& record)
{
    record.AbgangJahrgang.set("--");
    record.AbgangHalbjahr.set("--");
    record.GymnOberstufeVon.set("");
    record.GymnOberstufeBis.set("");
    record.Zeugnisart = 0;
    record.Ueberlassungsart = 0;
}

void copyTail(StudentRecord& record, const char* bytes, std::size_t reserve3, std::size_t notes,
              std::size_t reserve5)
{
    copyTextAt(record.Reserve3, bytes + reserve3);
    // The notes block runs from interneNotizen up to pad4, 2102 bytes, and is copied raw without
    // cutting its texts.
    std::memcpy(reinterpret_cast<char*>(&record) + offsetof(StudentRecord, interneNotizen), bytes + notes,
                kNotesBlockSize);
    std::memcpy(&record.Reserve5, bytes + reserve5, sizeof record.Reserve5);
}

}  // namespace

StudentRecord ConvertVersion2Record(const char* bytes)
{
    // Value-initialising zeroes every field that the copies below leave untouched.
    StudentRecord record{};
    std::memcpy(&record, bytes, kVersion2SharedEnd);
    cutSharedTexts(record);
    // Version 2 already holds the language and completed rows at their current offsets, since they
    // lie before AbgangJahrgang; only their texts need cutting.
    cutLanguageAndCompletedTexts(record);
    setAbgangDefaults(record);
    copyTail(record, bytes, kVersion2Reserve3, kVersion2Notes, kVersion2Reserve5);
    return record;
}

StudentRecord ConvertVersion1Record(const char* bytes)
{
    StudentRecord record{};
    std::memcpy(&record, bytes, kVersion1SharedEnd);
    cutSharedTexts(record);

    for (int k = 0; k < kLanguageRows; ++k) {
        // Field offsets within a version-1 row: name 0, from-year 41, to-year 44, late flag 48,
        // kind 50. That version had no final grade, so it gets "-".
        const char* old = bytes + kVersion1SharedEnd + k * kVersion1LanguageRowSize;
        ForeignLanguageRow& row = record.Fremdsprachen[k];
        copyTextAt(row.Fremdsprache, old + 0);
        copyTextAt(row.vonJahrgang, old + 41);
        copyTextAt(row.bisJahrgang, old + 44);
        std::memcpy(&row.spaetbeginnend, old + 48, sizeof row.spaetbeginnend);
        row.Abschlussnote.set("-");
        copyTextAt(row.Abschlussart, old + 50);
    }
    // Version 1 has no completed-subject rows; they get the same blank values MakeBlankRecord
    // uses, with Reserve 0.
    for (CompletedSubjectRow& row : record.abgeschlosseneFaecher) {
        row.Fachname.set(kEmptyRow);
        row.vonJahrgang.set(kNoPoints);
        row.bisJahrgang.set(kNoPoints);
        row.Reserve = 0;
        row.Abschlussnote.set("-");
        row.Abschlussart.set(kEmptyRow);
    }
    setAbgangDefaults(record);
    copyTail(record, bytes, kVersion1Reserve3, kVersion1Notes, kVersion1Reserve5);
    return record;
}

}  // namespace velmora
