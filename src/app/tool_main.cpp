// velmora-tool: the data layer from the command line, for scripts and file checks.

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <memory>

#include "app/tool/BlocksCommand.h"
#include "app/tool/CommandLine.h"
#include "app/tool/CreditCommand.h"
#include "app/tool/DatabaseTool.h"
#include "app/tool/FhrCommand.h"
#include "app/tool/GroupCommand.h"
#include "app/tool/ImportCommand.h"
#include "app/tool/PlanningCommand.h"
#include "app/tool/PrintCommand.h"
#include "app/tool/ProjectCommand.h"
#include "app/tool/QtNotices.h"
#include "app/tool/SampleCommand.h"
#include "app/tool/StatsCommand.h"
#include "app/tool/TestCommand.h"
#include "app/tool/ToolCommands.h"
#include "app/tool/XSchuleCommand.h"
#include "app/tool/XmlTool.h"
#include "print/render/PrintFonts.h"
#include "storage/FileSystem.h"
#include "storage/ProgramFolder.h"

using namespace velmora::tool;

namespace {

// Command table: one line per command, with the options and the number of arguments it takes.
const std::array kCommands = {
    ToolCommand{"version",
                "version",
                [](const ToolArgs&) {
                    // The version line goes to stdout through PrintLine, so FinishOutput also
                    // checks that it reached the reader.
                    PrintLine(QStringLiteral("velmora-tool 4.0"));
                    return 0;
                },
                {},
                {},
                0},
    ToolCommand{"info", "info DATEI.ORK", RunInfo, {}, {}, 1},
    ToolCommand{"convert", "convert DATEI.ORK ZIEL.ORK", RunConvert, {}, {}, 2},
    ToolCommand{
        "xml", "xml [--short] DATEI.ORK AUSGABE.XML", XmlExportCommand, {}, {QStringLiteral("short")}, 2},
    ToolCommand{"template", "template DATEI.XML AUSGABE.ORK", TemplateImportCommand, {}, {}, 2},
    ToolCommand{"blocks", kBlocksUsage, RunBlocksCommand, {QStringLiteral("variant")}, {}, 1},
    ToolCommand{"credit",
                kCreditUsage,
                RunCredit,
                {QStringLiteral("routine")},
                {QStringLiteral("yes"), QStringLiteral("no")},
                2},
    ToolCommand{"fhr", kFhrUsage, RunFhrCommand, {QStringLiteral("pair")}, {QStringLiteral("yes")}, 1},
    ToolCommand{"project",
                kProjectUsage,
                RunProjectCommand,
                {},
                {QStringLiteral("average"), QStringLiteral("maximum")},
                1},
    ToolCommand{"sample", kSampleUsage, RunSample, {QStringLiteral("count")}, {}, 1},
    ToolCommand{"test",
                kTestUsage,
                RunTestCommand,
                {QStringLiteral("mode"), QStringLiteral("seed")},
                {QStringLiteral("yes")},
                1},
    ToolCommand{"explain",
                kExplainUsage,
                RunExplainCommand,
                {QStringLiteral("mode"), QStringLiteral("seed"), QStringLiteral("index")},
                {QStringLiteral("yes")},
                1},
    ToolCommand{"group",
                kGroupUsage,
                RunGroupToolCommand,
                {QStringLiteral("mode")},
                {QStringLiteral("yes"), QStringLiteral("no")},
                1},
    ToolCommand{"stats", kStatsUsage, RunStatsCommand, {QStringLiteral("kind")}, {}, 1},
    ToolCommand{"planning", kPlanningUsage, RunPlanningCommand, {}, {}, 1},
    ToolCommand{"import", kImportUsage, RunImportCommand, {QStringLiteral("config")}, {}, 3},
    ToolCommand{"print",
                kPrintUsage,
                RunPrintCommand,
                {QStringLiteral("form"), QStringLiteral("pair"), QStringLiteral("index")},
                {QStringLiteral("all"), QStringLiteral("yes"), QStringLiteral("no")},
                2,
                true},
    ToolCommand{
        "xschule", kXSchuleUsage, RunXSchuleCommand, {QStringLiteral("index")}, {QStringLiteral("all")}, 2},
};

// Lists every command of the table with its usage on stderr, under the general form with the
// optional --home.
void printUsage()
{
    std::fprintf(stderr, "Aufruf: velmora-tool [--home ORDNER] BEFEHL ...\n");
    for (const ToolCommand& command : kCommands)
        std::fprintf(stderr, "  velmora-tool %s\n", command.usage);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The standard streams are set up before anything can write to them. FillClosedStandardStreams
    // reports whether stdout was closed at start, which FinishOutput needs at the end.
    KeepQtNoticesOutOfStderr();
    const bool outputClosed = velmora::fs::FillClosedStandardStreams();
    velmora::fs::ReportBrokenPipesAsWriteErrors();
    velmora::fs::WriteStandardStreamsUnchanged();
    // The program name is dropped with mid(1); the parser matches the first remaining argument and
    // its options against kCommands.
    CommandLine line = ParseCommandLine(velmora::fs::ProgramArguments(argc, argv).mid(1), kCommands);
    // An unknown or missing command prints the full list of usages and gives status 2.
    if (!line.command) {
        printUsage();
        return kUsageStatus;
    }
    if (!line.problem.isEmpty()) {
        // The parser's own complaint comes first, then the usage of the matched command, with
        // status 2.
        Fail(line.problem);
        return FailUsage(line.command->usage);
    }
    // Commands that paint need fonts and a paint device: a GUI application on the offscreen
    // platform, so the tool runs without a display.
    std::unique_ptr<QCoreApplication> app;
    if (line.command->paints) {
        // The platform variable must be set before the QGuiApplication is constructed, since that
        // is when the platform is chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        // The shipped fonts are registered once the GUI application exists.
        velmora::print::RegisterShippedPrintFonts();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // args.home holds --home as parsed; ProgramFolderOfRunningProgram turns it into the folder the
    // commands load their support files from, and runs after the application object is created.
    line.args.home = velmora::ProgramFolderOfRunningProgram(line.args.home);
    // The command's status passes through FinishOutput, so buffered output that cannot be written
    // still turns the exit status into 1.
    return FinishOutput(line.command->run(line.args), outputClosed);
}
