/*
 * Implements the blocks command. It parses the --variant name, loads the session and database
 * through LoadSessionAndDatabase, then builds a block context for each active record and computes
 * its Abitur blocks, printing one tab-separated line per record. BlocksLine formats one result
 * with the grade from AbiturGrade. BlocksLines walks the records in database order, so the printed
 * index is the record's position in the file, not a running count.
 */
#include "app/tool/BlocksCommand.h"

#include <optional>

#include "commands/session/Session.h"
#include "compute/Grades.h"
#include "rules/AdmissionRules.h"

namespace velmora::tool {

namespace {

std::optional<BlockVariant> variantNamed(const QString& name)
{
    // Only these three names map to a variant. Any other value, or no --variant at all, gives
    // nullopt and so the usage failure.
    if (name == QLatin1String("final"))
        return BlockVariant::Final;
    if (name == QLatin1String("admission"))
        return BlockVariant::Admission;
    if (name == QLatin1String("oral"))
        return BlockVariant::OralAdmission;
    return std::nullopt;
}

}  // namespace

QString BlocksLine(std::size_t index, const AbiturBlockResult& result, const AbiturDefinitions& definitions)
{
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
        .arg(index)
        .arg(result.gesamt)
        .arg(result.block1)
        .arg(result.block2)
        .arg(result.block3)
        .arg(QString::fromStdString(FormatGrade(AbiturGrade(result.gesamt, definitions))));
}

QStringList BlocksLines(const std::vector<StudentRecord>& records, BlockVariant variant,
                        const AbiturDefinitions& definitions, const SubjectCatalogue& catalogue)
{
    QStringList lines;
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Inactive records are skipped but still advance the index: with records 0 and 2 active,
        // the lines start with 0 and 2.
        if (records[index].aktiv != kActive)
            continue;
        // The languages are looked up as the admission and final tests do.
        const BlockContext context = AbiturBlockContext(records[index], variant, catalogue, definitions);
        const AbiturBlockResult result = ComputeAbiturBlocks(records[index], variant, context).result;
        lines << BlocksLine(index, result, definitions);
    }
    return lines;
}

int RunBlocksCommand(const ToolArgs& args)
{
    const std::optional<BlockVariant> variant =
        variantNamed(args.value(QStringLiteral("variant")).value_or(QString()));
    // Exactly one positional argument is accepted; a bad variant or a wrong count fails before
    // anything is loaded.
    if (!variant || args.positional.size() != 1)
        return FailUsage(kBlocksUsage);

    Session session;
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    for (const QString& line : BlocksLines(records, *variant, session.definitions, session.catalogue))
        PrintLine(line);
    return 0;
}

}  // namespace velmora::tool
