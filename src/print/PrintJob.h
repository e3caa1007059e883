#pragma once

// Everything a printout reads: the state a print command fills before it asks for a layout.
// Layouts are functions of a PrintJob (and, for the test error sheet, the test catalogue);
// they read nothing else, so the same job always gives the same pages.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <string>

#include "compute/CertificateTables.h"
#include "compute/ResultTexts.h"
#include "data/AbiturDefinitions.h"
#include "data/PrintOptions.h"
#include "data/StudentRecord.h"
#include "rules/TestResults.h"

namespace velmora::print {

// The school's values printed on many pages.
struct SchoolValues {
    QString Zeugnisname;    // the school's name on certificates (up to 50 characters)
    QString Schulname;      // heading of the internal printouts (up to 50 characters)
    QString Schulkurzname;  // in the footer (up to 25 characters)
    QString Schulort;       // the place of the place-and-date line (up to 40 characters)
    QString Namenszusatz;   // addition to the name on certificates
};

// Druckmodus of the internal printouts: 2 prints, every other value previews.
inline constexpr int kDruckmodusPreview = 1;
inline constexpr int kDruckmodusPrint = 2;

struct PrintJob {
    StudentRecord Druckdatensatz{};  // the copy of the record being printed
    int Druckmodus = kDruckmodusPreview;
    ResultTexts texts;                   // titel, testergebnis, bedingungen, ergebnisLabel, numbers
    bool alleBewertungenNormal = false;  // semester points plain even when not credited
    int SemesterVon = 0;                 // first semester of a two-semester printout; 0 = best
    int SemesterBis = 0;
    std::string BLLBlockIII;        // the BLL share of Block III, decimal (up to 10 characters)
    bool mitUnterschriften = true;  // the signature block of the admission form is printed
    DruckOptionen options{};
    SchoolValues school;
    AbiturDefinitions definitions{};  // factors of the subject table, grade limits

    // The tests the command ran, for the test error sheet.
    TestResultTable testResults;
    Word alarmCount = 0;
    int alarmThreshold = 1;  // AlarmThreshold of the program settings; -1 none chosen

    QDate today;  // the date of the run, for "aktuelles Tagesdatum"

    // The certificates: the rows the command placed the subjects on, and the coat of arms
    // (the bytes of the school's picture file; empty: the built-in placeholder is drawn).
    FaecherTabelle faecherTabelle{};
    PruefungsfaecherTabelle pruefungsfaecherTabelle{};
    AbgangsfaecherTabelle abgangsfaecherTabelle{};  // the leaving certificate's completed subjects
    QByteArray wappen;
};

}  // namespace velmora::print
