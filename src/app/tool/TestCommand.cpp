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

// Every outcome of tests 10..200 that ran, as "number:outcome".
QString outcomeList(const TestResultTable& table)
{
    QStringList outcomes;
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        const int outcome = static_cast<int>(table.at(number));
        if (outcome != static_cast<int>(TestOutcome::NotRun))
            outcomes << QStringLiteral("%1:%2").arg(number).arg(outcome);
    }
    return outcomes.join(QLatin1Char(' '));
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
        QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8")
                           .arg(index)
                           .arg(record.interneNummer)
                           .arg(toQString(record.Name.view()))
                           .arg(latin1(ClassificationText(result.classification)))
                           .arg(counters.errors)
                           .arg(counters.warnings)
                           .arg(counters.hints)
                           .arg(outcomeList(table));
        if (result.blocks) {
            const AbiturBlockResult& blocks = *result.blocks;
            line += QStringLiteral("\t%1\t%2\t%3\t%4\t%5")
                        .arg(blocks.block1)
                        .arg(blocks.block2)
                        .arg(blocks.block3)
                        .arg(blocks.gesamt)
                        .arg(QString::fromStdString(
                            FormatGrade(AbiturGrade(blocks.gesamt, context.definitions))));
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
