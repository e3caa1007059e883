#include "commands/editor/EditorBindings.h"

#include <algorithm>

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
        if (hasBinding != (field.editor == InEditor::Edited ? 1 : 0))
            return false;
    }
    for (const EditorBinding<Row, Controls>& binding : bindings) {
        if (std::none_of(std::begin(table), std::end(table), [&](const RecordField<Row>& field) {
                return field.member == binding.field && field.editor == InEditor::Edited;
            }))
            return false;
    }
    return true;
}

static_assert(bindingsMatchTable(kRecordFields, kRecordBindings));
static_assert(bindingsMatchTable(kSubjectSlotFields, kSubjectRowBindings));
static_assert(bindingsMatchTable(kLanguageRowFields, kLanguageRowBindings));
static_assert(bindingsMatchTable(kCompletedRowFields, kCompletedRowBindings));

}  // namespace

}  // namespace velmora
