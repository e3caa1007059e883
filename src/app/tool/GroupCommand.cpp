/*
 * Runs a group command in the given mode over the database loaded into the session and writes the
 * display's copy text, plus a newline, to stdout; the file itself is not written back.
 */
#include "app/tool/GroupCommand.h"

#include <cstdio>

#include "commands/runs/GroupRunCommands.h"
#include "storage/QtText.h"

namespace velmora::tool {

int RunGroupToolCommand(const ToolArgs& args)
{
    bool modeOk = false;
    const int mode = args.value(QStringLiteral("mode")).value_or(QString()).toInt(&modeOk);
    const bool yes = args.hasFlag(QStringLiteral("yes"));
    // The mode must parse as an integer that IsGroupRunMode accepts; --yes with --no, or any count
    // other than one file, is a usage error.
    if (!modeOk || !IsGroupRunMode(mode) || (yes && args.hasFlag(QStringLiteral("no"))) ||
        args.positional.size() != 1)
        return FailUsage(kGroupUsage);

    Session session;
    if (!LoadSessionWithDatabase(args, session, RecordChoice{}))
        return 1;

    ConsoleUi ui(yes);
    const GroupRunContent display = RunGroupCommand(session, ui, mode);
    const QByteArray text = toQString(GroupRunContentCopyText(display)).toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}

}  // namespace velmora::tool
