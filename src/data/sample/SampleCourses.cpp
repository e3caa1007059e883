/*
 * Builds the sample students' subject rows from fixed course profiles and fills in their grades
 * with a deterministic model. AddCourses writes rows 1..12 from kProfiles plus the art, belief and
 * sport rows, and addCourse sets examinations and doubling according to ExamChoice. The grading
 * functions all go through ModelPoints. It finds the area from the stored subject name and adds a
 * leaning bias, a per-row talent and a per-occasion spread drawn from the student's key. Courses
 * must be added before grading, because rows without a subject name are skipped and the area comes
 * from the stored name.
 */
#include "data/sample/SampleCourses.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/Conversions.h"
#include "data/RecordRows.h"

namespace velmora::sample {

namespace {

// Used only by areaBias to move a subject's points up or down.
enum class Area { Languages, Mint, Society, Arts, Sport };

struct SubjectInfo {
    std::string_view name;  // UTF-8, as in the catalogue
    std::string_view shortName;
    Area area;
};

// A subject missing from this table gets Area::Society in ModelPoints and the first three bytes of
// its name as its short name in CourseName.
constexpr SubjectInfo kSubjects[] = {
    {"Deutsch", "De", Area::Languages},
    {"Mathematik", "Ma", Area::Mint},
    {"Geschichte und Politische Bildung", "Ge", Area::Society},
    {"Englisch", "En", Area::Languages},
    {"Französisch", "Fr", Area::Languages},
    {"Latein", "La", Area::Languages},
    {"Spanisch", "Spa", Area::Languages},
    {"Russisch", "Ru", Area::Languages},
    {"Schwedisch", "Swe", Area::Languages},
    {"Biologie", "Bio", Area::Mint},
    {"Chemie", "Ch", Area::Mint},
    {"Physik", "Ph", Area::Mint},
    {"Informatik", "Inf", Area::Mint},
    {"Kunst und Gestaltung", "Ku", Area::Arts},
    {"Musik", "Mu", Area::Arts},
    {"evangelische Religion", "evR", Area::Society},
    {"katholische Religion", "kR", Area::Society},
    {"Philosophie", "Phil", Area::Society},
    {"Sozialkunde", "Sk", Area::Society},
    {"Geografie", "Geo", Area::Society},
    {"Wirtschaft", "Wi", Area::Society},
    {"Sport", "Sp", Area::Sport},
};

// Stored names are in Windows-1252 while the table is UTF-8, so each table name is encoded before
// the comparison; unknown or empty names give nullptr.
const SubjectInfo* findSubject(std::string_view windows1252Name)
{
    for (const SubjectInfo& subject : kSubjects) {
        if (Encode(subject.name) == windows1252Name)
            return &subject;
    }
    return nullptr;
}

// A row given only its subject, such as {"Französisch"}, has no examination and is not counted
// double.
struct CourseRow {
    std::string_view subject;  // UTF-8
    Exam exam = Exam::None;
    bool doubled = false;
};

// main is indexed by row - 1 and further by row - 10.
struct ProfileCourses {
    CourseRow main[6];     // rows 1..6
    CourseRow further[3];  // rows 10..12
};

constexpr std::string_view kGeschichte = "Geschichte und Politische Bildung";
constexpr Exam W = Exam::Written;
constexpr Exam M = Exam::Oral;

// Indexed by Profile: rows 1..6 (W written, M oral examination, true = counted double), then
// rows 10..12.
// clang-format off
constexpr ProfileCourses kProfiles[] = {
    // Sprachlich
    {{{"Deutsch", W, true}, {"Mathematik", W}, {kGeschichte, M},
      {"Englisch", W, true}, {"Biologie", W}, {"Französisch"}},
     {{"Sozialkunde"}, {"Geografie"}, {"Informatik"}}},
    // Naturwissenschaftlich
    {{{"Deutsch", W}, {"Mathematik", W, true}, {kGeschichte, M},
      {"Englisch", W}, {"Physik", W, true}, {"Chemie"}},
     {{"Informatik"}, {"Sozialkunde"}, {"Wirtschaft"}}},
    // Biologisch
    {{{"Deutsch", W, true}, {"Mathematik", W}, {kGeschichte, M},
      {"Englisch"}, {"Biologie", W, true}, {"Chemie", W}},
     {{"Geografie"}, {"Sozialkunde"}, {"Informatik"}}},
    // Gesellschaftlich
    {{{"Deutsch", W, true}, {"Mathematik", W}, {kGeschichte, W, true},
      {"Englisch", W}, {"Biologie", M}, {"Französisch"}},
     {{"Sozialkunde"}, {"Wirtschaft"}, {"Geografie"}}},
    // Altsprachlich
    {{{"Deutsch", W, true}, {"Mathematik", W}, {kGeschichte, M},
      {"Englisch"}, {"Chemie", W}, {"Latein", W, true}},
     {{"Sozialkunde"}, {"Geografie"}, {"Wirtschaft"}}},
};
// clang-format on

constexpr std::string_view kArtSubjects[] = {"Kunst und Gestaltung", "Musik"};
// kArtSubjects is indexed by Art and this array by Belief, so both orders must follow the enum
// declarations.
constexpr std::string_view kBeliefSubjects[] = {"evangelische Religion", "katholische Religion",
                                                "Philosophie"};

// Points above or below the level by subject area: sport and art grades run a little higher,
// and a leaning lifts its own area.
int areaBias(Leaning leaning, Area area)
{
    // Base bias before the leaning: for example, the Arts leaning on an art subject gives 1 + 3 =
    // 4, and the Languages leaning on a Mint subject gives 0 - 2 = -2.
    int bias = area == Area::Sport ? 2 : area == Area::Arts ? 1 : 0;
    // Each leaning lifts its own area and lowers one other area. There is no default, so a new
    // Leaning value would get only the base bias.
    switch (leaning) {
    case Leaning::Balanced:
        break;
    case Leaning::Languages:
        bias += area == Area::Languages ? 2 : area == Area::Mint ? -2 : 0;
        break;
    case Leaning::Mint:
        bias += area == Area::Mint ? 2 : area == Area::Languages ? -1 : 0;
        break;
    case Leaning::Society:
        bias += area == Area::Society ? 2 : area == Area::Mint ? -1 : 0;
        break;
    case Leaning::Arts:
        bias += area == Area::Arts ? 3 : area == Area::Mint ? -1 : 0;
        break;
    case Leaning::Sport:
        bias += area == Area::Sport ? 2 : area == Area::Languages ? -1 : 0;
        break;
    }
    return bias;
}

// A fixed mixing function, so the cohort is the same on every platform and library.
std::uint64_t mix(std::uint64_t x)
{
    // Only shifts, xors and multiplies on unsigned 64-bit values are used, and their wrap-around
    // is defined, so every platform gets the same results.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

int draw(Word key, int row, int salt, int choices)
{
    // Example: key 3, row 2, salt 1 gives 3000 + 80 + 1 = 3081. With row at most 12 and salt below
    // 40, row * 40 + salt stays below 1000, so different row and salt pairs of one key never
    // collide. choices must be positive for the modulo.
    const std::uint64_t seed = static_cast<std::uint64_t>(key) * 1000 + static_cast<std::uint64_t>(row) * 40 +
                               static_cast<std::uint64_t>(salt);
    return static_cast<int>(mix(seed) % static_cast<std::uint64_t>(choices));
}

// A row counts as present only when IsEmptyName rejects its subject name.
bool hasSubject(const SubjectSlot& slot)
{
    return !IsEmptyName(slot.Fachname.view());
}

// SetSubject runs first so the slot holds its subject. Profile copies the row's examination and
// doubling. Compulsory gives a written examination only to Deutsch and Mathematik and leaves
// doubling alone. None sets no examination.
void addCourse(StudentRecord& record, int row, const CourseRow& course, bool main, int group,
               ExamChoice exams)
{
    SetSubject(record, row, course.subject, main, CourseName(course.subject, main, group));
    SubjectSlot& slot = record.row(row);
    if (exams == ExamChoice::Profile) {
        SetExam(slot, course.exam);
        slot.doppeltWerten = course.doubled ? 1 : 0;
    } else if (exams == ExamChoice::Compulsory &&
               (course.subject == "Deutsch" || course.subject == "Mathematik")) {
        SetExam(slot, Exam::Written);
    }
}

}  // namespace

// Falls back to the first three bytes of the UTF-8 name for subjects not in kSubjects. Example:
// ("Deutsch", true, 2) gives "De-HF2" and ("Sozialkunde", false, 1) gives "Sk-1". The loop does
// not stop at a match, so a later duplicate name would win.
std::string CourseName(std::string_view utf8Subject, bool main, int group)
{
    std::string shortName = std::string(utf8Subject.substr(0, 3));
    for (const SubjectInfo& subject : kSubjects) {
        if (subject.name == utf8Subject)
            shortName = subject.shortName;
    }
    return shortName + (main ? "-HF" : "-") + std::to_string(group);
}

void AddCourses(StudentRecord& record, Profile profile, Art art, Belief belief, int group, ExamChoice exams)
{
    // The Profile value is used directly as the index, so kProfiles must list the profiles in enum
    // order.
    const ProfileCourses& courses = kProfiles[static_cast<int>(profile)];
    for (int row = 1; row <= 6; ++row)
        addCourse(record, row, courses.main[row - 1], true, group, exams);
    // Rows 7, 8 and 9 are given only a subject, so under ExamChoice::Profile they get Exam::None
    // and no doubling.
    addCourse(record, 7, {kArtSubjects[static_cast<int>(art)]}, false, group, exams);
    addCourse(record, 8, {kBeliefSubjects[static_cast<int>(belief)]}, false, group, exams);
    addCourse(record, 9, {"Sport"}, false, group, exams);
    for (int row = 10; row <= 12; ++row)
        addCourse(record, row, courses.further[row - 10], false, group, exams);
}

// Every profile lists English from year group 05 to 12 first, then its second language from 07.
void AddProfileLanguages(StudentRecord& record, Profile profile)
{
    switch (profile) {
    case Profile::Sprachlich:
    case Profile::Gesellschaftlich:
        SetLanguages(record, {{"Englisch", "05", "12"}, {"Französisch", "07", "12"}});
        break;
    case Profile::Naturwissenschaftlich:
        SetLanguages(record, {{"Englisch", "05", "12"}, {"Französisch", "07", "10", false, "3"}});
        break;
    case Profile::Biologisch:
        SetLanguages(record, {{"Englisch", "05", "12"}, {"Russisch", "07", "10", false, "2"}});
        break;
    case Profile::Altsprachlich:
        SetLanguages(record, {{"Englisch", "05", "12"}, {"Latein", "07", "12", false, "2", "Latinum"}});
        break;
    }
}

// The talent draw uses salt 0, so it is the same for every occasion of a row; the spread uses the
// occasion's salt. Example: level 9, Leaning Mint, Physik (bias 2), talent +1, spread -2 and shift
// -1 give 9.
int ModelPoints(const GradeModel& model, const StudentRecord& record, int row, int salt, int shift)
{
    const SubjectInfo* subject = findSubject(record.row(row).Fachname.view());
    const Area area = subject ? subject->area : Area::Society;
    // Talent per subject stays with the student; the spread changes from occasion to occasion.
    constexpr int kTalent[] = {-1, 0, 0, 1};
    constexpr int kSpread[] = {-2, -1, 0, 0, 0, 0, 1, 2};
    const int points = model.level + areaBias(model.leaning, area) + kTalent[draw(model.key, row, 0, 4)] +
                       kSpread[draw(model.key, row, salt, 8)] + shift;
    // Clamping keeps a model grade from ever being 0 points or above 15.
    return std::clamp(points, 1, 15);
}

// Each semester is passed as its own salt, so semesters differ only in their spread. A last of 0
// or less grades nothing.
void GradeRow(StudentRecord& record, const GradeModel& model, int row, int last)
{
    SubjectSlot& slot = record.row(row);
    if (!hasSubject(slot))
        return;
    for (int semester = 1; semester <= std::min(last, 4); ++semester)
        slot.Semesterdaten[semester - 1].Bewertung.set(PointsText(ModelPoints(model, record, row, semester)));
}

// Example: graded 2 with partialRows 5 grades semesters 1..3 in rows 1..5 and semesters 1..2 in
// rows 6..12. With graded 4, GradeRow's cap stops any fifth semester.
void GradeSemesters(StudentRecord& record, const GradeModel& model, int graded, int partialRows)
{
    for (int row = 1; row <= kSubjectRows; ++row)
        GradeRow(record, model, row, graded + (row <= partialRows ? 1 : 0));
}

// Semesters 1..4 are left as they are. Only entries 5 and 6 are written, with salts 5 and 6, so
// they get their own spread. The clamp in ModelPoints keeps even a large drop at 1 point or more.
void SaveDemotedSemesters(StudentRecord& record, const GradeModel& model, int firstRepeated, int drop)
{
    record.zurueck = static_cast<Word>(firstRepeated);
    for (int row = 1; row <= kSubjectRows; ++row) {
        SubjectSlot& slot = record.row(row);
        if (!hasSubject(slot))
            continue;
        for (int saved = 5; saved <= 6; ++saved)
            slot.Semesterdaten[saved - 1].Bewertung.set(
                PointsText(ModelPoints(model, record, row, saved, -drop)));
    }
}

// Only chosen examinations still at kNoPoints are rated, so ratings already entered are kept. The
// written examination runs one point below the model (salt 10), the oral at the model (salt 11).
void RateExams(StudentRecord& record, const GradeModel& model)
{
    for (int row = 1; row <= kSubjectRows; ++row) {
        SubjectSlot& slot = record.row(row);
        if (slot.Pruefung_schr == 1 && slot.Bewertung_schr == kNoPoints)
            slot.Bewertung_schr.set(PointsText(ModelPoints(model, record, row, 10, -1)));
        if (slot.Pruefung_mdl == 1 && slot.Bewertung_mdl == kNoPoints)
            slot.Bewertung_mdl.set(PointsText(ModelPoints(model, record, row, 11)));
        // Sport is recognised by its encoded name, not by its area. Its practical part (salt 12,
        // one point up) is rated only when the sport row has a written or oral examination.
        const bool sport = slot.Fachname == Encode("Sport");
        if (sport && (slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1) && slot.Bewertung_prkt == kNoPoints)
            slot.Bewertung_prkt.set(PointsText(ModelPoints(model, record, row, 12, 1)));
    }
}

}  // namespace velmora::sample
