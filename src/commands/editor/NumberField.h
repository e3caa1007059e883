#pragma once

// Number fields of the settings dialogs: whole numbers 0..65535 as stored in a Word.

#include <QString>
#include <optional>

#include "commands/port/Ui.h"
#include "data/Text.h"

namespace velmora {

// The field's value (blanks around it allowed); otherwise an error message naming the text
// and nothing.
std::optional<Word> ReadWordField(const QString& text, Ui& ui);

}  // namespace velmora
