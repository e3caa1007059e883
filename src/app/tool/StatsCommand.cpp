/*
 * Prints one statistics table of all active records to stdout. StatsRequestNamed turns --kind into
 * a request. StatsText computes the matching table from the records and the test context, builds
 * its grid content, and renders the grid as copy text. RunStatsCommand loads the session and the
 * records before any computation, and writes the text as raw UTF-8 bytes with nothing added.
 */
#include "app/tool/StatsCommand.h"

#include <cstdio>

#include "commands/session/Session.h"
#include "evaluation/StatisticsContent.h"
#include "storage/QtText.h"

namespace velmora::tool {

// "abitur" and "course" must match exactly. Anything else must start with "subject" and end in one
// of the listed suffixes. For example, "subject" and "subject:written" both give the written
// histogram, while "subject:5" or "subjects" give nullopt.
std::optional<StatsRequest> StatsRequestNamed(const QString& kind)
{
    if (kind == QLatin1String("abitur"))
        return StatsRequest{StatsKind::Abitur};
    if (kind == QLatin1String("course"))
        return StatsRequest{StatsKind::Course};
    const QString subject = QStringLiteral("subject");
    if (!kind.startsWith(subject))
        return std::nullopt;
    // The variant is whatever follows "subject", which is empty for the bare word.
    const QString variant = kind.mid(subject.size());
    static const std::pair<const char*, HistogramKind> kVariants[] = {
        {"", HistogramKind::Written},
        {":written", HistogramKind::Written},
        {":sem4", HistogramKind::Semester4Written},
        {":1", HistogramKind::Semester1},
        {":2", HistogramKind::Semester2},
        {":3", HistogramKind::Semester3},
        {":4", HistogramKind::Semester4},
    };
    for (const auto& [name, histogram] : kVariants) {
        if (variant == QLatin1String(name))
            return StatsRequest{StatsKind::Subject, histogram};
    }
    return std::nullopt;
}

QString StatsText(const std::vector<StudentRecord>& records, const StatsRequest& request,
                  const TestContext& context)
{
    // All three kinds use the same conditions text, the one for the scope of all active records.
    const std::string bedingungen = StatisticsConditions(StatisticsScope::AllActive);
    StatisticsGrid grid;
    switch (request.kind) {
    case StatsKind::Abitur:
        grid = MakeGradeStatisticsContent(ComputeGradeTable(records, context), GradeStatisticsTitle(),
                                          bedingungen)
                   .grid;
        break;
    case StatsKind::Course:
        grid = MakeCourseStatisticsContent(ComputeCourseTable(records, context.catalogue), context.catalogue,
                                           CourseStatisticsTitle(), bedingungen)
                   .grid;
        break;
    case StatsKind::Subject:
        grid = MakeSubjectStatisticsContent(
                   ComputePointsHistogram(records, context.catalogue, request.histogram), context.catalogue,
                   SubjectStatisticsTitle(request.histogram), bedingungen)
                   .grid;
        break;
    }
    return toQString(GridCopyText(grid));
}

int RunStatsCommand(const ToolArgs& args)
{
    // A missing --kind becomes an empty string, which matches no kind and so leads to the usage
    // message.
    const std::optional<StatsRequest> request =
        StatsRequestNamed(args.value(QStringLiteral("kind")).value_or(QString()));
    if (!request || args.positional.size() != 1)
        return FailUsage(kStatsUsage);

    Session session;
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    // Exactly the clipboard text: no line feed, none at the end.
    const QByteArray text = StatsText(records, *request, session.testContext()).toUtf8();
    // fwrite is given the exact byte count, so the output is the UTF-8 bytes of the text with no
    // terminator added.
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}

}  // namespace velmora::tool
