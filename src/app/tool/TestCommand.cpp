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

// The tool's output, UTF-8, built in place: a run over a large cohort formats some hundred
// thousand numbers, and a string per number would cost more than the rule tests themselves.
class OutputText {
public:
    void number(long long value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }
    void append(std::string_view utf8) { text_ += utf8; }
    void append(char c) { text_ += c; }
    void field() { text_ += '\t'; }
    template <typename Value> void numberField(Value value)
    {
        field();
        number(static_cast<long long>(value));
    }
    void endLine() { text_ += '\n'; }

    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// Every outcome of tests 10..200 that ran, as "number:outcome".
void appendOutcomes(OutputText& out, const TestResultTable& table)
{
    bool first = true;
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        const int outcome = static_cast<int>(table.at(number));
        if (outcome == static_cast<int>(TestOutcome::NotRun))
            continue;
        if (!first)
            out.append(' ');
        first = false;
        out.number(number);
        out.append(':');
        out.number(outcome);
    }
}

}  // namespace

std::string TestOutput(std::vector<StudentRecord> records, GroupTestMode mode, const TestContext& context,
                       GroupFhrTest* fhr)
{
    OutputText out;
    TestResultTable table;
    for (std::size_t index = 0; index < records.size(); ++index) {
        StudentRecord& record = records[index];
        if (record.aktiv != kActive)
            continue;
        const GroupStudentResult result = RunGroupTest(mode, record, context, table, fhr);
        const TestCounters& counters = table.counters;
        out.number(static_cast<long long>(index));
        out.numberField(record.interneNummer);
        out.field();
        out.append(cp1252::toUtf8(record.Name.view()));
        out.field();
        out.append(ClassificationText(result.classification));
        out.numberField(counters.errors);
        out.numberField(counters.warnings);
        out.numberField(counters.hints);
        out.field();
        appendOutcomes(out, table);
        if (result.blocks) {
            const AbiturBlockResult& blocks = *result.blocks;
            out.numberField(blocks.block1);
            out.numberField(blocks.block2);
            out.numberField(blocks.block3);
            out.numberField(blocks.gesamt);
            out.field();
            out.append(FormatGrade(AbiturGrade(blocks.gesamt, context.definitions)));
        }
        out.endLine();
    }
    return out.take();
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
    // Printed once every record is tested: the questions of modes 5-7 on stderr come first.
    const std::string output = TestOutput(std::move(read.records), *mode, context, fhr);
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}

}  // namespace velmora::tool
