#include "exchange/XmlFieldTags.h"

#include <algorithm>

namespace velmora {

namespace {

// Every group a field is written in or read from knows its name after the group's element.
template <const auto& Table> constexpr bool everyFieldHasItsPlace()
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        const XmlPlace& place = Table[i].xml;
        for (std::size_t g = 0; g < kXmlGroupCount; ++g) {
            if (Contains(place.groups | place.writtenOnly, static_cast<XmlGroup>(g)) &&
                kXmlFieldTags<Table>[i][g] < 0)
                return false;
        }
    }
    return true;
}

using ReadCounts = std::array<int, XmlTagNames.size()>;

// Counts the positions the reader takes the fields of `Table` from; false when one is taken twice.
template <const auto& Table> constexpr bool countReadPlaces(ReadCounts& counts)
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        for (std::size_t g = 0; g < kXmlGroupCount; ++g) {
            const int tag = kXmlFieldTags<Table>[i][g];
            if (Contains(Table[i].xml.groups, static_cast<XmlGroup>(g)) && tag >= 0 &&
                ++counts[static_cast<std::size_t>(tag)] > 1)
                return false;
        }
    }
    return true;
}

template <const auto&... Tables> constexpr bool noPlaceReadTwice()
{
    ReadCounts counts{};
    return (countReadPlaces<Tables>(counts) && ...);
}

static_assert(everyFieldHasItsPlace<kRecordFields>(), "a field's name is missing from XmlTagNames");
static_assert(everyFieldHasItsPlace<kSubjectSlotFields>(), "a field's name is missing from XmlTagNames");
static_assert(everyFieldHasItsPlace<kSemesterEntryFields>(), "a field's name is missing from XmlTagNames");
static_assert(everyFieldHasItsPlace<kLanguageRowFields>(), "a field's name is missing from XmlTagNames");
static_assert(everyFieldHasItsPlace<kCompletedRowFields>(), "a field's name is missing from XmlTagNames");
static_assert(noPlaceReadTwice<kRecordFields, kSubjectSlotFields, kSemesterEntryFields, kLanguageRowFields,
                               kCompletedRowFields>(),
              "two fields are read from the same element");

}  // namespace

}  // namespace velmora
