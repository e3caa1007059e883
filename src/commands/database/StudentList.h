#pragma once

// The student list ("Schüler-Auswahl"): its lines, the number of records it shows, selecting
// a line and the six navigation buttons. The GUI draws the list and binds the buttons; the
// logic lives here.

#include <QString>
#include <QStringList>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// One list line: Name + ", " + Vorname.
QString ListText(const StudentRecord& record);
// The lines of the first visibleCount records.
QStringList ListTexts(const StudentDatabase& database);

// visibleCount = all records when "auch gelöschte Datensätze zeigen" is on, else the
// non-deleted ones; currentIndex is then clamped into the list.
void RefreshVisibleCount(Session& session);

// A click on line `line`: store the editor, select the line, load it.
void ListClicked(Session& session, Ui& ui, int line);

// The navigation buttons: an upper group (first, big jump up, previous) and a lower group
// (next, last, big jump down), each enabled or disabled as a whole.
enum class NavigationMove { First, BigJumpUp, Previous, Next, Last, BigJumpDown };

struct NavigationState {
    bool upperEnabled = true;
    bool lowerEnabled = true;
    bool operator==(const NavigationState&) const = default;
};

inline constexpr int kBigJump = 30;

// Stores the editor, moves currentIndex and returns how the two groups are enabled
// afterwards. The views are refreshed only when the selection moved.
NavigationState Navigate(Session& session, Ui& ui, NavigationMove move);

// The button hint ("zum ersten Schüler vorspringen", ...).
QString NavigationHint(NavigationMove move);

}  // namespace velmora
