#include "exchange/DigitalesZeugnisIni.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "exchange/XSchuleCodes.h"
#include "storage/FileIo.h"

namespace velmora {

namespace {

const QString kSchule = QStringLiteral("Schule/");
const QString kFachcodes = QStringLiteral("Fachcodes");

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
};

constexpr int kLaender = 16;
// Far more than every setting and subject code of the file take.
constexpr qint64 kLargestDigitalesZeugnisIni = 64 * 1024;

bool isLandKey(const QString& key)
{
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
    return twoDigits.match(key).hasMatch() && key.toInt() >= 1 && key.toInt() <= kLaender;
}

}  // namespace

QString DigitalesZeugnisProblem(const DigitalesZeugnisSettings& settings)
{
    if (!isLandKey(settings.Bundesland))
        return QStringLiteral("Bundesland \"%1\" ist kein zweistelliger Schlüssel von 01 bis 16.")
            .arg(settings.Bundesland);
    static const QRegularExpression postcode(QStringLiteral("^([0-9]{5})?$"));
    if (!postcode.match(settings.Postleitzahl).hasMatch())
        return QStringLiteral("Postleitzahl \"%1\" hat nicht fünf Ziffern.").arg(settings.Postleitzahl);
    if (!settings.Traeger.isEmpty() && !xschule::IsTraegerKind(settings.Traeger))
        return QStringLiteral("Traeger \"%1\" ist keine Art der Trägerschaft.").arg(settings.Traeger);
    for (const auto& [name, code] : settings.Fachcodes) {
        if (!xschule::IsListedSubjectCode(code))
            return QStringLiteral("Fachcode %1 für \"%2\" steht nicht in der Liste der Abiturfächer.")
                .arg(code)
                .arg(name);
    }
    return {};
}

DigitalesZeugnisRead ReadDigitalesZeugnis(const QString& path)
{
    DigitalesZeugnisRead read;
    if (!QFileInfo::exists(path))
        return read;
    const auto damaged = [&read, &path](const QString& reason) {
        read.settings = {};
        read.message = QStringLiteral("Die Datei \"%1\" ist beschädigt (%2).\r"
                                      "Es gelten die Voreinstellungen des digitalen Zeugnisses.")
                           .arg(QDir::toNativeSeparators(path), reason);
        return read;
    };
    // Bounded before the INI reader sees it: a huge file is refused unread, a binary one too.
    const FileRead file = ReadRegularFile(path, kLargestDigitalesZeugnisIni);
    if (file.status == FileReadStatus::TooLarge)
        return damaged(QStringLiteral("größer als %1 KB").arg(kLargestDigitalesZeugnisIni / 1024));
    if (file.status != FileReadStatus::Read)
        return damaged(QStringLiteral("nicht lesbar"));
    if (file.bytes.contains('\0'))
        return damaged(QStringLiteral("enthält Nullbytes, ist also keine Textdatei"));

    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return damaged(QStringLiteral("kein gültiges INI-Format"));
    for (const SchoolKey& entry : kSchoolKeys) {
        const QString key = kSchule + QLatin1String(entry.key);
        if (ini.contains(key))
            read.settings.*entry.field = ini.value(key).toString().trimmed();
    }
    ini.beginGroup(kFachcodes);
    for (const QString& name : ini.childKeys()) {
        bool number = false;
        const int code = ini.value(name).toString().trimmed().toInt(&number);
        if (!number)
            return damaged(QStringLiteral("Fachcode \"%1\" für \"%2\" ist keine Zahl")
                               .arg(ini.value(name).toString(), name));
        read.settings.Fachcodes[name] = code;
    }
    ini.endGroup();
    const QString problem = DigitalesZeugnisProblem(read.settings);
    if (!problem.isEmpty())
        return damaged(problem);
    return read;
}

bool WriteDigitalesZeugnis(const QString& path, const DigitalesZeugnisSettings& settings, QString* reason)
{
    // QSettings writes the INI form (its quoting and escapes); the bytes then take the one
    // atomic write path.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        if (reason != nullptr)
            *reason = scratch.errorString();
        return false;
    }
    const QString draft = scratch.filePath(kDigitalesZeugnisFile);
    {
        QSettings ini(draft, QSettings::IniFormat);
        for (const SchoolKey& entry : kSchoolKeys)
            ini.setValue(kSchule + QLatin1String(entry.key), settings.*entry.field);
        for (const auto& [name, code] : settings.Fachcodes)
            ini.setValue(kFachcodes + QLatin1Char('/') + name, code);
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            if (reason != nullptr)
                *reason = QStringLiteral("Die Einstellungen lassen sich nicht zusammenstellen.");
            return false;
        }
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(draft);
    if (!bytes) {
        if (reason != nullptr)
            *reason = QStringLiteral("Die Einstellungen lassen sich nicht zusammenstellen.");
        return false;
    }
    return WriteFileAtomically(path, *bytes, reason);
}

}  // namespace velmora
