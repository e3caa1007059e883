/*
 * Reads, checks and writes the INI file of school values and subject codes. ReadDigitalesZeugnis
 * bounds and decodes the bytes, then readLines walks the lines and sends each key=value, by the
 * current section, to takeSchoolValue or takeSubjectCode. These store a value only after
 * schoolValueProblem or subjectCodeProblem accepts it. kSchoolKeys pairs each [Schule] key with
 * its settings field, so reading, DigitalesZeugnisProblem and WriteDigitalesZeugnis walk the same
 * keys in the same order. A file with no usable line falls back wholly to the defaults; otherwise
 * bad lines are skipped and listed in the message.
 */
#include "exchange/DigitalesZeugnisIni.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "data/Cp1252.h"
#include "exchange/TextEncoding.h"
#include "exchange/XSchuleCodes.h"
#include "storage/FileIo.h"

namespace velmora {

namespace {

const QString kSchule = QStringLiteral("Schule");
const QString kFachcodes = QStringLiteral("Fachcodes");

// The pointer to member lets one entry both name the INI key and reach its field through
// settings.*field, so a key added to kSchoolKeys is read and written with no other change; it is
// checked only where schoolValueProblem names it.
struct SchoolKey {
    const char* key;
    QString DigitalesZeugnisSettings::*field;
};

const SchoolKey kSchoolKeys[] = {
    {"Schulnummer", &DigitalesZeugnisSettings::Schulnummer},
    {"Bundesland", &DigitalesZeugnisSettings::Bundesland},
    {"Strasse", &DigitalesZeugnisSettings::Strasse},
    {"Hausnummer", &DigitalesZeugnisSettings::Hausnummer},
    {"Postleitzahl", &DigitalesZeugnisSettings::Postleitzahl},
    {"Traeger", &DigitalesZeugnisSettings::Traeger},
    {"Kreis", &DigitalesZeugnisSettings::Kreis},
    {"Schulform", &DigitalesZeugnisSettings::Schulform},
};

constexpr int kLaender = 16;
// Far more than every setting and subject code of the file take.
constexpr qint64 kLargestDigitalesZeugnisIni = qint64{64} * 1024;

// anchoredPattern makes the pattern match the whole text, so ([0-9]{5})? accepts exactly the empty
// text or five digits and rejects 123456; the expression is compiled anew on each call.
bool matches(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool isLandKey(const QString& key)
{
    // Both the two-digit shape and the range 1..16 are required: 1 fails the shape, 00 and 17 fail
    // the range, and 07 passes.
    return matches(QStringLiteral("[0-9]{2}"), key) && key.toInt() >= 1 && key.toInt() <= kLaender;
}

// Why the value of `key` in [Schule] cannot be used; empty when it can.
QString schoolValueProblem(const SchoolKey& entry, const QString& value)
{
    // Only the keys named here are checked; Schulnummer, Strasse and Hausnummer take any value.
    // Postleitzahl and Kreis may be empty, and Traeger is checked only when not empty, while
    // Bundesland and Schulform are checked for every value, the empty one included.
    const QLatin1String key(entry.key);
    if (key == QLatin1String("Bundesland") && !isLandKey(value))
        return QStringLiteral("Bundesland \"%1\" ist kein zweistelliger Schlüssel von 01 bis 16.").arg(value);
    if (key == QLatin1String("Postleitzahl") && !matches(QStringLiteral("([0-9]{5})?"), value))
        return QStringLiteral("Postleitzahl \"%1\" hat nicht fünf Ziffern.").arg(value);
    if (key == QLatin1String("Traeger") && !value.isEmpty() && !xschule::IsTraegerKind(value))
        return QStringLiteral("Traeger \"%1\" ist keine Art der Trägerschaft.").arg(value);
    if (key == QLatin1String("Kreis") && !matches(QStringLiteral("([0-9]{5})?"), value))
        return QStringLiteral("Kreis \"%1\" ist kein fünfstelliger Kreisschlüssel.").arg(value);
    if (key == QLatin1String("Schulform") && !xschule::SchulformOf(value))
        return QStringLiteral("Schulform \"%1\" ist keine Schulform, die zum Abitur führt.").arg(value);
    return {};
}

QString subjectCodeProblem(const QString& name, int code)
{
    return xschule::IsListedSubjectCode(code)
               ? QString()
               : QStringLiteral("Fachcode %1 für \"%2\" steht nicht in der Liste der Abiturfächer.")
                     .arg(code)
                     .arg(name);
}

// The text of the file: UTF-8 with or without byte-order mark, else Windows-1252.
QString decoded(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    // A file without a byte-order mark reads as UTF-8 only when IsUtf8BeyondAscii accepts its
    // bytes; anything else is taken as Windows-1252.
    if (IsUtf8BeyondAscii(bytes))
        return QString::fromUtf8(bytes);
    return QString::fromStdString(cp1252::toUtf8(std::string_view(bytes.constData(), bytes.size())));
}

// "Franz%U00F6sisch": the escapes of keys written by earlier versions.
QString unescapedKey(const QString& key)
{
    // %U takes four hex digits and % takes two, and each escape becomes one UTF-16 code unit. Text
    // between and after the matches is copied as is, so a key without escapes comes back unchanged
    // and a % not followed by hex digits stays literal.
    static const QRegularExpression escape(QStringLiteral("%U([0-9A-Fa-f]{4})|%([0-9A-Fa-f]{2})"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(key)) {
        out += key.mid(from, match.capturedStart() - from);
        const QString hex = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        out += QChar(static_cast<char16_t>(hex.toUInt(nullptr, 16)));
        from = match.capturedEnd();
    }
    return out + key.mid(from);
}

// A value as written, without the quotes of a quoted one.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
        QString inner = value.mid(1, value.size() - 2);
        inner.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        inner.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        return inner;
    }
    return value;
}

bool hasControlCharacter(const QString& text)
{
    // Tab is let through, and CR and LF cannot reach this check because readLines splits at them
    // first.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
}

// Takes `key`=`value` of [Schule] into `settings`; why it cannot be used, empty when taken.
QString takeSchoolValue(const QString& key, const QString& value, DigitalesZeugnisSettings& settings)
{
    // The lookup is exact and case-sensitive, so schulnummer is reported as a value that does not
    // exist.
    const auto* entry = std::find_if(std::begin(kSchoolKeys), std::end(kSchoolKeys),
                                     [&key](const SchoolKey& k) { return key == QLatin1String(k.key); });
    if (entry == std::end(kSchoolKeys))
        return QStringLiteral("den Wert „%1“ gibt es nicht.").arg(key);
    QString problem = schoolValueProblem(*entry, value);
    // A rejected value leaves the field as it was (the default or an earlier line's value), while
    // a later valid line for the same key overwrites an earlier one.
    if (problem.isEmpty())
        settings.*entry->field = value;
    return problem;
}

// Takes the subject code `key`=`value` of [Fachcodes] into `settings`; why it cannot be used,
// empty when taken.
QString takeSubjectCode(const QString& key, const QString& value, DigitalesZeugnisSettings& settings)
{
    bool number = false;
    const int code = value.toInt(&number);
    // A non-numeric or empty value is refused before the list check; for a repeated subject name
    // the last valid code wins.
    if (!number)
        return QStringLiteral("Fachcode \"%1\" für \"%2\" ist keine Zahl.").arg(value, key);
    QString problem = subjectCodeProblem(key, code);
    if (problem.isEmpty())
        settings.Fachcodes[key] = code;
    return problem;
}

// Reads the lines into `settings`; every line that cannot be used goes to `problems`
// ("Zeile 7: ..."). Returns the number of lines used.
int readLines(const QString& text, DigitalesZeugnisSettings& settings, QStringList& problems)
{
    // The section carries over from line to line. Before the first header it is empty, and after
    // an unknown header it holds that header's name, so in both cases key lines go to the third
    // branch below and are reported instead of stored.
    QString section;
    int used = 0;
    // Splitting at CRLF, LF or a lone CR keeps the reported line numbers right whatever line ends
    // the file uses.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        // index counts from zero, so the message shows index + 1.
        const auto bad = [&problems, index](const QString& why) {
            problems << QStringLiteral("Zeile %1: %2").arg(index + 1).arg(why);
        };
        // Blank lines and ; or # comments are neither used nor reported.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (hasControlCharacter(line)) {
            bad(QStringLiteral("enthält Steuerzeichen."));
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A valid header counts as a used line, so a file whose only good line is [Schule] is
            // not called damaged.
            section = line.mid(1, line.size() - 2).trimmed();
            if (section != kSchule && section != kFachcodes)
                bad(QStringLiteral("den Abschnitt [%1] gibt es nicht.").arg(section));
            else
                ++used;
            continue;
        }
        // A subject name may hold "=" (the settings page splits its lines at the last one).
        const qsizetype equals =
            section == kFachcodes ? line.lastIndexOf(QLatin1Char('=')) : line.indexOf(QLatin1Char('='));
        // This rejects both a line with no = (index -1) and one with an empty key such as =7.
        // Example: in [Fachcodes] the line A=B=7 gives subject A=B with code 7, while in [Schule]
        // the split is at the first =.
        if (equals <= 0) {
            bad(QStringLiteral("„%1“ ist keine Zeile der Form Name=Wert.").arg(line));
            continue;
        }
        const QString key = unescapedKey(line.left(equals).trimmed());
        // The value is trimmed again after unquoting, so the quoted value " 12 " gives 12.
        const QString value = unquoted(line.mid(equals + 1).trimmed()).trimmed();
        const QString problem = section == kSchule ? takeSchoolValue(key, value, settings)
                                : section == kFachcodes
                                    ? takeSubjectCode(key, value, settings)
                                    : QStringLiteral("„%1“ steht in keinem Abschnitt.").arg(key);
        if (problem.isEmpty())
            ++used;
        else
            bad(problem);
    }
    return used;
}

}  // namespace

QString DigitalesZeugnisProblem(const DigitalesZeugnisSettings& settings)
{
    for (const SchoolKey& entry : kSchoolKeys) {
        // Only the first problem is returned: [Schule] values in kSchoolKeys order, then subject
        // codes in the map's name order.
        if (QString problem = schoolValueProblem(entry, settings.*entry.field); !problem.isEmpty())
            return problem;
    }
    for (const auto& [name, code] : settings.Fachcodes) {
        if (QString problem = subjectCodeProblem(name, code); !problem.isEmpty())
            return problem;
    }
    return {};
}

DigitalesZeugnisRead ReadDigitalesZeugnis(const QString& path)
{
    DigitalesZeugnisRead read;
    // A missing file returns the defaults with an empty message, unlike an unreadable one.
    if (!QFileInfo::exists(path))
        return read;
    const QString shownPath = QDir::toNativeSeparators(path);
    // Discards every value read so far, so a damaged file always yields the plain defaults; the
    // two message sentences are separated by \r.
    const auto damaged = [&read, &shownPath](const QString& reason) {
        read.settings = {};
        read.message = QStringLiteral("Die Datei \"%1\" ist beschädigt (%2).\r"
                                      "Es gelten die Voreinstellungen des digitalen Zeugnisses.")
                           .arg(shownPath, reason);
        return read;
    };
    // Bounded before the INI reader sees it: a huge file is refused unread, a binary one too.
    const FileRead file = ReadRegularFile(path, kLargestDigitalesZeugnisIni);
    if (file.status == FileReadStatus::TooLarge)
        return damaged(QStringLiteral("größer als %1 KB").arg(kLargestDigitalesZeugnisIni / 1024));
    if (file.status != FileReadStatus::Read)
        return damaged(QStringLiteral("nicht lesbar"));
    // A NUL byte marks the file as binary before any decoding.
    if (file.bytes.contains('\0'))
        return damaged(QStringLiteral("enthält Nullbytes, ist also keine Textdatei"));

    QStringList problems;
    const int used = readLines(decoded(file.bytes), read.settings, problems);
    // A file with problems but at least one used line keeps its accepted values, and the message
    // lists each refused line after the heading, separated by \r.
    if (problems.isEmpty())
        return read;
    if (used == 0)
        return damaged(QStringLiteral("keine Zeile ist lesbar"));
    read.message = QStringLiteral("In der Datei \"%1\" gelten folgende Zeilen nicht; sie werden übergangen, "
                                  "die übrigen gelten:\r")
                       .arg(shownPath) +
                   problems.join(QLatin1Char('\r'));
    return read;
}

bool WriteDigitalesZeugnis(const QString& path, const DigitalesZeugnisSettings& settings, QString* reason)
{
    // One "Name=Wert" per line, UTF-8; the values are single lines (the page trims them).
    const auto oneLine = [](const QString& text) {
        // Runs of CR and LF become one space, so a value cannot start a new line that would be
        // read back as another key or section.
        QString line = text;
        line.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
        return line.trimmed();
    };
    QString text = QLatin1Char('[') + kSchule + QStringLiteral("]\n");
    for (const SchoolKey& entry : kSchoolKeys)
        text +=
            QLatin1String(entry.key) + QLatin1Char('=') + oneLine(settings.*entry.field) + QLatin1Char('\n');
    text += QStringLiteral("\n[") + kFachcodes + QStringLiteral("]\n");
    // Subject names are written without escaping; reading splits [Fachcodes] lines at the last =,
    // so a name that holds = still reads back.
    for (const auto& [name, code] : settings.Fachcodes)
        text += oneLine(name) + QLatin1Char('=') + QString::number(code) + QLatin1Char('\n');
    return WriteFileAtomically(path, text.toUtf8(), reason);
}

}  // namespace velmora
