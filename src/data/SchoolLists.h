#pragma once

// The school's lists that feed the editor's selection boxes (Windows-1252 lines).

#include <string>
#include <vector>

namespace velmora {

struct SchoolLists {
    std::vector<std::string> classes;            // "Klassen.KLL"
    std::vector<std::string> tutors;             // "Tutoren.STL"
    std::vector<std::string> completedSubjects;  // "AbsFaecher.AFL"
    bool classListChanged = false;               // set by the text import
};

}  // namespace velmora
