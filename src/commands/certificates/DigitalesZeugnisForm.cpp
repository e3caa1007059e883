/*
 * Maps the school settings page to and from the settings file. Showing reads the file and turns
 * the subject code map into "Name=Code" lines. Finishing trims every field and runs the checks in
 * order: school number, code lines, the settings check, then the characters of street and house
 * number; only the first problem found is reported. The file is written only when no problem
 * remains and the values differ from what it already holds.
 */
#include "commands/certificates/DigitalesZeugnisForm.h"

#include <QDir>
#include <QRegularExpression>

#include "exchange/DigitalesZeugnisIni.h"
#include "exchange/Din91379.h"

namespace velmora {

namespace {

// Keys run "01" to "16" in ascending order; Laender() hands out a span over this table.
constexpr Land kLaender[] = {
    {"01", "Schleswig-Holstein"},
    {"02", "Hamburg"},
    {"03", "Niedersachsen"},
    {"04", "Bremen"},
    {"05", "Nordrhein-Westfalen"},
    {"06", "Hessen"},
    {"07", "Rheinland-Pfalz"},
    {"08", "Baden-Württemberg"},
    {"09", "Bayern"},
    {"10", "Saarland"},
    {"11", "Berlin"},
    {"12", "Brandenburg"},
    {"13", "Mecklenburg-Vorpommern"},
    {"14", "Sachsen"},
    {"15", "Sachsen-Anhalt"},
    {"16", "Thüringen"},
};

// The std::map yields subjects sorted by name, whatever order they were entered in, and there is
// no trailing newline; an empty map gives an empty text, which parseCodeLines reads back as an
// empty map.
QString codeLines(const std::map<QString, int>& codes)
{
    QStringList lines;
    for (const auto& [name, code] : codes)
        lines << name + QLatin1Char('=') + QString::number(code);
    return lines.join(QLatin1Char('\n'));
}

// "Fachname=Code" lines; the first line that is not one is named in `problem`.
std::map<QString, int> parseCodeLines(const QString& text, QString& problem)
{
    std::map<QString, int> codes;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // The last '=' splits the line, so a name containing '=' keeps it: "A=B=3" gives name
        // "A=B" with code 3. Requiring equals > 0 rejects a line such as "=3" that has no name.
        const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
        bool number = false;
        const int code = equals > 0 ? line.mid(equals + 1).trimmed().toInt(&number) : 0;
        // This catches a missing '=', an empty code ("Mathe=") and a non-number ("Mathe=x"). It
        // stops at the first bad line, and the empty map it returns is never stored.
        if (!number) {
            problem =
                QStringLiteral("Die Zeile „%1“ der Fachcodes hat nicht die Form Fachname=Code.").arg(line);
            return {};
        }
        // If a name appears twice, the later line's code wins.
        codes[line.left(equals).trimmed()] = code;
    }
    return codes;
}

// An empty number is allowed here (the export names it as missing); a given one must look like one.
QString schoolNumberProblem(const QString& number)
{
    // The lookahead demands at least one digit anywhere, and the anchors apply the length to the
    // whole text: "AB-12" passes, while "ABC" (no digit) and "12" (too short) fail.
    static const QRegularExpression form(QStringLiteral("^(?=.*[0-9])[0-9A-Za-z-]{3,12}$"));
    if (number.isEmpty() || form.match(number).hasMatch())
        return {};
    return QStringLiteral("Die Schulnummer „%1“ hat nicht die Form einer Schulnummer (3 bis 12 Ziffern, "
                          "Buchstaben oder Bindestriche, mindestens eine Ziffer).")
        .arg(number);
}

}  // namespace

std::span<const Land> Laender()
{
    return kLaender;
}

DigitalesZeugnisFields ShowDigitalesZeugnis(Session& session, Ui& ui)
{
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile));
    // A read problem is only a warning; the page still opens with the settings the read returned.
    if (!read.message.isEmpty())
        ui.message(MessageKind::Warning, read.message);
    const DigitalesZeugnisSettings& s = read.settings;
    // The values are listed in the member order of DigitalesZeugnisFields, so any reordering there
    // must be made here too.
    return {s.Schulnummer, s.Bundesland, s.Strasse,   s.Hausnummer,          s.Postleitzahl,
            s.Traeger,     s.Kreis,      s.Schulform, codeLines(s.Fachcodes)};
}

bool FinishDigitalesZeugnis(Session& session, Ui& ui, const DigitalesZeugnisFields& fields)
{
    DigitalesZeugnisSettings settings;
    settings.Schulnummer = fields.Schulnummer.trimmed();
    settings.Bundesland = fields.Bundesland.trimmed();
    settings.Strasse = fields.Strasse.trimmed();
    settings.Hausnummer = fields.Hausnummer.trimmed();
    settings.Postleitzahl = fields.Postleitzahl.trimmed();
    settings.Traeger = fields.Traeger.trimmed();
    settings.Kreis = fields.Kreis.trimmed();
    settings.Schulform = fields.Schulform.trimmed();
    // Each later check runs only while no problem has been found, so the message always names the
    // earliest failing check.
    QString problem = schoolNumberProblem(settings.Schulnummer);
    if (problem.isEmpty())
        settings.Fachcodes = parseCodeLines(fields.Fachcodes, problem);
    if (problem.isEmpty())
        problem = DigitalesZeugnisProblem(settings);
    // Street and house number are address fields of the document (DIN 91379 data type C).
    const std::pair<const char*, const QString*> texts[] = {{"Straße", &settings.Strasse},
                                                            {"Hausnummer", &settings.Hausnummer}};
    for (const auto& [field, text] : texts) {
        // Only the first character that is not allowed in each field is named, and a problem found
        // earlier is not replaced.
        if (const std::optional<char32_t> bad =
                xschule::FirstCharacterNotAllowed(*text, xschule::TextType::Names);
            bad && problem.isEmpty())
            problem = QStringLiteral("Feld „%1“: das Zeichen %2 lässt das digitale Zeugnis nicht zu.")
                          .arg(QString::fromUtf8(field), xschule::CharacterName(*bad));
    }
    if (!problem.isEmpty()) {
        ui.message(MessageKind::Error, QStringLiteral("Digitales Zeugnis: ") + problem);
        return false;
    }
    const QString path = session.programFile(kDigitalesZeugnisFile);
    const DigitalesZeugnisRead current = ReadDigitalesZeugnis(path);
    // A file that reads with a message is rewritten even when its values are equal to the page's.
    if (current.message.isEmpty() && current.settings == settings)
        return true;
    QString reason;
    if (!WriteDigitalesZeugnis(path, settings, &reason)) {
        ui.message(MessageKind::Error, QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
                                           .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

}  // namespace velmora
