/*
 * Provides the text lines of the student list and moves its selection. ListTexts makes one "Name,
 * Vorname" line for each record the list shows. RefreshVisibleCount applies the show-deleted
 * setting and keeps currentIndex inside the list. ListClicked and Navigate change currentIndex
 * inside a CommandScope, and Navigate also reports which of the two button groups stay enabled.
 */
#include "commands/database/StudentList.h"

#include <algorithm>

#include "commands/session/CommandScope.h"
#include "storage/QtText.h"

namespace velmora {

QString ListText(const StudentRecord& record)
{
    return toQString(record.Name.view()) + QStringLiteral(", ") + toQString(record.Vorname.view());
}

QStringList ListTexts(const StudentDatabase& database)
{
    QStringList lines;
    // Clamped to recordCount so the loop never reads past the records.
    const int count = std::min<int>(database.visibleCount(), database.recordCount());
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << ListText(database.records()[i]);
    return lines;
}

void RefreshVisibleCount(Session& session)
{
    StudentDatabase& database = session.database;
    // Only the value 1 shows deleted records. The clamp that follows pulls an index past the end
    // onto the last line: with 5 lines shown, index 7 becomes 4.
    database.setShowDeleted(session.programSettings.zeigeGeloeschte == 1);
    // An empty list (only deleted records, hidden) still keeps a valid index.
    if (database.visibleCount() == 0)
        database.setCurrentIndex(0);
    else if (database.currentIndex() >= database.visibleCount() - 1)
        database.setCurrentIndex(database.visibleCount() - 1);
}

void ListClicked(Session& session, Ui& ui, int line)
{
    CommandScope scope(ui);
    // A line outside the list, such as -1, leaves the selection unchanged.
    if (line >= 0 && line < session.database.visibleCount())
        session.database.setCurrentIndex(static_cast<Word>(line));
}

namespace {

// Upper group disabled and lower group enabled, as when standing on the first line.
constexpr NavigationState kAtFirst{false, true};
constexpr NavigationState kAtLast{true, false};
constexpr NavigationState kBoth{true, true};

}  // namespace

NavigationState Navigate(Session& session, Ui& ui, NavigationMove move)
{
    CommandScope scope(ui);
    StudentDatabase& database = session.database;
    // For an empty list, last is 0, so every move stays at index 0.
    const int last = std::max(0, database.visibleCount() - 1);
    const int from = database.currentIndex();
    int to = from;
    NavigationState state = kBoth;

    switch (move) {
    case NavigationMove::First:
        to = 0;
        state = kAtFirst;
        break;
    case NavigationMove::Last:
        to = last;
        state = kAtLast;
        break;
    case NavigationMove::Previous:
        // Previous at index 0 moves nothing and reports the upper group disabled. A move from 1 to
        // 0 still reports both groups enabled.
        if (from > 0)
            to = from - 1;
        else
            state = kAtFirst;
        break;
    case NavigationMove::Next:
        if (from < last)
            to = from + 1;
        else
            state = kAtLast;
        break;
    case NavigationMove::BigJumpUp:
        // Example: from 45 the move goes to 15 with both groups enabled; from 20 it goes to 0,
        // which disables the upper group.
        to = from <= kBigJump ? 0 : from - kBigJump;
        state = to == 0 ? kAtFirst : kBoth;
        break;
    case NavigationMove::BigJumpDown:
        // Example with last = 50: from 10 the move goes to 40; from 25, the sum 55 is not below
        // 50, so it lands on 50 and disables the lower group.
        to = from + kBigJump < last ? from + kBigJump : last;
        state = to == last ? kAtLast : kBoth;
        break;
    }

    // When the index did not change, the views are not redrawn.
    if (to != from)
        database.setCurrentIndex(static_cast<Word>(to));
    else
        scope.leaveViewsAlone();
    return state;
}

QString NavigationHint(NavigationMove move)
{
    switch (move) {
    case NavigationMove::First:
        return QStringLiteral("zum ersten Schüler vorspringen");
    case NavigationMove::BigJumpUp:
        return QStringLiteral("in großen Sprüngen vorwärts / hoch springen");
    case NavigationMove::Previous:
        return QStringLiteral("einen Schüler davor / darüber auswählen");
    case NavigationMove::Next:
        return QStringLiteral("einen Schüler zurück / darunter auswählen");
    case NavigationMove::Last:
        return QStringLiteral("zum letzten Schüler zurückspringen");
    case NavigationMove::BigJumpDown:
        return QStringLiteral("in großen Sprüngen runter / zurück springen");
    }
    return {};
}

}  // namespace velmora
