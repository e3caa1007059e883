/*
 * Parses the tool's arguments in one pass against a span of command declarations. The first word
 * that is not an option picks the command, and later such words become positional arguments. Each
 * "--name" is either a value option (--home always, or one the command declares), a flag the
 * command declares, or a problem. Only the first problem is kept, and the positional count is
 * checked after all arguments against the command's declared count.
 */
#include "app/tool/CommandLine.h"

#include <algorithm>

namespace velmora::tool {

namespace {

const QString kHome = QStringLiteral("home");

// Returns a pointer into the caller's span, so it is valid only as long as that command table is.
const ToolCommand* commandNamed(const QString& name, std::span<const ToolCommand> commands)
{
    const auto found = std::find_if(commands.begin(), commands.end(), [&name](const ToolCommand& command) {
        return name == QLatin1String(command.name);
    });
    return found == commands.end() ? nullptr : &*found;
}

// "keine Angabe", "eine Angabe", "3 Angaben".
QString howMany(int count)
{
    // Counts 0 and 1 get words; any count above 1, e.g. 3, reads "3 Angaben".
    if (count <= 1)
        return count == 0 ? QStringLiteral("keine Angabe") : QStringLiteral("eine Angabe");
    return QStringLiteral("%1 Angaben").arg(count);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, std::span<const ToolCommand> commands)
{
    CommandLine line;
    ToolArgs& args = line.args;
    // Keeps only the first problem, so a later mismatch never overwrites the message about the
    // earliest bad option.
    const auto fail = [&line](const QString& problem) {
        if (line.problem.isEmpty())
            line.problem = problem;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            if (line.command)
                args.positional << argument;
            else if (!(line.command = commandNamed(argument, commands)))
                return line;
            continue;
        }
        const QString name = argument.mid(2);
        // --home takes a value even before the command is known, which lets it stand anywhere. A
        // value option in last position is a problem; otherwise the next argument is consumed
        // through ++i, and a repeated option keeps its last value.
        const bool takesValue = name == kHome || (line.command && line.command->options.contains(name));
        if (takesValue) {
            if (i + 1 >= arguments.size())
                fail(QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(argument));
            else
                args.values[name] = arguments[++i];
        } else if (line.command && line.command->flags.contains(name)) {
            args.flags << name;
        } else if (line.command) {
            fail(QStringLiteral("Die Option %1 gibt es für „%2“ nicht.")
                     .arg(argument, QLatin1String(line.command->name)));
        } else {
            return line;  // an option before the command: no command
        }
    }
    // `home` is empty when --home was not given.
    args.home = args.value(kHome).value_or(QString());
    // Checked only after all arguments: a command declaring 1 argument but given two files reports
    // "nicht 2".
    if (line.command && args.positional.size() != line.command->arguments) {
        fail(QStringLiteral("„%1“ erwartet %2 nach den Optionen, nicht %3.")
                 .arg(QLatin1String(line.command->name), howMany(line.command->arguments))
                 .arg(args.positional.size()));
    }
    return line;
}

}  // namespace velmora::tool
