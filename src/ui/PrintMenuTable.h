#pragma once

// "D&rucken": the forms printed for the current student, the same forms in "Druck&vorschau" and
// for the group, each menu generated from one table of the forms.

#include <vector>

#include "ui/MenuTable.h"

namespace velmora {

std::vector<MenuEntry> PrintMenuEntries();

}  // namespace velmora
