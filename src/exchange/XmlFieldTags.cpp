#include "exchange/XmlFieldTags.h"

#include <algorithm>

namespace velmora {

namespace {

using ReadCounts = std::array<int, XmlTagNames.size()>;

// What the reader takes fields by: the positions in XmlTagNames, and the names the list does
// not hold where a field is read.
struct ReadKeys {
    std::array<int, XmlTagNames.size()> positions{};
    std::array<std::string_view, 64> unlisted{};
    std::size_t unlistedCount = 0;
};

// Adds the keys of the fields of `Table`; false when one is taken already.
template <const auto& Table> constexpr bool addReadKeys(ReadKeys& keys)
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        for (std::size_t g = 0; g < kXmlGroupCount; ++g) {
            if (!Contains(Table[i].xml.groups, static_cast<XmlGroup>(g)))
                continue;
            const int tag = kXmlFieldTags<Table>[i][g];
            if (tag >= 0) {
                if (++keys.positions[static_cast<std::size_t>(tag)] > 1)
                    return false;
                continue;
            }
            const std::string_view name = Table[i].xml.tag;
            for (std::size_t k = 0; k < keys.unlistedCount; ++k) {
                if (keys.unlisted[k] == name)
                    return false;
            }
            if (keys.unlistedCount == keys.unlisted.size())
                return false;
            keys.unlisted[keys.unlistedCount++] = name;
        }
    }
    return true;
}

// No element is read into two fields.
template <const auto&... Tables> constexpr bool noElementReadTwice()
{
    ReadKeys keys{};
    return (addReadKeys<Tables>(keys) && ...);
}

static_assert(noElementReadTwice<kRecordFields, kSubjectSlotFields, kSemesterEntryFields, kLanguageRowFields,
                                 kCompletedRowFields>(),
              "two fields are read from the same element");

}  // namespace

}  // namespace velmora
