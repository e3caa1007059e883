/*
 * Turns one OralExamPlan into a PlanningRow of texts and lays rows out as copied text.
 * MakePlanningRow picks a mark from the status and the needed points, then fills only the cells
 * that status allows. cell maps each PlanningColumn to its text, and PlanningCopyText walks the
 * headers and every row through cell in column order. Fixed texts are converted from UTF-8 to
 * Windows-1252, while names and subjects are taken from the record as stored.
 */
#include "evaluation/OralExamPlanningTable.h"

#include "data/Conversions.h"
#include "data/Cp1252.h"

namespace velmora {

namespace {

// One heading per PlanningColumn, in its order. PlanningHeaders converts them once.
constexpr const char* kHeaders[kPlanningColumns] = {
    "Nr.",        "Name",        "Vorname",      "Klasse",        "offene mdl. Prüfungen", "Punkte nötig",
    "Note dabei", "Note bei 15", "Einschätzung", "einzeln nötig", "Notenstufen",           "außerdem offen",
};

// The separator goes only between parts, so an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

std::string neededText(const std::optional<int>& points)
{
    // Missing points show as kNoPoints.
    return points ? PointsText(*points) : std::string(kNoPoints);
}

PlanningMark markOf(const OralExamPlan& plan)
{
    switch (plan.status) {
    case PlanningStatus::NotAdmitted:
        return PlanningMark::NotAdmitted;
    case PlanningStatus::NoOpenOrals:
        return PlanningMark::None;
    case PlanningStatus::Planned:
        break;
    }
    // For a planned student: no needed points gives NotReachable, and 0 gives Safe. Above 5 gives
    // NeedsMore, so 6 is marked but 1 to 5 stay None.
    if (!plan.needed)
        return PlanningMark::NotReachable;
    if (*plan.needed == 0)
        return PlanningMark::Safe;
    return *plan.needed > kPlanningComfortablePoints ? PlanningMark::NeedsMore : PlanningMark::None;
}

std::string assessmentOf(PlanningMark mark)
{
    switch (mark) {
    case PlanningMark::NotReachable:
        return std::string(kPlanningNotReachable);
    case PlanningMark::NeedsMore:
        return std::string(kPlanningNeedsMore);
    case PlanningMark::Safe:
        return std::string(kPlanningSafe);
    case PlanningMark::None:
    case PlanningMark::NotAdmitted:
        break;
    }
    // None and NotAdmitted get an empty assessment.
    return {};
}

std::string alsoOpenOf(const OralExamPlan& plan)
{
    if (!plan.bllOpen)
        return {};
    // With bllPoints 12 this reads "Bes. Lernleistung (angenommen: 12)".
    return "Bes. Lernleistung (angenommen: " + PointsText(plan.bllPoints) + ")";
}

void fillPlanned(PlanningRow& row, const OralExamPlan& plan)
{
    // The single needs are collected for every exam, but they are shown only when the uniform need
    // is reachable.
    std::vector<std::string> subjects;
    std::vector<std::string> singles;
    for (const OpenOralExam& exam : plan.open) {
        subjects.push_back(exam.subject);
        singles.push_back(exam.subject + ": " + neededText(exam.needed));
    }
    row.openSubjects = joined(subjects);
    row.needed = neededText(plan.needed);
    row.gradeAtFifteen = GradeTenthsText(plan.atFifteen.gradeTenths);
    // Not reachable sorts as 16, after every reachable need, and the what-if preset then starts
    // from 15.
    row.sortKey = plan.needed.value_or(kPlanningMaximum + 1);
    row.preset = plan.needed.value_or(kPlanningMaximum);
    // Not reachable: gradeAtNeeded, singles and gradeSteps stay empty.
    if (!plan.needed)
        return;
    row.gradeAtNeeded = GradeTenthsText(plan.atNeeded.gradeTenths);
    row.singles = joined(singles);
    std::vector<std::string> steps;
    for (const GradeStep& step : plan.gradeSteps)
        steps.push_back(GradeTenthsText(step.gradeTenths) + " ab " + PointsText(step.points));
    row.gradeSteps = joined(steps);
}

}  // namespace

std::string PlanningRow::cell(PlanningColumn column) const
{
    switch (column) {
    case PlanningColumn::Number:
        return std::to_string(number);
    case PlanningColumn::Name:
        return name;
    case PlanningColumn::Vorname:
        return vorname;
    case PlanningColumn::Klasse:
        return klasse;
    case PlanningColumn::OpenSubjects:
        return openSubjects;
    case PlanningColumn::Needed:
        return needed;
    case PlanningColumn::GradeAtNeeded:
        return gradeAtNeeded;
    case PlanningColumn::GradeAtFifteen:
        return gradeAtFifteen;
    case PlanningColumn::Assessment:
        return assessment;
    case PlanningColumn::Singles:
        return singles;
    case PlanningColumn::GradeSteps:
        return gradeSteps;
    case PlanningColumn::AlsoOpen:
        return alsoOpen;
    }
    // Reached only for a value outside the enum, which gives an empty cell.
    return {};
}

PlanningRow MakePlanningRow(int number, int index, const StudentRecord& record, const OralExamPlan& plan)
{
    PlanningRow row;
    row.number = number;
    row.index = index;
    row.name = record.Name.get();
    row.vorname = record.Vorname.get();
    row.klasse = record.Klasse.get();
    row.mark = markOf(plan);
    row.assessment = assessmentOf(row.mark);
    // The failed test numbers follow the fixed text: tests 12 and 15 give "nicht zugelassen: 12,
    // 15". The sort key 17 places these rows after the unreachable ones, and the other cells stay
    // empty.
    switch (plan.status) {
    case PlanningStatus::NotAdmitted: {
        std::string numbers;
        for (const int test : plan.failedTests)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(test);
        row.openSubjects = cp1252::fromUtf8(kPlanningNotAdmitted) + numbers;
        row.sortKey = kPlanningMaximum + 2;
        return row;
    }
    // These rows keep sort key -1 and no preset, so they sort first.
    case PlanningStatus::NoOpenOrals:
        row.openSubjects = cp1252::fromUtf8(kPlanningNoOpenOrals);
        row.alsoOpen = alsoOpenOf(plan);
        return row;
    case PlanningStatus::Planned:
        fillPlanned(row, plan);
        row.alsoOpen = alsoOpenOf(plan);
        return row;
    }
    return row;
}

const std::vector<std::string>& PlanningHeaders()
{
    // The converted headers are built once, on the first call, and reused afterwards.
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> texts;
        for (const char* header : kHeaders)
            texts.push_back(cp1252::fromUtf8(header));
        return texts;
    }();
    return headers;
}

std::string PlanningCopyText(const std::vector<PlanningRow>& rows)
{
    std::string text;
    // Each cell is trimmed of blanks, with a tab only between cells.
    const auto addRow = [&text](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0)
                text += '\t';
            text += TrimmedBlanks(cells[column]);
        }
    };
    addRow(PlanningHeaders());
    for (const PlanningRow& row : rows) {
        // The carriage return comes before each data row, so nothing follows the last one. With no
        // rows the text is the header line alone.
        text += '\r';
        std::vector<std::string> cells;
        cells.reserve(kPlanningColumns);
        for (int column = 0; column < kPlanningColumns; ++column)
            cells.push_back(row.cell(static_cast<PlanningColumn>(column)));
        addRow(cells);
    }
    return text;
}

}  // namespace velmora
