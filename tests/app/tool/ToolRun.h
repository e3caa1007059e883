#pragma once

// Runs the built velmora-tool as a child process with its program folder set to `home` (an
// empty folder: the built-in settings apply) and reads a golden file of tests/golden.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "data/Defaults.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"
#include "support/DigitalZeugnisSchool.h"

namespace velmora::testing {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts velmora-tool with `arguments`. Under Wine a process now and then fails to start
// ("Internal error") while others start and end around it: a start that failed is tried again (a
// run that went wrong never is). True when the tool runs.
inline bool StartTool(QProcess& process, const QStringList& arguments)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        process.start(QStringLiteral(VELMORA_TOOL_PATH), arguments);
        if (process.waitForStarted(60000))
            return true;
        QThread::msleep(200);
    }
    return false;
}

inline ToolRun RunTool(const QTemporaryDir& home, const QStringList& arguments)
{
    QProcess process;
    StartTool(process, QStringList{QStringLiteral("--home"), home.path()} + arguments);
    // A tool that did not start or finish says why in place of its error output.
    if (!process.waitForFinished(60000))
        return {-1, {}, QStringLiteral("velmora-tool: ") + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The text of a PDF as pdftotext reads it (layout kept), one string per page.
inline QStringList PdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The number of pages of a PDF, counted in the file itself (every platform).
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// The text of tests/golden/NAME.txt, empty when it is missing.
inline QString GoldenFile(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/") + name + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The school's names, place and certificate date (support/DigitalZeugnisSchool.h) written into
// the program folder `home`, as the certificates need them.
inline ::testing::AssertionResult WriteSchoolValues(const QTemporaryDir& home)
{
    Session session;
    SetDefaultSchoolSettings(session.schoolSettings);
    EnterSchoolValues(session);
    const QString folder = home.path() + QLatin1Char('/');
    if (!WriteSchoolSettings(folder, session.schoolSettings).ok() ||
        !WriteSchoolIdentity(folder + kSchoolIdentityFile, session.schoolIdentity) ||
        !WritePrintOptions(folder, session.printOptions).ok())
        return ::testing::AssertionFailure()
               << "the school values were not written into " << folder.toStdString();
    return ::testing::AssertionSuccess();
}

// A tool home holding the sample cohort as velmora-tool makes it, for the runs pinned to the
// golden files.
class SampleCohortFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        sample = home.filePath(QStringLiteral("Jahrgang.ORK"));
        const ToolRun made = RunTool(home, {QStringLiteral("sample"), sample});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }

    QTemporaryDir home;  // no support files: the built-in settings apply
    QString sample;
};

// A tool home with the school's values and names ("Schulname.DAT") for the print forms; the test writes
// its records into `database`, and `print` prints them into `output`.
class PrintToolFixture : public ::testing::Test {
protected:
    explicit PrintToolFixture(const QString& outputName) : output(home.filePath(outputName)) {}

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSchoolValues(home));
        QFile names(home.filePath(QStringLiteral("Schulname.DAT")));
        ASSERT_TRUE(names.open(QIODevice::WriteOnly));
        names.write(
            "Zeugnisname=Gymnasium am Dom Schwerin\r\nNameReserve=Gymnasium am Dom\r\nKurzname=Dom\r\n");
    }

    // velmora-tool print OPTIONS database output
    ToolRun print(const QStringList& options) const
    {
        return RunTool(home, QStringList{QStringLiteral("print")} + options + QStringList{database, output});
    }

    QTemporaryDir home;
    QString database = home.filePath(QStringLiteral("Kurs.ORK"));
    QString output;
};

}  // namespace velmora::testing
