/*
 * Builds the fixed demonstration cohort used as sample data. makeStudent turns each kCohort entry
 * into a record in a set order: a blank record for the key, then personal data, then class and
 * tutor from the entry's TutorGroup. Courses, profile languages, semester grades, exam ratings and
 * Abitur credits follow as the entry's Stage allows, and an optional story function runs last.
 * MakeSampleCohort hands out keys 1, 2, 3 in table order. The key also feeds the grade model and
 * the user key text, so reordering the table changes the records.
 */
#include "data/sample/SampleCohort.h"

#include <cstdio>
#include <string_view>

#include "data/sample/SampleCourses.h"
#include "data/sample/SampleCredits.h"
#include "data/sample/SampleFill.h"
#include "data/sample/SampleStories.h"

namespace velmora {

namespace {

using namespace sample;

// One class with its tutor; courseNumber is handed to AddCourses and to each story's context.
struct TutorGroup {
    std::string_view klasse;
    std::string_view tutor;
    int courseNumber;
};

// Indexed by Group, so the order here must match the enumerators below; k11b, for example, picks
// the fourth entry.
constexpr TutorGroup kGroups[] = {
    {"12a", "Frau Schröder", 1},
    {"12b", "Herr Dr. Krüger", 2},
    {"12c", "Frau Weißenbach", 3},
    {"11b", "Herr Lüdtke", 2},  // the class a student left from after year 11
};
// Plain enumerators used directly as indices into kGroups.
enum Group { k12a, k12b, k12c, k11b };

// How far a student has come.
struct Stage {
    int graded;       // semesters graded for every subject
    // Handed to GradeSemesters together with graded; the presets use 0 or 6.
    int partialRows;  // rows already graded in the semester after them
    ExamChoice exams;
    bool rated;     // examinations taken and rated
    bool credited;  // credits set for the Abitur
};

// kComplete and kGraded differ only in credited. kNotAdmitted is credited while its exams are not
// rated, because makeStudent applies rating and crediting independently.
constexpr Stage kComplete{4, 0, ExamChoice::Profile, true, true};
constexpr Stage kGraded{4, 0, ExamChoice::Profile, true, false};
constexpr Stage kNotAdmitted{4, 0, ExamChoice::Profile, false, true};
constexpr Stage kSemester4{3, 0, ExamChoice::Profile, false, false};
// Two semesters graded, and six rows already graded in the third.
constexpr Stage kSemester3{2, 6, ExamChoice::Profile, false, false};
// The only stage that chooses ExamChoice::Compulsory rather than Profile.
constexpr Stage kSemester2{1, 6, ExamChoice::Compulsory, false, false};
// Leavers have one to three graded semesters and no exam choice.
constexpr Stage kLeft1{1, 0, ExamChoice::None, false, false};
constexpr Stage kLeft2{2, 0, ExamChoice::None, false, false};
constexpr Stage kLeft3{3, 0, ExamChoice::None, false, false};

// Codes written to Geschlecht as they stand.
constexpr Word kOhne = 0;
constexpr Word kFrau = 1;
constexpr Word kHerr = 3;

struct Student {
    Word aktiv;
    std::string_view name;  // UTF-8, like every text here
    std::string_view firstName;
    // Copied to Geschlecht unchanged.
    Word form;  // Geschlecht
    std::string_view born;
    std::string_view birthplace;
    std::string_view address;
    // Selects the class, tutor and course number from kGroups.
    Group group;
    Profile profile;
    Art art;
    Belief belief;
    Leaning leaning;
    // Becomes the level of the GradeModel, together with the key and the leaning.
    int level;
    Stage stage;
    // May be nullptr; when set, it runs after every other step.
    Story story;
};

using enum Profile;
using enum Leaning;
// Short aliases so each table entry fits its two lines.
constexpr Art Ku = Art::Kunst;
constexpr Art Mu = Art::Musik;
constexpr Belief evR = Belief::Evangelisch;
constexpr Belief kaR = Belief::Katholisch;
constexpr Belief Phi = Belief::Philosophie;

// The cohort in database order; keys follow the order. One student per two lines: personal
// data, then class, courses, grade model, stage and story.
// clang-format off
const Student kCohort[] = {
    // 12a
    {kActive, "Müller", "Jonas", kHerr, "14.03.07", "Rostock", "Lindenstraße 12, 18055 Rostock",
     k12a, Sprachlich, Ku, evR, Balanced, 10, kComplete, CertificateHandedOver},
    {kActive, "Schäfer", "Lea", kFrau, "02.09.06", "Bad Doberan", "Am Kamp 4, 18209 Bad Doberan",
     k12a, Sprachlich, Mu, Phi, Languages, 13, kComplete, TopOfYear},
    {kActive, "Özdemir", "Elif", kFrau, "23.11.06", "Rostock", "Hansestraße 88, 18069 Rostock",
     k12a, Sprachlich, Ku, Phi, Languages, 11, kComplete, SchoolCouncil},
    {kActive, "Weiß", "Sophie", kFrau, "30.05.07", "Rostock", "Doberaner Straße 21, 18057 Rostock",
     k12a, Sprachlich, Ku, evR, Mint, 12, kComplete, LearningAchievementIncluded},
    {kActive, "Köhler", "Paul", kHerr, "17.01.06", "Güstrow", "Mühlenweg 3, 18273 Güstrow",
     k12a, Sprachlich, Mu, evR, Balanced, 6, kNotAdmitted, WeakBlockI},
    {kActive, "Strauß", "Charlotte", kFrau, "08.08.06", "Stralsund", "Kröpeliner Straße 40, 18055 Rostock",
     k12a, Altsprachlich, Mu, kaR, Languages, 11, kComplete, LatinumRemark},
    {kActive, "Jäger", "Lukas", kHerr, "26.02.07", "Rostock", "Warnowufer 55, 18057 Rostock",
     k12a, Sprachlich, Ku, Phi, Balanced, 8, kComplete, PhilosophyNotAttended},
    {kActive, "Krämer", "Emma", kFrau, "11.12.06", "Grevesmühlen", "Dorfstraße 9, 18184 Roggentin",
     k12a, Sprachlich, Ku, evR, Languages, 10, kComplete, LateSpanish},
    {kActive, "Nowak", "Jan", kHerr, "04.04.06", "Szczecin", "Parkstraße 2, 18119 Rostock",
     k12a, Sprachlich, Mu, kaR, Balanced, 8, kSemester2, RepeatsFirstYear},
    {kActive, "Lindström", "Sören", kHerr, "19.06.06", "Malmö", "Strandstraße 31, 18119 Rostock-Warnemünde",
     k12a, Sprachlich, Mu, evR, Languages, 11, kComplete, SwedishAndExtraOral},
    {kActive, "Lange", "Greta", kFrau, "13.07.06", "Rostock", "Budapester Straße 17, 18057 Rostock",
     k12a, Sprachlich, Ku, kaR, Arts, 9, kComplete, OralInArt},
    {kActive, "Sommer", "Lars", kHerr, "21.10.06", "Rostock", "Tannenweg 6, 18059 Rostock",
     k12a, Sprachlich, Ku, evR, Sport, 9, kComplete, RowingSquad},
    // 12b
    {kActive, "Groß", "Maximilian", kHerr, "05.03.07", "Rostock", "Rigaer Straße 5, 18107 Rostock",
     k12b, Naturwissenschaftlich, Ku, evR, Mint, 9, kComplete, nullptr},
    {kActive, "Hoffmann", "Felix", kHerr, "29.09.05", "Rostock", "Goethestraße 14, 18055 Rostock",
     k12b, Naturwissenschaftlich, Mu, Phi, Mint, 10, kComplete, RepeatedFirstYear},
    {kActive, "Becker", "Niklas", kHerr, "12.12.05", "Bützow", "Am Markt 1, 18246 Bützow",
     k12b, Naturwissenschaftlich, Ku, kaR, Balanced, 8, kSemester4, RepeatsFinalYear},
    {kActive, "Böhm", "Marie", kFrau, "15.04.07", "Rostock", "Thomas-Müntzer-Platz 3, 18057 Rostock",
     k12b, Biologisch, Mu, evR, Balanced, 8, kComplete, ExamsBelowThreshold},
    {kActive, "Schulze", "Tim", kHerr, "01.02.07", "Rostock", "Kopenhagener Straße 8, 18107 Rostock",
     k12b, Biologisch, Ku, evR, Sport, 10, kComplete, SportAsMainSubject},
    {kActive, "Wagner", "Anna", kFrau, "09.07.06", "Rostock", "Stephanstraße 19, 18055 Rostock",
     k12b, Biologisch, Ku, evR, Balanced, 10, kSemester3, RepeatsAfterIllness},
    {kActive, "Petersen", "Ole", kHerr, "27.08.06", "Husum", "Am Strande 2, 18055 Rostock",
     k12b, Naturwissenschaftlich, Ku, evR, Mint, 11, kComplete, ImportedWithExtraRows},
    {kActive, "Vogel", "Hannah", kFrau, "18.03.07", "Rostock", "Lange Straße 28, 18055 Rostock",
     k12b, Biologisch, Ku, kaR, Sport, 12, kComplete, AthleteWithMarkedSport},
    {kActive, "Günther", "Björn", kHerr, "07.11.06", "Teterow", "Malchiner Straße 44, 17166 Teterow",
     k12b, Naturwissenschaftlich, Mu, evR, Balanced, 7, kComplete, TwoWeakCourses},
    {kActive, "Yilmaz", "Deniz", kOhne, "22.01.07", "Hamburg", "Schillerplatz 6, 18055 Rostock",
     k12b, Biologisch, Mu, Phi, Society, 10, kComplete, JoinedFromHamburg},
    {kActive, "Krause", "Lina", kFrau, "03.06.07", "Rostock", "Ulmenstraße 12, 18057 Rostock",
     k12b, Naturwissenschaftlich, Ku, evR, Balanced, 10, kGraded, CreditsStillOpen},
    {kInactive, "Weber", "Jakob", kHerr, "16.05.07", "Rostock", "Fritz-Reuter-Straße 1, 18057 Rostock",
     k12b, Naturwissenschaftlich, Ku, evR, Mint, 10, kLeft2, YearAbroad},
    // 12c
    {kActive, "Fischer", "Laura", kFrau, "25.09.06", "Rostock", "Feldstraße 7, 18057 Rostock",
     k12c, Gesellschaftlich, Ku, evR, Society, 11, kComplete, nullptr},
    {kActive, "Voß", "Henrik", kHerr, "10.10.06", "Bad Doberan", "Mollistraße 3, 18209 Bad Doberan",
     k12c, Gesellschaftlich, Mu, evR, Balanced, 9, kComplete, SportExempted},
    {kActive, "Schmidt", "Mia", kFrau, "31.01.07", "Rostock", "Holbeinplatz 9, 18069 Rostock",
     k12c, Gesellschaftlich, Ku, Phi, Balanced, 9, kComplete, NoOralExam},
    {kActive, "Zimmermann", "Ben", kHerr, "14.08.06", "Schwaan", "Bahnhofstraße 15, 18258 Schwaan",
     k12c, Gesellschaftlich, Mu, kaR, Balanced, 7, kComplete, nullptr},
    {kActive, "Braun", "Clara", kFrau, "06.03.07", "Rostock", "Kastanienallee 4, 18059 Rostock",
     k12c, Gesellschaftlich, Ku, evR, Languages, 11, kComplete, LateRussian},
    {kActive, "Hartmann", "Moritz", kHerr, "20.12.06", "Rostock", "Warnowallee 30, 18107 Rostock",
     k12c, Gesellschaftlich, Ku, evR, Balanced, 9, kComplete, ImportedTwice},
    {kActive, "Meyer", "Johanna", kFrau, "28.04.07", "Rostock", "Schwaaner Straße 2, 18055 Rostock",
     k12c, Gesellschaftlich, Ku, evR, Society, 12, kComplete, LearningAchievementNotIncluded},
    {kActive, "Scholz", "Emil", kHerr, "02.05.06", "Rostock", "Rosa-Luxemburg-Straße 22, 18055 Rostock",
     k12c, Gesellschaftlich, Mu, Phi, Balanced, 9, kComplete, ExtraOralInEnglish},
    {kActive, "Pohl", "Leon", kHerr, "11.09.06", "Rostock", "Albert-Einstein-Straße 10, 18059 Rostock",
     k12c, Altsprachlich, Mu, evR, Mint, 10, kComplete, nullptr},
    {kActive, "Schuster", "Ida", kFrau, "24.06.07", "Rostock", "Paulstraße 48, 18055 Rostock",
     k12c, Biologisch, Ku, kaR, Arts, 13, kComplete, nullptr},
    {kActive, "Engel", "Mila", kFrau, "15.02.07", "Rostock", "Gerberbruch 5, 18055 Rostock",
     k12c, Sprachlich, Mu, evR, Arts, 10, kComplete, nullptr},
    {kActive, "Hahn", "Paula", kFrau, "07.07.06", "Rostock", "Wismarsche Straße 33, 18057 Rostock",
     k12c, Gesellschaftlich, Ku, evR, Balanced, 10, kComplete, OralStillAhead},
    // Leavers
    {kActive, "Schwarz", "Leonie", kFrau, "19.08.06", "Rostock", "Wallstraße 2, 18055 Rostock",
     k11b, Gesellschaftlich, Ku, evR, Balanced, 9, kLeft2, LeftAfterYear11},
    {kActive, "Neumann", "Tom", kHerr, "03.01.06", "Kühlungsborn", "Ostseeallee 20, 18225 Kühlungsborn",
     k12c, Naturwissenschaftlich, Ku, evR, Mint, 8, kLeft3, LeftAfterSemester3},
    {kActive, "Schmitz", "Nele", kFrau, "09.10.05", "Rostock", "Barnstorfer Weg 4, 18057 Rostock",
     k12a, Sprachlich, Ku, evR, Balanced, 7, kNotAdmitted, NotAdmittedAndLeft},
    // Deleted records stay behind all others.
    {kDeleted, "Kaiser", "Marlene", kFrau, "12.02.07", "Schwerin", "Kuphalstraße 9, 18069 Rostock",
     k12b, Naturwissenschaftlich, Ku, evR, Balanced, 10, kLeft1, MovedAway},
};
// clang-format on

StudentRecord makeStudent(const Student& student, Word key, const RecordDefaults& defaults)
{
    // Left uninitialised here; MakeBlankRecord must fill it first, because the later steps in this
    // function write single fields only.
    StudentRecord record;
    MakeBlankRecord(record, key, defaults);
    // Overrides the status MakeBlankRecord set, so the table's inactive and deleted entries keep
    // their status.
    record.aktiv = student.aktiv;
    SetText(record.Name, student.name);
    SetText(record.Vorname, student.firstName);
    record.Geschlecht = student.form;
    SetText(record.Geburtsdatum, student.born);
    SetText(record.Geburtsort, student.birthplace);
    SetText(record.Vollanschrift, student.address);
    // Key 7 gives "ABI25-007". The format pads to three digits but allows more, and the largest
    // Word, 65535, needs 11 characters plus the terminator, which fits within 16.
    char ownKey[16];
    std::snprintf(ownKey, sizeof ownKey, "ABI25-%03u", static_cast<unsigned>(key));
    SetText(record.NutzerSchluessel, ownKey);

    // The Group enumerator indexes kGroups directly.
    const TutorGroup& group = kGroups[student.group];
    SetText(record.Klasse, group.klasse);
    SetText(record.Tutor, group.tutor);

    const Stage& stage = student.stage;
    AddCourses(record, student.profile, student.art, student.belief, group.courseNumber, stage.exams);
    AddProfileLanguages(record, student.profile);
    // One model built from key, level and leaning is shared by grading, rating and the story, so
    // all of them see the same parameters for this student.
    const GradeModel model{key, student.level, student.leaning};
    GradeSemesters(record, model, stage.graded, stage.partialRows);
    // Rating and crediting are independent switches: kNotAdmitted credits without rating, and
    // kGraded rates without crediting.
    if (stage.rated)
        RateExams(record, model);
    if (stage.credited)
        CreditForAbitur(record, defaults);
    // Runs last, so a story can overwrite anything the earlier steps wrote; it receives the
    // defaults, the model, the course number and the number of graded semesters.
    if (student.story)
        student.story(record, StoryContext{defaults, model, group.courseNumber, stage.graded});
    return record;
}

}  // namespace

std::vector<StudentRecord> MakeSampleCohort(const RecordDefaults& defaults)
{
    std::vector<StudentRecord> cohort;
    // Exactly one record per table entry.
    cohort.reserve(std::size(kCohort));
    // Keys start at 1 and rise in table order, so the deleted entry at the end gets the highest
    // key.
    Word key = 1;
    for (const Student& student : kCohort)
        cohort.push_back(makeStudent(student, key++, defaults));
    return cohort;
}

}  // namespace velmora
