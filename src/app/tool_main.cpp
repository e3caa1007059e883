// velmora-tool: the data layer from the command line, for scripts and file checks.

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <array>
#include <cstdio>
#include <cstring>

#include "app/tool/BlocksCommand.h"
#include "app/tool/CreditCommand.h"
#include "app/tool/DatabaseTool.h"
#include "app/tool/FhrCommand.h"
#include "app/tool/GroupCommand.h"
#include "app/tool/ImportCommand.h"
#include "app/tool/ProjectCommand.h"
#include "app/tool/SampleCommand.h"
#include "app/tool/StatsCommand.h"
#include "app/tool/TestCommand.h"
#include "app/tool/ToolCommands.h"
#include "app/tool/XmlTool.h"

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
    ToolCommand{"sample", "sample AUSGABE.ORK", RunSample},
    ToolCommand{"test", kTestUsage, RunTestCommand},
    ToolCommand{"group", kGroupUsage, RunGroupToolCommand},
    ToolCommand{"stats", kStatsUsage, RunStatsCommand},
    ToolCommand{"import", kImportUsage, RunImportCommand},
};

void printUsage()
{
    std::fprintf(stderr, "Aufruf: velmora-tool [--home ORDNER] BEFEHL ...\n");
    for (const ToolCommand& command : kCommands)
        std::fprintf(stderr, "  velmora-tool %s\n", command.usage);
}

// Splits argv into options and positional arguments. Options that take a value are listed
// here; every other --option is a flag.
ToolArgs parseArguments(const QStringList& arguments, QString& commandName)
{
    static const QStringList kValueOptions = {"--home",    "--mode", "--seed", "--variant",
                                              "--routine", "--pair", "--kind", "--config"};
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
    if (const auto home = args.value(QStringLiteral("home")))
        args.home = *home;
    else if (const QString env = qEnvironmentVariable("VELMORA_HOME"); !env.isEmpty())
        args.home = env;
    else
        args.home = QCoreApplication::applicationDirPath();
    args.home = QDir::cleanPath(QDir(args.home).absolutePath()) + QLatin1Char('/');
    return args;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString commandName;
    const ToolArgs args = parseArguments(app.arguments().mid(1), commandName);
    for (const ToolCommand& command : kCommands) {
        if (commandName == QLatin1String(command.name))
            return command.run(args);
    }
    printUsage();
    return 1;
}
