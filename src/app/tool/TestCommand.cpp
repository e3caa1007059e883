#include "app/tool/TestCommand.h"

#include <charconv>
#include <cstdio>

#include "commands/runs/FhrCommands.h"
#include "commands/session/Session.h"
#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "rules/FhrRules.h"
#include "rules/FindingTexts.h"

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

TestLines::TestLines(GroupTestMode mode, const TestContext& context, GroupFhrTest* fhr, TestLineKind kind)
    : mode_(mode), kind_(kind), context_(context), fhr_(fhr)
{
}

void TestLines::add(std::size_t index, StudentRecord& record)
{
    if (record.aktiv != kActive)
        return;
    const GroupStudentResult result = RunGroupTest(mode_, record, context_, table_, fhr_);
    if (kind_ == TestLineKind::Finding)
        addFindings(index, record);
    else
        addStudent(index, record, result);
}

void TestLines::addFindings(std::size_t index, const StudentRecord& record)
{
    const std::string name = cp1252::toUtf8(record.Name.view());
    for (const Finding& finding : table_.findings) {
        appendNumber(text_, static_cast<long long>(index));
        appendField(text_, name);
        appendNumberField(text_, finding.test);
        appendNumberField(text_, static_cast<int>(table_.at(finding.test)));
        appendField(text_, cp1252::toUtf8(FindingText(finding)));
        appendField(text_, cp1252::toUtf8(FindingPlaceText(finding)));
        text_ += '\n';
    }
}

void TestLines::addStudent(std::size_t index, const StudentRecord& record, const GroupStudentResult& result)
{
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

namespace {

// A whole number option: nothing when it is missing, false when it is not a number.
bool readNumberOption(const ToolArgs& args, const QString& name, std::optional<std::uint32_t>& value)
{
    const auto text = args.value(name);
    if (!text)
        return true;
    bool ok = false;
    value = text->toUInt(&ok);
    return ok;
}

int runGroupTestLines(const ToolArgs& args, const char* usage, TestLineKind kind)
{
    bool modeOk = false;
    const int modeNumber = args.value(QStringLiteral("mode")).value_or(QString()).toInt(&modeOk);
    const std::optional<GroupTestMode> mode = modeOk ? GroupTestModeNumbered(modeNumber) : std::nullopt;
    if (!mode || args.positional.size() != 1)
        return FailUsage(usage);

    std::optional<std::uint32_t> seed;
    std::optional<std::uint32_t> onlyIndex;
    if (!readNumberOption(args, QStringLiteral("seed"), seed) ||
        !readNumberOption(args, QStringLiteral("index"), onlyIndex))
        return FailUsage(usage);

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
    TestLines lines(*mode, context, fhr, kind);
    const QString path = args.positional.first();
    const DatabaseReadResult read = VisitDatabaseFile(path, [&](std::size_t index, StudentRecord& record) {
        if (!onlyIndex || *onlyIndex == index)
            lines.add(index, record);
    });
    if (!ReportDatabaseRead(path, read))
        return 1;
    const std::string& text = lines.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace

int RunTestCommand(const ToolArgs& args)
{
    return runGroupTestLines(args, kTestUsage, TestLineKind::Student);
}

int RunExplainCommand(const ToolArgs& args)
{
    return runGroupTestLines(args, kExplainUsage, TestLineKind::Finding);
}

}  // namespace velmora::tool
