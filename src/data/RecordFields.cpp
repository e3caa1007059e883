/*
 * Checks at compile time that each field table's kind fits the member it names. kindsFitMembers
 * visits each entry's member pointer and derives the member's type. A Word fits only Number, Flag,
 * or Choice with a positive limit. A character array fits only Memo with a positive limit below
 * the array's extent. Any other member, a Text, fits only the Text kind. The static_asserts apply
 * the check to all five tables, so a mismatched table line stops the build.
 */
#include "data/RecordFields.h"

#include <type_traits>
#include <utility>

namespace velmora {

namespace {

// Words are numbers, flags or choices; texts are texts; character arrays are memos that fit.
template <typename Row, std::size_t N> constexpr bool kindsFitMembers(const RecordField<Row> (&table)[N])
{
    for (const RecordField<Row>& field : table) {
        const bool fits = std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(std::declval<Row&>().*member)>;
                const FieldKind kind = field.kind.kind;
                if constexpr (std::is_same_v<Value, Word>)
                    return kind == FieldKind::Number || kind == FieldKind::Flag ||
                           (kind == FieldKind::Choice && field.kind.limit > 0);
                else if constexpr (std::is_array_v<Value>)
                    return kind == FieldKind::Memo && field.kind.limit > 0 &&
                           static_cast<std::size_t>(field.kind.limit) < std::extent_v<Value>;
                else
                    return kind == FieldKind::Text;
            },
            field.member);
        if (!fits)
            return false;
    }
    return true;
}

static_assert(kindsFitMembers(kRecordFields));
static_assert(kindsFitMembers(kSubjectSlotFields));
static_assert(kindsFitMembers(kSemesterEntryFields));
static_assert(kindsFitMembers(kLanguageRowFields));
static_assert(kindsFitMembers(kCompletedRowFields));

}  // namespace

}  // namespace velmora
