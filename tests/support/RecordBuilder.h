#pragma once

// Builds student records in one readable expression, starting from a blank record made with
// the default catalogue, settings and Abitur definitions:
//
//   RecordBuilder()
//       .subject(1, "Deutsch").main().semesters({10, 11, 12, 13}).credited({1, 2, 3, 4}).written("12")
//       .subject(9, "Sport").normal().semesters({12, 12, 13, kNoGrade})
//       .language(1, "Englisch", "05", "12")
//       .build();
//
// subject() selects a row and resets it to the blank record's row before naming it; row()
// selects a row without changing it. The row calls that follow work on the selected row.
// Names are UTF-8 and stored as Windows-1252.

#include <initializer_list>
#include <string_view>

#include "data/StudentRecord.h"

namespace velmora::testing {

inline constexpr int kNoGrade = -1;  // "--" in semesters()

class RecordBuilder {
public:
    RecordBuilder();
    // Goes on from an existing record.
    explicit RecordBuilder(const StudentRecord& start);

    // A complete student who passes every test with the default settings. Main subjects
    // Deutsch, Mathematik, Geschichte, Englisch, Biologie, Physik; ordinary subjects Kunst,
    // Religion, Sport, Geografie, Sozialkunde, Informatik (36 weekly hours); Englisch 05-12 and
    // Französisch 07-10. Written examinations in Deutsch and Englisch (both counted double),
    // Mathematik and Biologie, oral in Geschichte, all rated. Semesters 1-4 graded; credited:
    // every semester of the main subjects, Sport 1, Geografie none, the others 1 and 2
    // (22 Block I results, 8 doubled results).
    static RecordBuilder typicalStudent();
    // The typical student with a BLL in Biologie in place of its written examination, the
    // colloquium and the total given as texts ("--" = open).
    static RecordBuilder typicalStudentWithBll(std::string_view documentation, std::string_view colloquium);
    // The typical student named so, with what a certificate needs besides: birth date
    // 02.03.07, birthplace Rostock, address "Am Markt 1, 18055 Rostock".
    static RecordBuilder certifiedStudent(std::string_view firstName = "Anna",
                                          std::string_view surname = "Muster");

    // Personal data.
    RecordBuilder& name(std::string_view firstName, std::string_view surname);
    RecordBuilder& attest(bool on = true);
    // The leaving data of a student who left the upper school (01.08.2023 to 31.01.2025) in
    // `yearGroup`, half year `half`.
    RecordBuilder& left(std::string_view yearGroup = "11", std::string_view half = "1");
    RecordBuilder& clearance(bool on = true);   // Unbedenklichkeit
    RecordBuilder& includeBll(bool on = true);  // einbringen
    RecordBuilder& bllPoints(std::string_view documentation, std::string_view colloquium,
                             std::string_view total);
    // Every written examination result of the subject rows "--" (open): the final tests fail.
    RecordBuilder& writtenResultsOpen();

    // Subject rows.
    RecordBuilder& subject(int row, std::string_view name);
    RecordBuilder& row(int row);
    RecordBuilder& clear(int row);  // "   - - -", as in a blank record
    RecordBuilder& main(bool on = true);
    RecordBuilder& normal() { return main(false); }
    RecordBuilder& introductory(bool taken);                      // Semesterzahl
    RecordBuilder& semesters(std::initializer_list<int> points);  // semesters 1.., kNoGrade = "--"
    RecordBuilder& semesterText(int semester, std::string_view text);
    RecordBuilder& credited(std::initializer_list<int> semesters);
    RecordBuilder& marked(std::initializer_list<int> semesters);  // Zusatzinfo
    RecordBuilder& written(std::string_view points = "--");
    RecordBuilder& oral(std::string_view points = "--");
    RecordBuilder& practical(std::string_view points);
    RecordBuilder& noExam();
    RecordBuilder& doubled(bool on = true);
    RecordBuilder& bll(bool on = true);  // BLLFach

    // Foreign-language rows 1..5.
    RecordBuilder& language(int row, std::string_view name, std::string_view fromYear,
                            std::string_view toYear, bool late = false);
    RecordBuilder& noLanguage(int row);

    StudentRecord build() const { return record_; }
    operator StudentRecord() const { return record_; }

private:
    SubjectSlot& slot() { return record_.row(row_); }

    StudentRecord record_{};
    StudentRecord blank_{};
    int row_ = 1;
};

}  // namespace velmora::testing
