/*
 * Decides whether a certificate of one kind may be made from a print job, and writes why not.
 * CheckCertificate fills a CertificateGate with the missing school values, the date and the
 * leaving data, the caller's findings and the table errors, and with whether both "Zeugnis trotz
 * Fehler" options are on. reason and shortReason show findings and table errors only when those
 * options do not let them through. HasLeft reuses the same test for unset text.
 */
#include "commands/certificates/CertificateGate.h"

#include <QDate>

#include "commands/certificates/DigitalAbiturzeugnisContent.h"
#include "compute/CertificateTables.h"
#include "data/Defaults.h"
#include "print/FormPieces.h"

namespace velmora {

namespace {

void addTableError(QStringList& errors, const std::string& message)
{
    if (!message.empty())
        errors << QString::fromStdString(message);
}

bool isDate(const Text<10>& text)
{
    // A value counts as a date only when RecordDate gives one for its printed text.
    return RecordDate(print::Printed(text), QDate()).has_value();
}

bool isSet(std::string_view text)
{
    // A blank value or "--" counts as unset.
    const QString value = print::Printed(text).trimmed();
    return !value.isEmpty() && value != QStringLiteral("--");
}

// All four checks run, so every missing leaving value is named at once.
QStringList missingLeavingData(const StudentRecord& record)
{
    QStringList missing;
    if (!isDate(record.GymnOberstufeVon))
        missing << QStringLiteral("der Beginn des Besuchs der Oberstufe TT.MM.JJJJ (Abgangsdaten)");
    if (!isDate(record.GymnOberstufeBis))
        missing << QStringLiteral("das Ende des Besuchs der Oberstufe TT.MM.JJJJ (Abgangsdaten)");
    if (!isSet(record.AbgangJahrgang.view()))
        missing << QStringLiteral("die Jahrgangsstufe des Abgangs (Abgangsdaten)");
    if (!isSet(record.AbgangHalbjahr.view()))
        missing << QStringLiteral("das Schulhalbjahr des Abgangs (Abgangsdaten)");
    return missing;
}

}  // namespace

QString CertificateGate::reason() const
{
    QStringList lines;
    if (!missing.isEmpty())
        lines << QStringLiteral("Es fehlt:\r") + missing.join(QLatin1Char('\r'));
    // With despiteErrors on, the reason lists only what is missing, since findings and table
    // errors do not refuse the certificate.
    if (!despiteErrors && findings > 0)
        lines << QStringLiteral("Die Tests fanden %1 Fehler.").arg(findings);
    if (!despiteErrors && !tableErrors.isEmpty())
        lines << tableErrors.join(QLatin1Char('\r'));
    return lines.join(QStringLiteral("\r\r"));
}

QString CertificateGate::shortReason() const
{
    QStringList parts;
    if (!missing.isEmpty())
        parts << QStringLiteral("es fehlt ") + missing.join(QStringLiteral(", "));
    if (!despiteErrors && findings > 0)
        parts << QStringLiteral("die Tests fanden %1 Fehler").arg(findings);
    // Only a marker goes into the single line, not the table messages.
    if (!despiteErrors && !tableErrors.isEmpty())
        parts << QStringLiteral("Fehler der Fächer-Tabellen");
    return parts.join(QStringLiteral("; "));
}

QStringList MissingCertificateValues(const print::PrintJob& job, CertificateKind kind)
{
    QStringList missing;
    if (job.school.Zeugnisname.trimmed().isEmpty())
        missing << QStringLiteral("der Zeugnisname der Schule (Schul-Einstellungen)");
    // The place of the default settings is a placeholder, never a place.
    const QString place = job.school.Schulort.trimmed();
    if (place.isEmpty() || place == QLatin1String(kSchulortPlaceholder))
        missing << QStringLiteral("der Schulort (Schul-Einstellungen)");
    // Leaving and FHR certificates carry today's date when the options say so.
    const bool today = kind != CertificateKind::Abiturzeugnis && job.options.aktuellesTagesdatum == 1;
    if (!today && !RecordDate(print::Printed(job.options.Zeugnisdatum), QDate()))
        missing << QStringLiteral("das Zeugnisdatum TT.MM.JJJJ (Druck-Optionen)");
    // Only a leaving certificate needs the leaving data.
    if (kind == CertificateKind::Abgangszeugnis)
        missing << missingLeavingData(job.Druckdatensatz);
    return missing;
}

QStringList CertificateTableErrors(const print::PrintJob& job, CertificateKind kind)
{
    QStringList errors;
    switch (kind) {
    case CertificateKind::Abiturzeugnis:
        addTableError(errors, FaecherTabelleMessage(job.faecherTabelle));
        addTableError(errors, PruefungsfaecherTabelleMessage(job.pruefungsfaecherTabelle));
        break;
    case CertificateKind::Abgangszeugnis:
        addTableError(errors, FaecherTabelleMessage(job.faecherTabelle));
        addTableError(errors, AbgangsfaecherTabelleMessage(job.abgangsfaecherTabelle));
        break;
    // An FHR certificate is checked for no tables.
    case CertificateKind::FhrBescheinigung:
        break;
    }
    return errors;
}

CertificateGate CheckCertificate(const Session& session, const print::PrintJob& job, CertificateKind kind,
                                 int findings)
{
    CertificateGate gate;
    gate.missing = MissingCertificateValues(job, kind);
    gate.findings = findings;
    gate.tableErrors = CertificateTableErrors(job, kind);
    // A leaving certificate with a table error has subjects missing: never printed.
    gate.despiteErrors = kind == CertificateKind::Abiturzeugnis &&
                         session.programSettings.ZeugnisTrotzFehler == 1 &&
                         session.printOptions.ZeugnisTrotzTestfehler == 1;
    return gate;
}

bool HasLeft(const StudentRecord& record)
{
    // "--" or blank means the student has not left.
    return isSet(record.AbgangJahrgang.view());
}

}  // namespace velmora
