/*
 * Range checks for the three settings records read from file, each returning a message naming the
 * first value out of range, or nothing. Flags must be 0 or 1, choices must lie in 0..highest, and
 * a Text's length byte must not exceed its capacity N. Flag tables are checked in table order, so
 * the message names the first offending caption.
 */
#include "commands/settings/SettingsRanges.h"

#include "commands/print/PrintOptionsForm.h"
#include "commands/settings/SettingsCommands.h"

namespace velmora {

namespace {

QString quoted(const QString& caption)
{
    return QStringLiteral("„%1“").arg(caption);
}

// A flag holds 1 (on) or 0 (off).
std::optional<QString> flagOutOfRange(const QString& caption, Word value)
{
    // Any value above 1 is reported. For example, a 7 gives „Warnhinweise zeigen“: 7 statt 0 oder
    // 1.
    if (value <= 1)
        return std::nullopt;
    return QStringLiteral("%1: %2 statt 0 oder 1").arg(quoted(caption)).arg(value);
}

std::optional<QString> choiceOutOfRange(const QString& caption, Word value, Word highest)
{
    if (value <= highest)
        return std::nullopt;
    // For example, Papierzufuehrung = 5 with a highest value of 3 gives „Papierzuführung“: 5 statt
    // 0 bis 3.
    return QStringLiteral("%1: %2 statt 0 bis %3").arg(quoted(caption)).arg(value).arg(highest);
}

// A text's length byte says how many of its characters count.
template <std::size_t N> std::optional<QString> textOutOfRange(const QString& caption, const Text<N>& text)
{
    // For a Text<40> whose length byte is 45, this gives „…“: 45 statt höchstens 40 Zeichen.
    if (text.length <= N)
        return std::nullopt;
    return QStringLiteral("%1: %2 statt höchstens %3 Zeichen").arg(quoted(caption)).arg(text.length).arg(N);
}

}  // namespace

std::optional<QString> ProgramSettingsOutOfRange(const ProgramSettings& settings)
{
    for (const ProgramSettingsOption& option : kProgramSettingsOptions) {
        if (std::optional<QString> found =
                flagOutOfRange(QString::fromUtf8(option.caption), settings.*option.flag))
            return found;
    }
    return std::nullopt;
}

std::optional<QString> SchoolSettingsOutOfRange(const SchoolSettings& settings)
{
    // All five checks are evaluated up front. The loop below returns the first one found, so flags
    // are reported before texts.
    const std::optional<QString> found[] = {
        flagOutOfRange(QStringLiteral("Sport-Gymnasium"), settings.SportGymnasium),
        flagOutOfRange(QStringLiteral("Musik-Gymnasium"), settings.MusikGymnasium),
        flagOutOfRange(QStringLiteral("Kunst und Gestaltung als Hauptfach"), settings.KunstSchule),
        textOutOfRange(QStringLiteral("Schulort"), settings.Schulort),
        textOutOfRange(QStringLiteral("Namenszusatz"), settings.Namenszusatz),
    };
    for (const std::optional<QString>& value : found) {
        if (value)
            return value;
    }
    return std::nullopt;
}

std::optional<QString> PrintOptionsOutOfRange(const DruckOptionen& options)
{
    // The print option flags are checked first, in the order of kPrintOptionFlags.
    for (const PrintOptionFlag& option : kPrintOptionFlags) {
        if (std::optional<QString> found =
                flagOutOfRange(QString::fromUtf8(option.caption), options.*option.flag))
            return found;
    }
    // Then come the two choices and the date text, in that order.
    const std::optional<QString> found[] = {
        choiceOutOfRange(QStringLiteral("Papierzuführung"), options.Papierzufuehrung, 3),
        choiceOutOfRange(QStringLiteral("Abgangszeugnis: Sortierung für abgeschlossene Fächer"),
                         options.AbgangSortierung, 2),
        textOutOfRange(QStringLiteral("Zeugnis- / Ausdruckdatum"), options.Zeugnisdatum),
    };
    for (const std::optional<QString>& value : found) {
        if (value)
            return value;
    }
    return std::nullopt;
}

}  // namespace velmora
