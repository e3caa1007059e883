/*
 * Serialises an Abiturzeugnis as an XSchule XML document into an XmlTree. The local Writer holds
 * only a reference to the tree and walks the certificate from the top. It writes the namespaces
 * and root element, then the title, issue data and language, then general data, student, school,
 * the three blocks, foreign languages and remarks. Each of these is written by one method that
 * opens its element, writes its children and closes it. Helpers build code elements by joining a
 * code list's base with a value from the record. AbiturzeugnisXml returns the same document as
 * bytes.
 */
#include "exchange/XSchuleAbiturzeugnis.h"

namespace velmora::xschule {

namespace {

// xsc is the certificate schema's namespace and xbd the shared education types'. The XML Schema
// instance and XML namespaces carry xsi:schemaLocation and xml:lang.
const QString kXsc = QStringLiteral("http://xschule.digital/def/xschule/1.2/xsd");
const QString kXbd = QStringLiteral("http://xbildung.de/def/xbildung/1.2/xsd");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// These are the bases of the code lists. A code is written as one of these followed by the value's
// own suffix.
const QString kXschuleCode = QStringLiteral("http://xschule.digital/def/xschule/1.0/code/");
const QString kXbildungCode = QStringLiteral("http://xbildung.de/def/xbildung/1.0/code/");
const QString kSubjectCode =
    QStringLiteral("http://xschule.digital/def/xschule/2026/code/abiturfachdigital/");
const QString kSubjectList = QStringLiteral("urn:xschule-digital:xschule:codeliste:abiturfachdigital");
const QString kLevelList = QStringLiteral("urn:xschule-digital:xschule:codeliste:anforderungsniveau");
const QString kLanguage = QStringLiteral("https://publications.europa.eu/resource/authority/language/");
const QString kPointScheme =
    QStringLiteral("http://xbildung.de/def/xbildung/2025-02-04/code/bewertungsschema/");
// This names the point scheme for semester and examination marks; points appends it to
// kPointScheme.
const QString kSemesterScheme = QStringLiteral("de_kmk_abitur_00_05_15");

// Any value the switch does not name, OhneZuordnung included, falls through to the code for no
// assigned field.
QString fieldCode(Aufgabenfeld field)
{
    switch (field) {
    case Aufgabenfeld::Sprachlich:
        return QStringLiteral("slk");
    case Aufgabenfeld::Gesellschaftlich:
        return QStringLiteral("ges");
    case Aufgabenfeld::Mathematisch:
        return QStringLiteral("mnt");
    case Aufgabenfeld::OhneZuordnung:
        break;
    }
    return QStringLiteral("ohne_zuordnung");
}

// Schriftlich, and any value the switch does not name, gives the written-examination code.
QString examinationCode(Pruefungsart art)
{
    switch (art) {
    case Pruefungsart::Muendlich:
        return QStringLiteral("muendliche_pruefung");
    case Pruefungsart::BesondereLernleistung:
        return QStringLiteral("besondere_lernleistung");
    case Pruefungsart::Schriftlich:
        break;
    }
    return QStringLiteral("schriftliche_pruefung");
}

// FreieFormulierung, and any value the switch does not name, gives the free-text code.
QString remarkCode(Bemerkungsart art)
{
    switch (art) {
    case Bemerkungsart::Rechtsgrundlage:
        return QStringLiteral("rechtsgrundlage");
    case Bemerkungsart::Aequivalenz:
        return QStringLiteral("aequivalenzbemerkung");
    case Bemerkungsart::FreieFormulierung:
        break;
    }
    return QStringLiteral("freie_formulierung");
}

// Writes the elements of one document; element names follow the schema.
class Writer {
public:
    // The tree must outlive the writer.
    explicit Writer(XmlTree& tree) : xml_(tree) {}

    // Elements appear in the order of the calls below. Each writeStartElement is closed by the
    // writeEndElement that follows its children, so moving a call moves its whole element.
    void document(const Abiturzeugnis& z)
    {
        xml_.writeNamespace(kXsc, QStringLiteral("xsc"));
        xml_.writeNamespace(kXbd, QStringLiteral("xbd"));
        xml_.writeNamespace(kXsi, QStringLiteral("xsi"));
        xml_.writeStartElement(kXsc, QStringLiteral("schueler.abiturzeugnis.0002"));
        // schemaLocation pairs the xsc namespace with the schema file beneath it: the namespace, a
        // space, then the namespace followed by /xschule.xsd.
        xml_.writeAttribute(kXsi, QStringLiteral("schemaLocation"),
                            kXsc + QStringLiteral(" ") + kXsc + QStringLiteral("/xschule.xsd"));
        xbd(QStringLiteral("titel"), QStringLiteral("Zeugnis der allgemeinen Hochschulreife"));
        xml_.writeStartElement(kXbd, QStringLiteral("ausstellung"));
        // The issue date and place appear again under allgemeineAngaben/erwerb; both copies come
        // from z.datum and z.ort.
        xbd(QStringLiteral("datum"), isoDate(z.datum));
        xml_.writeStartElement(kXbd, QStringLiteral("ort"));
        xbd(QStringLiteral("ort"), z.ort);
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeStartElement(kXbd, QStringLiteral("sprache"));
        // The document language is the code DEU appended to the language authority's base.
        code(kLanguage + QStringLiteral("DEU"));
        xml_.writeEndElement();
        general(z);
        student(z.schueler);
        school(z.schule);
        blockI(z.kurse, z.beschreibungBlockI);
        blockII(z.pruefungen, z.beschreibungBlockII);
        blockIII(z);
        languages(z.fremdsprachen);
        for (const Bemerkung& bemerkung : z.bemerkungen)
            remark(bemerkung);
        xml_.writeEndElement();
    }

private:
    // Qt::ISODate writes a QDate as a four-digit year, month and day joined by hyphens.
    static QString isoDate(const QDate& date) { return date.toString(Qt::ISODate); }

    void xsc(const QString& name, const QString& text) { xml_.writeTextElement(kXsc, name, text); }
    void xbd(const QString& name, const QString& text) { xml_.writeTextElement(kXbd, name, text); }
    // An empty text writes no element at all, rather than an empty one.
    void xscIfAny(const QString& name, const QString& text)
    {
        if (!text.isEmpty())
            xsc(name, text);
    }
    // The code child is written without a namespace argument, unlike the xsc and xbd helpers.
    void code(const QString& value) { xml_.writeTextElement(QStringLiteral("code"), value); }
    void codeElement(const QString& name, const QString& value)
    {
        xml_.writeStartElement(kXsc, name);
        code(value);
        xml_.writeEndElement();
    }
    // An element whose code sits in an inner xsc:code (the lists that allow an unlisted value).
    void nestedCodeElement(const QString& name, const QString& value)
    {
        // This gives xsc:name, then xsc:code inside it, then code, with the value two levels down.
        xml_.writeStartElement(kXsc, name);
        codeElement(QStringLiteral("code"), value);
        xml_.writeEndElement();
    }
    // Marks text elements as German with xml:lang. It is used for titles, descriptions and
    // remarks.
    void localized(const QString& name, const QString& text)
    {
        xml_.writeStartElement(kXsc, name);
        xml_.writeAttribute(kXml, QStringLiteral("lang"), QStringLiteral("de"));
        xml_.writeCharacters(text);
        xml_.writeEndElement();
    }
    // Writes the country element with a fixed list version, code and name. Only the school's
    // address calls it.
    void germany()
    {
        xml_.writeStartElement(kXsc, QStringLiteral("staat"));
        xml_.writeAttribute(QStringLiteral("listVersionID"), QStringLiteral("2024-08-01"));
        code(QStringLiteral("000"));
        xml_.writeTextElement(QStringLiteral("name"), QStringLiteral("Deutschland"));
        xml_.writeEndElement();
    }
    // Both callers pass withCountry false, so their places hold the town alone.
    void place(const QString& name, const QString& ort, bool withCountry)
    {
        xml_.writeStartElement(kXsc, name);
        xsc(QStringLiteral("ort"), ort);
        if (withCountry)
            germany();
        xml_.writeEndElement();
    }
    // A mark with a named scheme: the value, then xbd:schemaURI built as kPointScheme followed by
    // `scheme`.
    void points(const QString& name, const QString& value, const QString& scheme)
    {
        xml_.writeStartElement(kXsc, name);
        xbd(QStringLiteral("punkte"), value);
        xml_.writeStartElement(kXbd, QStringLiteral("bewertungsschemaPunkte"));
        xbd(QStringLiteral("schemaURI"), kPointScheme + scheme);
        xml_.writeEndElement();
        xml_.writeEndElement();
    }
    void sum(const QString& name, const Punktsumme& value)
    {
        // A sum with a scheme name is written like a mark. Without one, the scheme is described in
        // full.
        if (!value.schema.isEmpty()) {
            // Sums are plain numbers, not padded like marks: 823 stays "823".
            points(name, QString::number(value.punkte), value.schema);
            return;
        }
        const BeschriebenesSchema& scheme = value.beschrieben;
        xml_.writeStartElement(kXsc, name);
        xbd(QStringLiteral("punkte"), QString::number(value.punkte));
        xml_.writeStartElement(kXbd, QStringLiteral("bewertungsschemaPunkte"));
        xml_.writeStartElement(kXbd, QStringLiteral("beschreibung"));
        xml_.writeAttribute(kXml, QStringLiteral("lang"), QStringLiteral("de"));
        xml_.writeCharacters(scheme.beschreibung);
        xml_.writeEndElement();
        xbd(QStringLiteral("besteBewertung"), QString::number(scheme.besteBewertung));
        xbd(QStringLiteral("bestandenAbBewertung"), QString::number(scheme.bestandenAbBewertung));
        // The worst value is fixed at 0; the best value and the pass threshold come from the
        // described scheme.
        xbd(QStringLiteral("schlechtesteBewertung"), QStringLiteral("0"));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }
    void descriptions(const QStringList& texts)
    {
        for (const QString& text : texts)
            localized(QStringLiteral("beschreibung"), text);
    }
    // Semester and examination results as the record stores them: two digits.
    static QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
    // fach 4 becomes the subject list's base followed by 4, with the list URI and version written
    // as attributes.
    void subject(int fach)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("fach"));
        xml_.writeAttribute(QStringLiteral("listURI"), kSubjectList);
        xml_.writeAttribute(QStringLiteral("listVersionID"), QStringLiteral("2026"));
        code(kSubjectCode + QString::number(fach));
        xml_.writeEndElement();
    }
    // true writes the raised level, false the basic one.
    void level(bool raised)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("anforderungsniveau"));
        xml_.writeAttribute(QStringLiteral("listURI"), kLevelList);
        xml_.writeAttribute(QStringLiteral("listVersionID"), QStringLiteral("1.0"));
        code(kXschuleCode + QStringLiteral("anforderungsniveau/") +
             (raised ? QStringLiteral("erhoehtes_anforderungsniveau")
                     : QStringLiteral("grundlegendes_anforderungsniveau")));
        xml_.writeEndElement();
    }

    // bundesland is written as given, with no base in front. artDerHZB appends z.artDerHzb to its
    // list base. The school-leaving type is always general higher education entrance.
    void general(const Abiturzeugnis& z)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("allgemeineAngaben"));
        codeElement(QStringLiteral("artDesZeugnisses"),
                    kXschuleCode + QStringLiteral("zeugnisart/abschlusszeugnis"));
        xml_.writeStartElement(kXsc, QStringLiteral("bundesland"));
        xml_.writeAttribute(QStringLiteral("listVersionID"), QStringLiteral("2010-04-01"));
        code(z.bundesland);
        xml_.writeEndElement();
        codeElement(QStringLiteral("niveauEQR"), QStringLiteral("http://data.europa.eu/snb/eqf/4"));
        codeElement(
            QStringLiteral("artDerHZB"),
            QStringLiteral("http://xschule.digital/def/destatis/1.0/code/artderhzb/%1").arg(z.artDerHzb));
        nestedCodeElement(
            QStringLiteral("artDesSchulabschlusses"),
            QStringLiteral("http://xbildung.de/def/destatis/2025-10-28/code/artdesschulabschlusses/"
                           "allgemeine_hochschulreife"));
        xml_.writeStartElement(kXsc, QStringLiteral("erwerb"));
        xsc(QStringLiteral("datum"), isoDate(z.datum));
        place(QStringLiteral("ort"), z.ort, false);
        // The district coding is optional and is left out when z.kreis is empty.
        if (!z.kreis.isEmpty()) {
            xml_.writeStartElement(kXsc, QStringLiteral("verwaltungspolitischeKodierung"));
            xml_.writeStartElement(kXsc, QStringLiteral("kreis"));
            xml_.writeAttribute(QStringLiteral("listVersionID"), QStringLiteral("2025-03-31"));
            code(z.kreis);
            xml_.writeEndElement();
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // The title and postcode are left out when empty. Surname, first name, birth date and place,
    // and town of residence are always written, even when empty.
    void student(const Schueler& s)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("schueler"));
        xml_.writeStartElement(kXsc, QStringLiteral("nameNatuerlichePerson"));
        xscIfAny(QStringLiteral("anrede"), s.anrede);
        xml_.writeStartElement(kXsc, QStringLiteral("familienname"));
        xsc(QStringLiteral("name"), s.familienname);
        xml_.writeEndElement();
        xml_.writeStartElement(kXsc, QStringLiteral("vorname"));
        xsc(QStringLiteral("name"), s.vorname);
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeStartElement(kXsc, QStringLiteral("geburt"));
        xml_.writeStartElement(kXsc, QStringLiteral("datum"));
        xbd(QStringLiteral("jahrMonatTag"), isoDate(s.geburtsdatum));
        xml_.writeEndElement();
        place(QStringLiteral("geburtsort"), s.geburtsort, false);
        xml_.writeEndElement();
        xml_.writeStartElement(kXsc, QStringLiteral("anschrift"));
        xscIfAny(QStringLiteral("postleitzahl"), s.postleitzahl);
        xsc(QStringLiteral("ort"), s.wohnort);
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Each part of the school's address is optional, but the country is always written. The
    // carrier type is written only when s.traeger is set; the school form always is.
    void school(const Schule& s)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("schule"));
        xml_.writeStartElement(kXsc, QStringLiteral("name"));
        xsc(QStringLiteral("name"), s.name);
        xscIfAny(QStringLiteral("kurzbezeichnung"), s.kurzbezeichnung);
        xml_.writeEndElement();
        xml_.writeStartElement(kXsc, QStringLiteral("identifikation"));
        xsc(QStringLiteral("id"), s.schulnummer);
        xsc(QStringLiteral("beschreibung"), QStringLiteral("Schulnummer"));
        xml_.writeEndElement();
        xml_.writeStartElement(kXsc, QStringLiteral("anschrift"));
        xscIfAny(QStringLiteral("strasse"), s.strasse);
        xscIfAny(QStringLiteral("hausnummer"), s.hausnummer);
        xscIfAny(QStringLiteral("postleitzahl"), s.postleitzahl);
        xscIfAny(QStringLiteral("ort"), s.ort);
        germany();
        xml_.writeEndElement();
        if (!s.traeger.isEmpty())
            codeElement(QStringLiteral("artDerTraegerschaft"),
                        kXbildungCode + QStringLiteral("artdertraegerschaft/") + s.traeger);
        nestedCodeElement(QStringLiteral("schulform"),
                          QStringLiteral("http://xbildung.de/def/kmk/1.0/code/artderschule/") + s.schulform);
        xml_.writeEndElement();
    }

    void blockI(const std::vector<Kurs>& kurse, const QStringList& beschreibung)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("block-i"));
        for (const Kurs& kurs : kurse) {
            xml_.writeStartElement(kXsc, QStringLiteral("kurs"));
            localized(QStringLiteral("bezeichnung"), kurs.bezeichnung);
            subject(kurs.fach);
            nestedCodeElement(QStringLiteral("aufgabenfeld"),
                              QStringLiteral("http://xschule.digital/def/kmk/1.0/code/aufgabenfeld/") +
                                  fieldCode(kurs.aufgabenfeld));
            level(kurs.erhoehtesNiveau);
            // halbjahr counts the four half-years of the qualification phase. Half-years 1 and 2
            // give stage (1+1)/2 = 1 and (2+1)/2 = 1, while 3 and 4 give stage 2. The half-year
            // within the stage is 2 - h%2, so 1 and 3 give 1_halbjahr, and 2 and 4 give
            // 2_halbjahr.
            codeElement(
                QStringLiteral("jahrgangsstufe"),
                kXschuleCode +
                    QStringLiteral("jahrgangsstufe/qualifikationsphase_%1").arg((kurs.halbjahr + 1) / 2));
            codeElement(QStringLiteral("halbjahr"),
                        kXschuleCode + QStringLiteral("halbjahr/%1_halbjahr").arg(2 - kurs.halbjahr % 2));
            // Semester marks are padded to two digits (7 becomes "07") and use the semester
            // scheme.
            points(QStringLiteral("note"), twoDigits(kurs.punkte), kSemesterScheme);
            // The eingebracht flag is written as the literal true or false.
            xsc(QStringLiteral("berechnungsgrundlage"),
                kurs.eingebracht ? QStringLiteral("true") : QStringLiteral("false"));
            xml_.writeEndElement();
        }
        // The block's descriptions follow all its courses, one localized element each.
        descriptions(beschreibung);
        xml_.writeEndElement();
    }

    // Each result always writes its mark and examination type. Title, subject, field and level are
    // written only when the record has them, in that order.
    void blockII(const std::vector<Pruefung>& pruefungen, const QStringList& beschreibung)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("block-ii"));
        for (const Pruefung& pruefung : pruefungen) {
            xml_.writeStartElement(kXsc, QStringLiteral("pruefungsergebnis"));
            points(QStringLiteral("note"), twoDigits(pruefung.punkte), kSemesterScheme);
            nestedCodeElement(QStringLiteral("artDerPruefung"), kXbildungCode +
                                                                    QStringLiteral("artderpruefung/") +
                                                                    examinationCode(pruefung.art));
            if (!pruefung.bezeichnung.isEmpty())
                localized(QStringLiteral("bezeichnung"), pruefung.bezeichnung);
            if (pruefung.fach)
                subject(*pruefung.fach);
            if (pruefung.aufgabenfeld)
                nestedCodeElement(QStringLiteral("aufgabenfeld"),
                                  QStringLiteral("http://xschule.digital/def/kmk/1.0/code/aufgabenfeld/") +
                                      fieldCode(*pruefung.aufgabenfeld));
            if (pruefung.erhoehtesNiveau)
                level(*pruefung.erhoehtesNiveau);
            xml_.writeEndElement();
        }
        descriptions(beschreibung);
        xml_.writeEndElement();
    }

    // The average mark and its word form are written as text taken from the record. The total is
    // always written; the block sums only when present.
    void blockIII(const Abiturzeugnis& z)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("block-iii"));
        xml_.writeStartElement(kXsc, QStringLiteral("durchschnittsnote"));
        xbd(QStringLiteral("note"), z.durchschnittsnote);
        xml_.writeStartElement(kXbd, QStringLiteral("wortbezeichnung"));
        xml_.writeAttribute(kXml, QStringLiteral("lang"), QStringLiteral("de"));
        xml_.writeCharacters(z.wortbezeichnung);
        xml_.writeEndElement();
        xml_.writeEndElement();
        sum(QStringLiteral("gesamtpunktzahl"), z.gesamtpunktzahl);
        if (z.punktsummeBlockI)
            sum(QStringLiteral("punktsummeBlockI"), *z.punktsummeBlockI);
        if (z.punktsummeBlockII)
            sum(QStringLiteral("punktsummeBlockII"), *z.punktsummeBlockII);
        descriptions(z.beschreibungBlockIII);
        xml_.writeEndElement();
    }

    // abfolge, beginn and ende are written only when above zero. For example, abfolge 2 gives the
    // code ending 2_fremdsprache, and beginn 5 the one ending jahrgangsstufe_5.
    void languages(const std::vector<Fremdsprache>& fremdsprachen)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("fremdsprachen"));
        for (const Fremdsprache& sprache : fremdsprachen) {
            xml_.writeStartElement(kXsc, QStringLiteral("fremdsprache"));
            // The language code is sprache.sprache appended to the same language authority base as
            // the document language.
            codeElement(QStringLiteral("sprache"), kLanguage + sprache.sprache);
            if (sprache.abfolge > 0)
                nestedCodeElement(
                    QStringLiteral("abfolge"),
                    kXschuleCode +
                        QStringLiteral("abfolgederfremdsprachen/%1_fremdsprache").arg(sprache.abfolge));
            if (sprache.beginn > 0)
                codeElement(QStringLiteral("beginn"),
                            kXschuleCode +
                                QStringLiteral("jahrgangsstufe/jahrgangsstufe_%1").arg(sprache.beginn));
            if (sprache.ende > 0)
                codeElement(QStringLiteral("ende"),
                            kXschuleCode +
                                QStringLiteral("jahrgangsstufe/jahrgangsstufe_%1").arg(sprache.ende));
            if (!sprache.abschluss.isEmpty())
                codeElement(QStringLiteral("erreichterAbschluss"),
                            kXschuleCode + QStringLiteral("artweiterersprachkenntnisse/") +
                                sprache.abschluss);
            // The subject code is always written, even when every optional part is left out.
            subject(sprache.fach);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // Each remark gets a type code and one German text.
    void remark(const Bemerkung& bemerkung)
    {
        xml_.writeStartElement(kXsc, QStringLiteral("bemerkung"));
        codeElement(QStringLiteral("art"),
                    QStringLiteral("http://xbildung.de/def/xbildung/2025-02-04/code/artderbemerkung/") +
                        remarkCode(bemerkung.art));
        localized(QStringLiteral("beschreibung"), bemerkung.text);
        xml_.writeEndElement();
    }

    // The writer holds a reference, not a tree of its own, so every method writes straight into
    // the caller's XmlTree.
    XmlTree& xml_;
};

}  // namespace

// The Writer is a temporary; its writes land in the local tree that is returned.
XmlTree AbiturzeugnisDocument(const Abiturzeugnis& zeugnis)
{
    XmlTree tree;
    Writer(tree).document(zeugnis);
    return tree;
}

// Builds the tree and serialises it with XmlTree::bytes; the tree itself is not kept.
QByteArray AbiturzeugnisXml(const Abiturzeugnis& zeugnis)
{
    return AbiturzeugnisDocument(zeugnis).bytes();
}

}  // namespace velmora::xschule
