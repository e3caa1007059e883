#include "app/tool/TestCommand.h"

#include <charconv>
#include <cstdio>

#include "commands/FhrCommands.h"
#include "commands/Session.h"
#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "rules/FhrRules.h"

namespace velmora::tool {

namespace {

// The output is built in place: a run over a large cohort writes some hundred thousand
// numbers, and a string per number would cost more than the rule tests themselves.
void appendNumber(std::string& out, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

template <typename Value> void appendNumberField(std::string& out, Value value)
{
    out += '\t';
    appendNumber(out, static_cast<long long>(value));
}

void appendField(std::string& out, std::string_view utf8)
{
    out += '\t';
    out += utf8;
}

// Every outcome of tests 10..200 that ran, as "number:outcome".
void appendOutcomes(std::string& out, const TestResultTable& table)
{
    bool first = true;
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        const int outcome = static_cast<int>(table.at(number));
        if (outcome == static_cast<int>(TestOutcome::NotRun))
            continue;
        if (!first)
            out += ' ';
        first = false;
        appendNumber(out, number);
        out += ':';
        appendNumber(out, outcome);
    }
}

}  // namespace

TestLines::TestLines(GroupTestMode mode, const TestContext& context, GroupFhrTest* fhr)
    : mode_(mode), context_(context), fhr_(fhr)
{
}

void TestLines::add(std::size_t index, StudentRecord& record)
{
    if (record.aktiv != kActive)
        return;
    const GroupStudentResult result = RunGroupTest(mode_, record, context_, table_, fhr_);
    const TestCounters& counters = table_.counters;
    appendNumber(text_, static_cast<long long>(index));
    appendNumberField(text_, record.interneNummer);
    appendField(text_, cp1252::toUtf8(record.Name.view()));
    appendField(text_, ClassificationText(result.classification));
    appendNumberField(text_, counters.errors);
    appendNumberField(text_, counters.warnings);
    appendNumberField(text_, counters.hints);
    text_ += '\t';
    appendOutcomes(text_, table_);
    if (result.blocks) {
        const AbiturBlockResult& blocks = *result.blocks;
        appendNumberField(text_, blocks.block1);
        appendNumberField(text_, blocks.block2);
        appendNumberField(text_, blocks.block3);
        appendNumberField(text_, blocks.gesamt);
        appendField(text_, FormatGrade(AbiturGrade(blocks.gesamt, context_.definitions)));
    }
    text_ += '\n';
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

    StandardRandomSource seeded(seed.value_or(0));
    RandomSource& random = seed ? static_cast<RandomSource&>(seeded) : session.blindTestRandom;
    const TestContext context{session.catalogue, session.definitions, session.programSettings,
                              session.schoolSettings, random};
    // One record at a time, straight from the file: the run never holds the cohort. The lines
    // are printed once the whole file was read, so a file damaged halfway prints none.
    TestLines lines(*mode, context, fhr);
    const QString path = args.positional.first();
    const DatabaseReadResult read = VisitDatabaseFile(
        path, [&lines](std::size_t index, StudentRecord& record) { lines.add(index, record); });
    if (!ReportDatabaseRead(path, read))
        return 1;
    const std::string& text = lines.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace velmora::tool
