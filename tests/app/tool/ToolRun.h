#pragma once

// Runs the built velmora-tool as a child process with its program folder set to `home` (an
// empty folder: the built-in settings apply) and reads a golden file of tests/golden.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace velmora::testing {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun RunTool(const QTemporaryDir& home, const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELMORA_TOOL_PATH),
                  QStringList{QStringLiteral("--home"), home.path()} + arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The text of tests/golden/NAME.txt, empty when it is missing.
inline QString GoldenFile(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/") + name + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace velmora::testing
