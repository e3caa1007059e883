#include "app/tool/TestCommand.h"

#include "commands/FhrCommands.h"
#include "commands/Session.h"
#include "compute/Grades.h"
#include "rules/FhrRules.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Every outcome of tests 10..200 that ran, as "number:outcome", appended to `line`.
void appendOutcomes(QString& line, const TestResultTable& table)
{
    bool first = true;
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        const int outcome = static_cast<int>(table.at(number));
        if (outcome == static_cast<int>(TestOutcome::NotRun))
            continue;
        if (!first)
            line += QLatin1Char(' ');
        first = false;
        line += QString::number(number);
        line += QLatin1Char(':');
        line += QString::number(outcome);
    }
}

// The fields of a line, each after a tab.
template <typename... Fields> void appendFields(QString& line, const Fields&... fields)
{
    ((line += QLatin1Char('\t'), line += fields), ...);
}

}  // namespace

QStringList TestLines(std::vector<StudentRecord> records, GroupTestMode mode, const TestContext& context,
                      GroupFhrTest* fhr)
{
    QStringList lines;
    TestResultTable table;
    for (std::size_t index = 0; index < records.size(); ++index) {
        StudentRecord& record = records[index];
        if (record.aktiv != kActive)
            continue;
        const GroupStudentResult result = RunGroupTest(mode, record, context, table, fhr);
        const TestCounters& counters = table.counters;
        QString line = QString::number(index);
        appendFields(line, QString::number(record.interneNummer), toQString(record.Name.view()),
                     latin1(ClassificationText(result.classification)), QString::number(counters.errors),
                     QString::number(counters.warnings), QString::number(counters.hints), QString());
        appendOutcomes(line, table);
        if (result.blocks) {
            const AbiturBlockResult& blocks = *result.blocks;
            appendFields(
                line, QString::number(blocks.block1), QString::number(blocks.block2),
                QString::number(blocks.block3), QString::number(blocks.gesamt),
                QString::fromStdString(FormatGrade(AbiturGrade(blocks.gesamt, context.definitions))));
        }
        lines << line;
    }
    return lines;
}

int RunTestCommand(const ToolArgs& args)
{
    bool modeOk = false;
    const int modeNumber = args.value(QStringLiteral("mode")).value_or(QString()).toInt(&modeOk);
    const std::optional<GroupTestMode> mode = modeOk ? GroupTestModeNumbered(modeNumber) : std::nullopt;
    if (!mode || args.positional.size() != 1)
        return FailUsage(kTestUsage);

    std::optional<std::uint32_t> seed;
    if (const auto seedText = args.value(QStringLiteral("seed"))) {
        bool seedOk = false;
        seed = seedText->toUInt(&seedOk);
        if (!seedOk)
            return FailUsage(kTestUsage);
    }

    // Modes 5-7: the FHR question of the search mode is asked only with --yes (and answered
    // with yes); otherwise it is not asked.
    const bool answerYes = args.hasFlag(QStringLiteral("yes"));
    ConsoleUi ui(answerYes);
    UiFhrSearchQuestion question(ui);
    GroupFhrStep fhrStep(answerYes ? &question : nullptr);
    GroupFhrTest* fhr = &fhrStep;

    Session session;
    LoadToolSession(session, ui, args.home);

    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional.first(), read))
        return 1;

    StandardRandomSource seeded(seed.value_or(0));
    RandomSource& random = seed ? static_cast<RandomSource&>(seeded) : session.blindTestRandom;
    const TestContext context{session.catalogue, session.definitions, session.programSettings,
                              session.schoolSettings, random};
    for (const QString& line : TestLines(std::move(read.records), *mode, context, fhr))
        PrintLine(line);
    return 0;
}

}  // namespace velmora::tool
