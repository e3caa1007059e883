/*
 * Computes the school part of the Fachhochschulreife for each active record without writing the
 * file. The --pair value is parsed to 1..3, or to 0 for the best pair. FhrLines works on a
 * per-record copy with a fresh test run from the session. It either searches for the best pair and
 * clears the copy's credits, or uses the fixed pair, then formats one tab-separated line.
 */
#include "app/tool/FhrCommand.h"

#include <optional>

#include "compute/Grades.h"
#include "evaluation/FhrPairRun.h"

namespace velmora::tool {

namespace {

// 0 stands for "best" on input and, in the output, for "no pair found", since FindBestFhrPair's
// result is printed as it is.
constexpr int kBestPair = 0;

std::optional<int> pairNamed(const QString& name)
{
    if (name == QLatin1String("best"))
        return kBestPair;
    bool ok = false;
    // "best" is checked first because toInt fails on it; any integer that IsFhrPair accepts is
    // taken.
    const int n = name.toInt(&ok);
    if (ok && IsFhrPair(n))
        return n;
    return std::nullopt;
}

}  // namespace

QStringList FhrLines(const std::vector<StudentRecord>& records, int pair, bool varyDoubling, Session& session)
{
    QStringList lines;
    const TestContext context = session.testContext();
    const FhrClearing clearing = varyDoubling ? FhrClearing::CreditsAndDoubling : FhrClearing::Credits;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index].aktiv != kActive)
            continue;
        StudentRecord copy = records[index];
        TestRun run = session.newTestRun();
        int n = pair;
        if (pair == kBestPair) {
            n = FindBestFhrPair(copy, clearing, context, run.table, run.texts);
            // Credits, and with varyDoubling the doubling marks, are cleared on the copy after the
            // search and before the chosen pair is computed.
            ClearFhrCredits(copy, clearing);
        }
        FHRResult result;
        // When no pair was found, n stays 0 and the line prints a default-constructed FHRResult
        // with its grade.
        if (n != 0)
            result = RunFhrPairComputation(copy, n, context, run.table, run.texts).result;
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(index)
                     .arg(n)
                     .arg(result.einfach)
                     .arg(result.doppelt)
                     .arg(result.gesamt)
                     .arg(QString::fromStdString(FormatGrade(FHRGrade(result.gesamt, session.definitions))));
    }
    return lines;
}

int RunFhrCommand(const ToolArgs& args)
{
    const std::optional<int> pair = pairNamed(args.value(QStringLiteral("pair")).value_or(QString()));
    if (!pair || args.positional.size() != 1)
        return FailUsage(kFhrUsage);

    Session session;
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    // Doubling marks are also cleared when --yes is given or the program setting
    // DoppeltNeuErmitteln is 1.
    const bool varyDoubling =
        args.hasFlag(QStringLiteral("yes")) || session.programSettings.DoppeltNeuErmitteln == 1;
    for (const QString& line : FhrLines(records, *pair, varyDoubling, session))
        PrintLine(line);
    return 0;
}

}  // namespace velmora::tool
