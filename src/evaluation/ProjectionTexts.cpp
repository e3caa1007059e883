/*
 * Chooses the fixed texts of the projection or the maximum by kind and writes them, converted to
 * Windows-1252, into the result texts or the group caption.
 */
#include "evaluation/ProjectionTexts.h"

#include <string_view>

#include "data/Cp1252.h"

namespace velmora {

namespace {

struct KindTexts {
    std::string_view title;  // followed by "(Vorname Name)"
    std::string_view conditions;
    std::string_view label;
    std::string_view groupTitle;
};

// UTF-8; Average, Maximum.
constexpr KindTexts kTexts[] = {
    {"Hochrechnung Abitur-Ergebnis (",
     "alle offenen Kurse und Prüfungen werden mit bisherigem Durchschnitt bewertet (hier Annahme!)",
     "theoretisches Abitur-Ergebnis:", "Hochrechnung des Abitur-Ergebnisses"},
    {"maximal erreichbares Abitur-Ergebnis (",
     "alle offenen Kurse und Prüfungen werden mit 15 Punkten bewertet (hier Annahme!)",
     "maximal erreichbares Abitur-Ergebnis:", "Berechnung des maximal noch möglichen Abitur-Ergebnis"},
};

// Every kind other than Average takes entry 1, the maximum texts.
const KindTexts& textsOf(ProjectionKind kind)
{
    return kTexts[kind == ProjectionKind::Average ? 0 : 1];
}

}  // namespace

int ProjectionGroupMode(ProjectionKind kind)
{
    return kind == ProjectionKind::Average ? kProjectionGroupMode : kMaximumGroupMode;
}

void SetProjectionTexts(ResultTexts& texts, ProjectionKind kind, const StudentRecord& record)
{
    const KindTexts& mine = textsOf(kind);
    // Only the fixed parts are converted; the first name and name are appended as the record holds
    // them.
    texts.titel = cp1252::fromUtf8(mine.title) + record.Vorname.get() + " " + record.Name.get() + ")";
    texts.bedingungen = cp1252::fromUtf8(mine.conditions);
    // A projection has no verdict, so any testergebnis left from an earlier computation is
    // removed.
    texts.testergebnis.clear();
    texts.ergebnisLabel = cp1252::fromUtf8(mine.label);
}

std::string ProjectionGroupTitle(ProjectionKind kind)
{
    return cp1252::fromUtf8(textsOf(kind).groupTitle);
}

}  // namespace velmora
