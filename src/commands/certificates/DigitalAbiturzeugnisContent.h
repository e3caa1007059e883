#pragma once

// What the digital Abitur certificate says, gathered from the same prepared print job as the
// printed certificate: the record, the blocks and the grade the final tests computed, the
// examination order of the certificate's table, the school values and the certificate date.
// Every text is checked against the characters the standard allows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "data/SubjectCatalogue.h"
#include "exchange/DigitalesZeugnisIni.h"
#include "exchange/XSchuleAbiturzeugnis.h"
#include "print/PrintJob.h"

namespace velmora {

// The record's texts the document holds as names, places and addresses (DIN 91379 data type C).
enum class StudentText { Name, Vorname, Geburtsort, Vollanschrift };

// A stored text with characters data type C does not allow, and the text with the suggested
// replacements, which the record can take.
struct CharacterFix {
    StudentText field;
    QString corrected;
};

struct DigitalAbiturzeugnisContent {
    xschule::Abiturzeugnis zeugnis;
    QStringList problems;  // why the document cannot be made ("Feld „Geburtsort“: ..."); empty when it can
    std::vector<CharacterFix> fixes;  // the replacements that would cure the character problems
};

// The record's text of `field` as the editor shows it ("Geburtsort"), and storing a new one.
QString StudentTextCaption(StudentText field);
void StoreStudentText(StudentRecord& record, StudentText field, const QString& text);

// The content of one student's document from the prepared job of the printed certificate.
DigitalAbiturzeugnisContent GatherDigitalAbiturzeugnis(const print::PrintJob& job,
                                                       const SubjectCatalogue& catalogue,
                                                       const DigitalesZeugnisSettings& settings);

// What the school has not entered yet that every document needs (school number, name, place,
// certificate date), one line each with where it is entered; empty when nothing is missing. A
// place still holding the placeholder of new settings ("Schulort") counts as missing.
QStringList MissingSchoolValues(const print::PrintJob& job, const DigitalesZeugnisSettings& settings);

// A date "TT.MM.JJ" or "TT.MM.JJJJ"; a two-digit year is the latest one not after `latest`.
std::optional<QDate> RecordDate(const QString& text, const QDate& latest);

}  // namespace velmora
