/*
 * Checks at compile time that the editor bindings agree with the record field tables and that each
 * binding pairs a field with a control able to hold it. Both checks are constexpr templates over
 * fixed-size arrays, used only by the static_asserts at the end of the file, so a mismatched table
 * or binding stops the build instead of failing while the editor runs. The first check counts, for
 * each table field, how many bindings name it, and then confirms that every binding names an
 * edited field. The second visits each binding's field and control member pointers and accepts
 * only the type and rule pairs that loadBinding and storeBinding handle.
 */
#include "commands/editor/EditorBindings.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace velmora {

namespace {

// The bindings name exactly the fields that `table` marks as edited.
template <typename Row, std::size_t N, typename Controls, std::size_t M>
constexpr bool bindingsMatchTable(const RecordField<Row> (&table)[N],
                                  const EditorBinding<Row, Controls> (&bindings)[M])
{
    for (const RecordField<Row>& field : table) {
        const auto hasBinding =
            std::count_if(std::begin(bindings), std::end(bindings),
                          [&](const auto& binding) { return binding.field == field.member; });
        // An edited field needs exactly one binding and any other field needs none, so a duplicate
        // binding (count 2) fails just as a missing one does.
        if (hasBinding != (field.editor == InEditor::Edited ? 1 : 0))
            return false;
    }
    // The first loop only walks table fields, so it cannot catch a binding whose field is absent
    // from the table or not marked edited; this loop does.
    for (const EditorBinding<Row, Controls>& binding : bindings) {
        if (std::none_of(std::begin(table), std::end(table), [&](const RecordField<Row>& field) {
                return field.member == binding.field && field.editor == InEditor::Edited;
            }))
            return false;
    }
    return true;
}

// Each control holds what its field and rule take: typed text for a text (stored as typed, as
// points or as one character) or a memo, a check for a flag, an item for a choice.
template <typename Row, typename Controls, std::size_t M>
constexpr bool controlsFitFields(const EditorBinding<Row, Controls> (&bindings)[M])
{
    for (const EditorBinding<Row, Controls>& binding : bindings) {
        const StoreRule rule = binding.rule;
        const bool fits = std::visit(
            [&](auto field, auto control) {
                using Value = std::remove_cvref_t<decltype(std::declval<Row&>().*field)>;
                using Shown = std::remove_cvref_t<decltype(std::declval<Controls&>().*control)>;
                // The branches mirror loadBinding and storeBinding in EditorFields.cpp: a char
                // array field needs a QString memo control with a positive limit, Word fields take
                // bool or int controls, and any other pairing makes the visitor return false.
                if constexpr (std::is_same_v<Shown, QString> && std::is_array_v<Value>)
                    return rule == StoreRule::Memo && binding.limit > 0;
                else if constexpr (std::is_same_v<Shown, QString> && !std::is_same_v<Value, Word>)
                    return rule == StoreRule::Text || rule == StoreRule::Points ||
                           rule == StoreRule::OneCharacter;
                else if constexpr (std::is_same_v<Shown, bool> && std::is_same_v<Value, Word>)
                    return rule == StoreRule::Check;
                else if constexpr (std::is_same_v<Shown, int> && std::is_same_v<Value, Word>)
                    return (rule == StoreRule::Index || rule == StoreRule::Status) && binding.limit > 0;
                else
                    return false;
            },
            binding.field, binding.control);
        if (!fits)
            return false;
    }
    return true;
}

// A failing assertion here names the binding array in which some control type does not fit its
// field type or rule.
static_assert(controlsFitFields(kRecordBindings));
static_assert(controlsFitFields(kSubjectRowBindings));
static_assert(controlsFitFields(kLanguageRowBindings));
static_assert(controlsFitFields(kCompletedRowBindings));

// A failing assertion here names the table and binding pair that disagree on which fields are
// edited.
static_assert(bindingsMatchTable(kRecordFields, kRecordBindings));
static_assert(bindingsMatchTable(kSubjectSlotFields, kSubjectRowBindings));
static_assert(bindingsMatchTable(kLanguageRowFields, kLanguageRowBindings));
static_assert(bindingsMatchTable(kCompletedRowFields, kCompletedRowBindings));

}  // namespace

}  // namespace velmora
