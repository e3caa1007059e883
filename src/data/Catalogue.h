#pragma once

// The subject catalogue's defaults and lookups.

#include <array>
#include <cstdint>
#include <string_view>

#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// Attribute selectors of FindSubject: each names one flag of a catalogue entry.
enum SubjectAttribute : int {
    kAttrNameOnly = 0,
    kAttrFach1 = 1,
    kAttrFach2 = 2,
    kAttrFach3 = 3,
    kAttrPflichtfach1 = 5,
    kAttrPflichtfach2 = 6,
    kAttrPflichtfach3 = 7,
    kAttrSport = 8,
    kAttrHauptfach = 10,
    kAttrFremdsprache = 11,
    kAttrNaturwissenschaft = 12,
    kAttrReligionPhilosophie = 13,
    kAttrKunstMusik = 14,
    kAttrKunst = 15,
    kAttrMusik = 16,
    kAttrGesellschaftswissenschaft = 17,
    kAttrHauptfachErlaubt = 18,
    kAttrNormal = 19,
    kAttrFHRGesellschaftsfach = 20,
    kAttrCoreOrScienceOrLanguage = 21,  // Pflichtfach1, Pflichtfach2, science or language
};

void SetDefaultCatalogue(SubjectCatalogue& catalogue);

// Two subject names are the same. Most catalogue entries differ from a name in length or in
// the first character, which spares the full comparison in the lookups.
inline bool SameSubjectName(std::string_view entry, std::string_view name)
{
    return entry.size() == name.size() && (entry.empty() || entry.front() == name.front()) && entry == name;
}

// Index 0..30 of the first entry named `name` (exact, at most 40 characters) whose attribute
// flag is 1; 0 when none qualifies (entry 0 is the blank).
int FindSubject(const SubjectCatalogue& catalogue, std::string_view name, int attribute);

// The catalogue prepared for lookups by name: each entry's name and attributes are taken once,
// so a lookup compares names in one small table instead of reading through the 31 entries.
// Made once per command or student (TestContext); the catalogue must not change meanwhile.
class SubjectIndex {
public:
    explicit SubjectIndex(const SubjectCatalogue& catalogue);
    const SubjectCatalogue& catalogue() const { return *catalogue_; }

    std::string_view name(int index) const { return names_[static_cast<std::size_t>(index)]; }
    // Bit a set for every attribute selector a the entry satisfies; worked out when first asked
    // (only entries of a name looked up are).
    std::uint32_t bits(int index) const;

private:
    const SubjectCatalogue* catalogue_;
    std::array<std::string_view, kCatalogueEntries> names_;
    mutable std::array<std::uint32_t, kCatalogueEntries> bits_{};
    mutable std::uint32_t known_ = 0;  // bit i: bits_[i] is worked out
};

// As FindSubject on the catalogue, from its index.
int FindSubject(const SubjectIndex& subjects, std::string_view name, int attribute);

// What FindSubject(catalogue, name, a) != 0 says for every attribute a, found in one pass over
// the catalogue. The rule tests ask several attributes of each subject row; this spares them a
// pass per question.
class SubjectAttributes {
public:
    SubjectAttributes() = default;
    SubjectAttributes(const SubjectCatalogue& catalogue, std::string_view name);
    SubjectAttributes(const SubjectIndex& subjects, std::string_view name);
    bool has(int attribute) const;

private:
    std::uint32_t bits_ = 0;  // bit a: attribute a (0..31); other selectors read as bit 0
};

// The attributes of a record's subject rows. Each row is looked up when it is first asked
// about, so rows nobody asks about (empty ones, mostly) cost nothing. The row names must not
// change while the object is in use.
class RowAttributes {
public:
    RowAttributes(const StudentRecord& record, const SubjectCatalogue& catalogue)
        : record_(record), catalogue_(&catalogue)
    {
    }
    RowAttributes(const StudentRecord& record, const SubjectIndex& subjects)
        : record_(record), catalogue_(&subjects.catalogue()), subjects_(&subjects)
    {
    }
    bool has(int row, int attribute) const;

private:
    const StudentRecord& record_;
    const SubjectCatalogue* catalogue_;
    const SubjectIndex* subjects_ = nullptr;  // looked up here when given
    mutable std::array<SubjectAttributes, kSubjectRows> rows_{};
    mutable std::uint32_t looked_ = 0;  // bit r: row r has been looked up
};

// The Word flag at byte offset `flagOffset` of the entry FindSubject(name, attribute) returns is 1.
bool HasAttribute(const SubjectCatalogue& catalogue, std::string_view name, int attribute,
                  std::size_t flagOffset);

// A subject has an attribute when the catalogue finds a non-blank entry of that name with
// the attribute's flag; a name missing from the catalogue has none.
inline bool SubjectHas(const SubjectCatalogue& catalogue, std::string_view name, int attribute)
{
    return FindSubject(catalogue, name, attribute) != 0;
}

inline bool SubjectHas(const SubjectIndex& subjects, std::string_view name, int attribute)
{
    return FindSubject(subjects, name, attribute) != 0;
}

}  // namespace velmora
