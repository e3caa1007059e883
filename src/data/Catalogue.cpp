/*
 * Builds the default subject catalogue and answers which catalogue attributes a subject name has.
 * Each entry is reduced by attributeBits to a 32-bit mask with one bit per attribute selector.
 * Selectors without a stored flag are set on every entry, so for them only the name has to match.
 * FindSubject returns the first entry whose name matches and whose mask has the selector's bit.
 * SubjectAttributes merges the masks of every entry with that name except entry 0. SubjectIndex
 * and RowAttributes cache names, masks and per-row results, so repeated questions do not rescan
 * the catalogue.
 */
#include "data/Catalogue.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "data/Cp1252.h"

namespace velmora {

namespace {

using Flag = Word SubjectDefinition::*;

// setBlank converts the name to the catalogue's code page. field and position go to AufgabenFeld
// and Zeugnisposition, and each listed flag is set to 1.
struct DefaultSubject {
    const char* name;  // UTF-8
    Word field;
    Word position;
    std::initializer_list<Flag> flags;
};

constexpr Flag kMain = &SubjectDefinition::istHauptfach;
constexpr Flag kNormal = &SubjectDefinition::istNormal;
constexpr Flag kLanguage = &SubjectDefinition::istFremdsprache;
constexpr Flag kScience = &SubjectDefinition::istNaturwissenschaft;
constexpr Flag kSocial = &SubjectDefinition::istGesellschaftswissenschaft;
constexpr Flag kReligion = &SubjectDefinition::istReligionPhilosophie;
constexpr Flag kFhrSocial = &SubjectDefinition::istFHRGesellschaftsfach;

// Entries 1..24 of the default catalogue; 25..30 are blank.
const DefaultSubject kDefaultSubjects[] = {
    {"Biologie", 3, 18, {kMain, kScience}},
    {"Chemie", 3, 19, {kMain, kScience}},
    {"Deutsch", 1, 1, {kMain, &SubjectDefinition::istFach1, &SubjectDefinition::Pflichtfach1}},
    {"Englisch", 1, 2, {kMain, kLanguage}},
    {"evangelische Religion", 2, 13, {kNormal, kReligion, kSocial}},
    {"Französisch", 1, 0, {kMain, kLanguage}},
    {"Geografie", 2, 11, {kNormal, kSocial, kFhrSocial}},
    {"Geschichte und Politische Bildung",
     2,
     9,
     {kMain, &SubjectDefinition::istFach3, &SubjectDefinition::Pflichtfach3, kSocial, kFhrSocial}},
    {"Griechisch", 1, 0, {kMain, kLanguage}},
    {"Informatik", 0, 24, {kNormal}},
    {"katholische Religion", 2, 13, {kNormal, kReligion, kSocial}},
    {"Kunst und Gestaltung",
     1,
     8,
     {kNormal, &SubjectDefinition::istKunstMusik, &SubjectDefinition::istKunst}},
    {"Latein", 1, 0, {kMain, kLanguage}},
    {"Mathematik", 3, 17, {kMain, &SubjectDefinition::istFach2, &SubjectDefinition::Pflichtfach2}},
    {"Musik",
     1,
     7,
     {kNormal, &SubjectDefinition::istKunstMusik, &SubjectDefinition::istMusik,
      &SubjectDefinition::PraxisHauptfach}},
    {"Physik", 3, 20, {kMain, kScience}},
    {"Philosophie", 2, 14, {kNormal, kReligion, kSocial}},
    {"Polnisch", 1, 0, {kMain, kLanguage}},
    {"Russisch", 1, 0, {kMain, kLanguage}},
    {"Schwedisch", 1, 0, {kMain, kLanguage}},
    {"Sozialkunde", 2, 10, {kNormal, kSocial, kFhrSocial}},
    {"Spanisch", 1, 0, {kMain, kLanguage}},
    {"Sport", 0, 23, {kNormal, &SubjectDefinition::istSport, &SubjectDefinition::PraxisHauptfach}},
    {"Wirtschaft", 2, 12, {kNormal, kSocial}},
};

// The flag each attribute selector looks at; the selectors not listed here (and 21, below)
// compare the name alone.
struct AttributeFlag {
    int attribute;
    Flag flag;
};
// Each selector listed here is marked as flag-backed in attributeBits. Every other selector in
// 0..31 is set for all entries.
constexpr AttributeFlag kAttributeFlags[] = {
    {kAttrFach1, &SubjectDefinition::istFach1},
    {kAttrFach2, &SubjectDefinition::istFach2},
    {kAttrFach3, &SubjectDefinition::istFach3},
    {kAttrPflichtfach1, &SubjectDefinition::Pflichtfach1},
    {kAttrPflichtfach2, &SubjectDefinition::Pflichtfach2},
    {kAttrPflichtfach3, &SubjectDefinition::Pflichtfach3},
    {kAttrSport, &SubjectDefinition::istSport},
    {kAttrHauptfach, &SubjectDefinition::istHauptfach},
    {kAttrFremdsprache, &SubjectDefinition::istFremdsprache},
    {kAttrNaturwissenschaft, &SubjectDefinition::istNaturwissenschaft},
    {kAttrReligionPhilosophie, &SubjectDefinition::istReligionPhilosophie},
    {kAttrKunstMusik, &SubjectDefinition::istKunstMusik},
    {kAttrKunst, &SubjectDefinition::istKunst},
    {kAttrMusik, &SubjectDefinition::istMusik},
    {kAttrGesellschaftswissenschaft, &SubjectDefinition::istGesellschaftswissenschaft},
    {kAttrHauptfachErlaubt, &SubjectDefinition::HauptfachErlaubt},
    {kAttrNormal, &SubjectDefinition::istNormal},
    {kAttrFHRGesellschaftsfach, &SubjectDefinition::istFHRGesellschaftsfach},
};

// kAttrCoreOrScienceOrLanguage has no stored flag of its own, so attributeBits computes it from
// these four flags.
bool isCoreOrScienceOrLanguage(const SubjectDefinition& subject)
{
    return subject.Pflichtfach1 == 1 || subject.Pflichtfach2 == 1 || subject.istNaturwissenschaft == 1 ||
           subject.istFremdsprache == 1;
}

// Bit a set for every selector a (0..31) the entry satisfies.
std::uint32_t attributeBits(const SubjectDefinition& subject)
{
    // flagged starts with the computed selector's bit, so that bit is not forced on by ~flagged
    // below.
    std::uint32_t flagged = 1u << kAttrCoreOrScienceOrLanguage;
    std::uint32_t bits = isCoreOrScienceOrLanguage(subject) ? flagged : 0u;
    for (const AttributeFlag& entry : kAttributeFlags) {
        flagged |= 1u << entry.attribute;
        // Only a stored value of exactly 1 sets a bit. A 2 or any other nonzero value leaves it
        // clear.
        bits |= subject.*entry.flag == 1 ? 1u << entry.attribute : 0u;
    }
    // Example: an entry with only istSport = 1 gets the kAttrSport bit plus every bit that neither
    // the table nor the computed selector owns. Those unowned selectors therefore match any entry
    // of the name.
    return bits | ~flagged;
}

void setBlank(SubjectDefinition& subject, const char* name)
{
    // Zeroing first leaves every field not set below at 0, all flags included.
    std::memset(&subject, 0, sizeof subject);
    subject.Fachname.set(cp1252::fromUtf8(name));
    subject.HauptfachErlaubt = 1;
    subject.StundenHauptfach = 4;
    subject.StundenNormal = 2;
    subject.Faktor1 = 1.0;
    subject.Faktor2 = 1.0;
    subject.Text1.set(" -- leer --");
    subject.Text2.set(" -- leer --");
}

// Asked-for names are cut to this capacity before comparing, so a longer name still matches its
// stored, truncated form.
constexpr std::size_t kCatalogueNameLength = decltype(SubjectDefinition::Fachname)::capacity;

}  // namespace

void SetDefaultCatalogue(SubjectCatalogue& catalogue)
{
    // Starts at 1 because entry 0 is built separately below.
    for (int index = 1; index < kCatalogueEntries; ++index)
        setBlank(catalogue[index], "   - - -");
    // Unlike setBlank, this leaves HauptfachErlaubt and both hour counts at 0 for entry 0.
    std::memset(&catalogue[0], 0, sizeof catalogue[0]);
    catalogue[0].Fachname.set(kEmptyRow);
    catalogue[0].Faktor1 = 1.0;
    catalogue[0].Faktor2 = 1.0;
    catalogue[0].Text1.set(" -- leer --");
    catalogue[0].Text2.set(" -- leer --");

    // Entries are filled in table order from index 1. setBlank zeroes each entry, so the flags
    // must be set after it. The 24 defaults need at least 25 entries.
    int index = 1;
    for (const DefaultSubject& subject : kDefaultSubjects) {
        SubjectDefinition& entry = catalogue[index++];
        setBlank(entry, subject.name);
        entry.AufgabenFeld = subject.field;
        entry.Zeugnisposition = subject.position;
        for (Flag flag : subject.flags)
            entry.*flag = 1;
    }
}

namespace {

// Bit of an attribute selector in attributeBits: selectors outside 0..31 compare the name alone.
std::uint32_t selectorBit(int attribute)
{
    // For a uint32 a shift by 32 or more is undefined, so out-of-range selectors are mapped to
    // kAttrNameOnly's bit instead.
    return 1u << (attribute >= 0 && attribute < 32 ? attribute : kAttrNameOnly);
}

// The lookups over any view of the catalogue: `nameAt(i)` is entry i's name, `bitsAt(i)` its
// attributeBits (asked for entries of the name only).
template <typename NameAt, typename BitsAt>
int firstQualifying(NameAt nameAt, BitsAt bitsAt, std::string_view name, int attribute)
{
    const std::string_view compared = name.substr(0, kCatalogueNameLength);
    const std::uint32_t bit = selectorBit(attribute);
    for (int index = 0; index < kCatalogueEntries; ++index) {
        if (SameSubjectName(nameAt(index), compared) && (bitsAt(index) & bit) != 0)
            return index;
    }
    // The same 0 comes back when entry 0 itself is the first match. A caller indexing the
    // catalogue with the result then reads entry 0 in both cases.
    return 0;
}

template <typename NameAt, typename BitsAt>
std::uint32_t foundAttributes(NameAt nameAt, BitsAt bitsAt, std::string_view name)
{
    // FindSubject returns the first qualifying entry, and index 0 means "none": an attribute
    // that entry 0 of the same name carries is never found.
    const std::string_view compared = name.substr(0, kCatalogueNameLength);
    std::uint32_t found = 0;
    std::uint32_t blocked = 0;
    for (int index = 0; index < kCatalogueEntries; ++index) {
        if (SameSubjectName(nameAt(index), compared))
            (index == 0 ? blocked : found) |= bitsAt(index);
    }
    // Example: entry 0 and entry 5 are both named X. Entry 0 has Sport and entry 5 has Sport and
    // Hauptfach, so the result is Hauptfach alone. Entry 0 also blocks the always-set unowned
    // bits.
    return found & ~blocked;
}

auto namesOf(const SubjectCatalogue& catalogue)
{
    // The lambdas hold the catalogue by reference. They are used only inside the call that creates
    // them.
    return [&catalogue](int index) { return catalogue[static_cast<std::size_t>(index)].Fachname.view(); };
}

auto bitsOf(const SubjectCatalogue& catalogue)
{
    return [&catalogue](int index) { return attributeBits(catalogue[static_cast<std::size_t>(index)]); };
}

auto namesOf(const SubjectIndex& subjects)
{
    return [&subjects](int index) { return subjects.name(index); };
}

auto bitsOf(const SubjectIndex& subjects)
{
    return [&subjects](int index) { return subjects.bits(index); };
}

}  // namespace

SubjectIndex::SubjectIndex(const SubjectCatalogue& catalogue) : catalogue_(&catalogue)
{
    // The names are kept as views into the catalogue's entries, so the index depends on that
    // catalogue staying alive.
    for (std::size_t index = 0; index < names_.size(); ++index)
        names_[index] = catalogue[index].Fachname.view();
}

std::uint32_t SubjectIndex::bits(int index) const
{
    const auto entry = static_cast<std::size_t>(index);
    // known_ keeps one bit per entry. A mask is computed on its first request and then reused, so
    // a later change to that entry's flags is not seen.
    if ((known_ >> entry & 1u) == 0) {
        bits_[entry] = attributeBits((*catalogue_)[entry]);
        known_ |= 1u << entry;
    }
    return bits_[entry];
}

int FindSubject(const SubjectCatalogue& catalogue, std::string_view name, int attribute)
{
    return firstQualifying(namesOf(catalogue), bitsOf(catalogue), name, attribute);
}

int FindSubject(const SubjectIndex& subjects, std::string_view name, int attribute)
{
    return firstQualifying(namesOf(subjects), bitsOf(subjects), name, attribute);
}

SubjectAttributes::SubjectAttributes(const SubjectCatalogue& catalogue, std::string_view name)
    : bits_(foundAttributes(namesOf(catalogue), bitsOf(catalogue), name))
{
}

SubjectAttributes::SubjectAttributes(const SubjectIndex& subjects, std::string_view name)
    : bits_(foundAttributes(namesOf(subjects), bitsOf(subjects), name))
{
}

bool SubjectAttributes::has(int attribute) const
{
    return (bits_ & selectorBit(attribute)) != 0;
}

bool RowAttributes::has(int row, int attribute) const
{
    // The row number itself is the bit number (rows 1..17, bit 0 unused), while rows_ is indexed
    // at row - 1.
    const std::uint32_t bit = 1u << row;
    if ((looked_ & bit) == 0) {
        const std::string_view name = record_.row(row).Fachname.view();
        // Uses the SubjectIndex when one was given and otherwise scans the catalogue. The result
        // is cached, so a name changed afterwards is not read again.
        rows_[row - 1] =
            subjects_ ? SubjectAttributes(*subjects_, name) : SubjectAttributes(*catalogue_, name);
        looked_ |= bit;
    }
    return rows_[row - 1].has(attribute);
}

bool HasAttribute(const SubjectCatalogue& catalogue, std::string_view name, int attribute,
                  std::size_t flagOffset)
{
    // When no entry qualifies, FindSubject gives 0, so the flag is read from entry 0.
    const SubjectDefinition& subject = catalogue[FindSubject(catalogue, name, attribute)];
    Word flag = 0;
    // The Word is copied out at flagOffset instead of being read through a cast pointer, so the
    // offset need not be aligned for Word. It must lie within SubjectDefinition.
    std::memcpy(&flag, reinterpret_cast<const char*>(&subject) + flagOffset, sizeof flag);
    return flag == 1;
}

}  // namespace velmora
