#pragma once

// One line of an imported text file: its fields and the personal data they give a new record.
// Lines and fields are Windows-1252 bytes.

#include <string>
#include <string_view>

#include "data/StudentRecord.h"
#include "exchange/ImportConfig.h"

namespace velmora {

// NextField: cuts the next field off the front of `rest` and returns it as it stands, double
// quotes included. A field ends before a TAB, a CR or a ';', or with a double quote met behind
// its first character; the rest starts two characters behind the field, so the separator (or
// the character behind a closing quote) is dropped. Quotes thus do not protect separators.
std::string_view NextField(std::string_view& rest);

// The field's value: every double quote removed.
std::string FieldValue(std::string_view field);

// The form of address a value gives by its first character: 1 (Frau) for "1FJWfjw", 3 (Herr) for
// "0HMNhmn", 0 otherwise and for an empty value.
Word GeschlechtOf(std::string_view value);

// ParseImportLine: fills `record` from columns 1..20 of `line` as `config` says. Later columns
// are ignored; a line with fewer columns leaves the other fields as they are.
void ParseImportLine(std::string_view line, const ImportConfig& config, StudentRecord& record);

}  // namespace velmora
