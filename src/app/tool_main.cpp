// velmora-tool: the data layer from the command line, for scripts and file checks.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/tool/BlocksCommand.h"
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

// Command table: one line per command.
const std::array kCommands = {
    ToolCommand{"version", "version",
                [](const ToolArgs&) {
                    PrintLine(QStringLiteral("velmora-tool 4.0"));
                    return 0;
                }},
    ToolCommand{"info", "info DATEI.ORK", RunInfo},
    ToolCommand{"convert", "convert DATEI.ORK ZIEL.ORK", RunConvert},
    ToolCommand{"xml", "xml [--short] DATEI.ORK AUSGABE.XML", XmlExportCommand},
    ToolCommand{"template", "template DATEI.XML AUSGABE.ORK", TemplateImportCommand},
    ToolCommand{"blocks", kBlocksUsage, RunBlocksCommand},
    ToolCommand{"credit", kCreditUsage, RunCredit},
    ToolCommand{"fhr", kFhrUsage, RunFhrCommand},
    ToolCommand{"project", kProjectUsage, RunProjectCommand},
    ToolCommand{"sample", kSampleUsage, RunSample},
    ToolCommand{"test", kTestUsage, RunTestCommand},
    ToolCommand{"explain", kExplainUsage, RunExplainCommand},
    ToolCommand{"group", kGroupUsage, RunGroupToolCommand},
    ToolCommand{"stats", kStatsUsage, RunStatsCommand},
    ToolCommand{"planning", kPlanningUsage, RunPlanningCommand},
    ToolCommand{"import", kImportUsage, RunImportCommand},
    ToolCommand{"print", kPrintUsage, RunPrintCommand, true},
    ToolCommand{"xschule", kXSchuleUsage, RunXSchuleCommand},
};

// Options that take a value; every other --option is a flag.
const QStringList kValueOptions = {
    QStringLiteral("--home"),    QStringLiteral("--mode"),    QStringLiteral("--seed"),
    QStringLiteral("--variant"), QStringLiteral("--routine"), QStringLiteral("--pair"),
    QStringLiteral("--kind"),    QStringLiteral("--config"),  QStringLiteral("--form"),
    QStringLiteral("--index"),   QStringLiteral("--count")};

void printUsage()
{
    std::fprintf(stderr, "Aufruf: velmora-tool [--home ORDNER] BEFEHL ...\n");
    for (const ToolCommand& command : kCommands)
        std::fprintf(stderr, "  velmora-tool %s\n", command.usage);
}

// Splits argv into options and positional arguments.
ToolArgs parseArguments(const QStringList& arguments, QString& commandName)
{
    ToolArgs args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (kValueOptions.contains(argument) && i + 1 < arguments.size()) {
            args.values[argument.mid(2)] = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--"))) {
            args.flags << argument.mid(2);
        } else if (commandName.isEmpty()) {
            commandName = argument;
        } else {
            args.positional << argument;
        }
    }
    args.home =
        velmora::ProgramFolderOfRunningProgram(args.value(QStringLiteral("home")).value_or(QString()));
    return args;
}

const ToolCommand* findCommand(const char* name)
{
    for (const ToolCommand& command : kCommands) {
        if (std::strcmp(name, command.name) == 0)
            return &command;
    }
    return nullptr;
}

// The command name is the first argument that is neither an option nor an option's value.
const ToolCommand* commandOf(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) != 0)
            return findCommand(argv[i]);
        if (i + 1 < argc && kValueOptions.contains(QLatin1String(argv[i])))
            ++i;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    KeepQtNoticesOutOfStderr();
    const bool outputClosed = velmora::fs::FillClosedStandardStreams();
    velmora::fs::ReportBrokenPipesAsWriteErrors();
    velmora::fs::WriteStandardStreamsUnchanged();
    const ToolCommand* painting = commandOf(argc, argv);
    // Commands that paint need fonts and a paint device: a GUI application on the offscreen
    // platform, so the tool runs without a display.
    std::unique_ptr<QCoreApplication> app;
    if (painting && painting->paints) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        velmora::print::RegisterShippedPrintFonts();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QString commandName;
    const ToolArgs args = parseArguments(QCoreApplication::arguments().mid(1), commandName);
    for (const ToolCommand& command : kCommands) {
        if (commandName == QLatin1String(command.name))
            return FinishOutput(command.run(args), outputClosed);
    }
    printUsage();
    return 1;
}
