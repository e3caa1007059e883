// The command line of velmora-tool against every command's declaration: an option the command
// does not know, an option without its value, and too few or too many arguments give the
// reason, the command's usage line and exit status 2, and no command runs.

#include <QRegularExpression>
#include <vector>

#include "ToolRun.h"

using namespace velmora::testing;

namespace {

// The commands and their usage lines, as the tool lists them when called without a command.
QStringList UsageLines(const QTemporaryDir& home)
{
    QStringList lines;
    for (const QString& line : RunTool(home, {}).err.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("  velmora-tool ")))
            lines << line.mid(QStringLiteral("  velmora-tool ").size());
    }
    return lines;
}

// The number of arguments a usage line asks for: the words in capitals at its end (of the first
// form of a command with two forms).
int ArgumentsOf(const QString& usage)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z][A-Z.]+$"));
    const QStringList words = usage.section(QStringLiteral(" | "), 0, 0).split(QLatin1Char(' '));
    int count = 0;
    while (count < words.size() && capitals.match(words[words.size() - 1 - count]).hasMatch())
        ++count;
    return count;
}

TEST(CommandLineTest, WhatDoesNotFitACommandIsNamedWithItsUsageAndExitTwo)
{
    QTemporaryDir home;
    const QStringList usages = UsageLines(home);
    ASSERT_GE(usages.size(), 18);
    for (const QString& usage : usages) {
        const QString name = usage.section(QLatin1Char(' '), 0, 0);
        SCOPED_TRACE(name.toStdString());
        QStringList files;
        for (int i = 0; i < ArgumentsOf(usage); ++i)
            files << home.filePath(QStringLiteral("Datei%1").arg(i));
        struct Case {
            QStringList arguments;
            QString reason;
        };
        std::vector<Case> cases = {
            {QStringList{name, QStringLiteral("--gibtsnicht")} + files,
             QStringLiteral("Die Option --gibtsnicht gibt es für „%1“ nicht.").arg(name)},
            {QStringList{name} + files + QStringList{QStringLiteral("zuviel")},
             QStringLiteral("„%1“ erwartet ").arg(name)},
        };
        if (!files.isEmpty())
            cases.push_back({QStringList{name} + files.mid(1), QStringLiteral("„%1“ erwartet ").arg(name)});
        for (const Case& c : cases) {
            const ToolRun run = RunTool(home, c.arguments);
            EXPECT_EQ(run.exitCode, 2) << c.arguments.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(run.err.startsWith(c.reason)) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(QStringLiteral("Aufruf: velmora-tool ") + usage + QLatin1Char('\n')))
                << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
        // Every option of the usage line is one the command knows.
        static const QRegularExpression option(QStringLiteral("--([a-z]+)"));
        for (const QRegularExpressionMatch& match : option.globalMatch(usage)) {
            const ToolRun run = RunTool(home, {name, match.captured(0)});
            EXPECT_FALSE(run.err.contains(QStringLiteral("gibt es für"))) << run.err.toStdString();
        }
    }
}

TEST(CommandLineTest, AMisspelledOptionWritesNothing)
{
    QTemporaryDir home;
    const QString sample = home.filePath(QStringLiteral("Jahrgang.ORK"));
    ASSERT_EQ(RunTool(home, {QStringLiteral("sample"), sample}).exitCode, 0);
    const QString output = home.filePath(QStringLiteral("Ausgabe.XML"));
    const ToolRun run = RunTool(home, {QStringLiteral("xml"), QStringLiteral("--shrot"), sample, output});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QStringLiteral("Die Option --shrot gibt es für „xml“ nicht.\n"
                                      "Aufruf: velmora-tool xml [--short] DATEI.ORK AUSGABE.XML\n"));
    EXPECT_FALSE(QFile::exists(output));
    // An option without its value.
    const ToolRun noValue = RunTool(home, {QStringLiteral("test"), sample, QStringLiteral("--mode")});
    EXPECT_EQ(noValue.exitCode, 2);
    EXPECT_TRUE(noValue.err.startsWith(QStringLiteral("Der Option --mode fehlt ihr Wert.\n")));
}

}  // namespace
