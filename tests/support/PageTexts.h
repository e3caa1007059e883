#pragma once

// Reading a page as a person reads a form: its texts in order, and whether some texts stand
// in a given order among them.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "data/Defaults.h"
#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::testing {

// What a certificate prints in a row of the subject table without a subject.
inline const QString kEmptySubjectRow = QStringLiteral("   - - -");

inline QStringList PageTexts(const print::Page& page)
{
    QStringList texts;
    for (const print::TextItem* item : page.texts())
        texts << item->text;
    return texts;
}

// True when every text of `expected` stands in `texts`, in this order (others may lie between).
inline ::testing::AssertionResult InOrder(const QStringList& texts, const QStringList& expected)
{
    qsizetype from = 0;
    for (const QString& text : expected) {
        const qsizetype found = texts.indexOf(text, from);
        if (found < 0)
            return ::testing::AssertionFailure()
                   << "\"" << text.toStdString() << "\" not found after position " << from << " in:\n"
                   << texts.join(QStringLiteral(" | ")).toStdString();
        from = found + 1;
    }
    return ::testing::AssertionSuccess();
}

// A job with the built-in definitions and options, a school and a fixed day.
inline print::PrintJob TestPrintJob(const StudentRecord& record)
{
    print::PrintJob job;
    job.Druckdatensatz = record;
    SetDefaultAbiturDefinitions(job.definitions);
    SetDefaultPrintOptions(job.options);
    job.school.Zeugnisname = QStringLiteral("Gymnasium am Dom Schwerin");
    job.school.Schulname = QStringLiteral("Gymnasium am Dom");
    job.school.Schulkurzname = QStringLiteral("Dom-Gymnasium");
    job.school.Schulort = QStringLiteral("Schwerin");
    job.today = QDate(2024, 7, 12);
    return job;
}

}  // namespace velmora::testing
