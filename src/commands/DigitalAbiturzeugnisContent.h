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

#include "data/SubjectCatalogue.h"
#include "exchange/DigitalesZeugnisIni.h"
#include "exchange/XSchuleAbiturzeugnis.h"
#include "print/PrintJob.h"

namespace velmora {

struct DigitalAbiturzeugnisContent {
    xschule::Abiturzeugnis zeugnis;
    QStringList problems;  // why the document cannot be made ("Feld „Geburtsort“: ..."); empty when it can
};

// The content of one student's document from the prepared job of the printed certificate.
DigitalAbiturzeugnisContent GatherDigitalAbiturzeugnis(const print::PrintJob& job,
                                                       const SubjectCatalogue& catalogue,
                                                       const DigitalesZeugnisSettings& settings);

// What the school has not entered yet that every document needs (school number, name, place,
// certificate date), one line each with where it is entered; empty when nothing is missing.
QStringList MissingSchoolValues(const print::PrintJob& job, const DigitalesZeugnisSettings& settings);

// A date "TT.MM.JJ" or "TT.MM.JJJJ"; a two-digit year is the latest one not after `latest`.
std::optional<QDate> RecordDate(const QString& text, const QDate& latest);

}  // namespace velmora
