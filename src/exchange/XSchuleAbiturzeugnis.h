#pragma once

// The digital Abitur certificate: the message `schueler.abiturzeugnis.0002` of XSchule 1.2 with
// the content of the printed certificate. The content is gathered by the certificate commands
// (texts already checked against the characters the standard allows); this file only writes it.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "exchange/XmlTree.h"

namespace velmora::xschule {

// The field of a subject (the catalogue's `AufgabenFeld`).
enum class Aufgabenfeld { OhneZuordnung, Sprachlich, Gesellschaftlich, Mathematisch };

enum class Pruefungsart { Schriftlich, Muendlich, BesondereLernleistung };

// One semester of a subject in the qualification phase.
struct Kurs {
    QString bezeichnung;  // the subject's name
    int fach = 0;         // subject code
    Aufgabenfeld aufgabenfeld = Aufgabenfeld::OhneZuordnung;
    bool erhoehtesNiveau = false;  // a main subject
    int halbjahr = 1;              // 1..4
    int punkte = 0;
    bool eingebracht = false;  // credited to the total
};

struct Pruefung {
    Pruefungsart art = Pruefungsart::Schriftlich;
    QString bezeichnung;
    std::optional<int> fach;  // subject code; none for a BLL without a subject
    std::optional<Aufgabenfeld> aufgabenfeld;
    std::optional<bool> erhoehtesNiveau;
    int punkte = 0;
};

struct Fremdsprache {
    QString sprache;  // the EU language list's three letters, "ENG"
    int abfolge = 0;  // 1..3: the first to third foreign language; 0 none
    int beginn = 0;   // year groups 1..13; 0 unknown
    int ende = 0;
    QString abschluss;  // code of `artweiterersprachkenntnisse` ("latinum"); empty none
    int fach = 0;
};

enum class Bemerkungsart { Rechtsgrundlage, Aequivalenz, FreieFormulierung };

struct Bemerkung {
    Bemerkungsart art = Bemerkungsart::FreieFormulierung;
    QString text;
};

// A scheme the list `bewertungsschema` does not have: described in words with its range.
struct BeschriebenesSchema {
    QString beschreibung;
    int besteBewertung = 0;
    int bestandenAbBewertung = 0;
};

struct Punktsumme {
    int punkte = 0;
    QString schema;  // a scheme of the list `bewertungsschema`; empty: `beschrieben`
    BeschriebenesSchema beschrieben;
};

struct Schueler {
    QString familienname;
    QString vorname;
    QDate geburtsdatum;
    QString geburtsort;
    QString postleitzahl;  // may be empty
    QString wohnort;
    QString anrede;  // "Frau", "Herr"; may be empty
};

struct Schule {
    QString name;
    QString kurzbezeichnung;  // may be empty
    QString schulnummer;
    QString strasse;  // the address parts may be empty
    QString hausnummer;
    QString postleitzahl;
    QString ort;
    QString traeger;                                  // key of `artdertraegerschaft`; empty: not stated
    QString schulform = QStringLiteral("gymnasium");  // key of `artderschule`
};

struct Abiturzeugnis {
    QString bundesland;  // two-digit key, "13"
    QDate datum;         // acquisition (the certificate date)
    QString ort;         // acquisition (the school's place)
    QString kreis;       // the official key of the district of acquisition; may be empty
    int artDerHzb = 3;   // code of `artderhzb` (3: Gymnasium)
    Schueler schueler;
    Schule schule;
    std::vector<Kurs> kurse;
    std::vector<Pruefung> pruefungen;
    QString durchschnittsnote;  // "2.3"
    QString wortbezeichnung;    // "zwei Komma drei"
    Punktsumme gesamtpunktzahl;
    std::optional<Punktsumme> punktsummeBlockI;
    std::optional<Punktsumme> punktsummeBlockII;
    // How the points of each block of the document are counted, one text each.
    QStringList beschreibungBlockI;
    QStringList beschreibungBlockII;
    QStringList beschreibungBlockIII;
    std::vector<Fremdsprache> fremdsprachen;
    std::vector<Bemerkung> bemerkungen;
};

// The document, built in memory for the schema check.
XmlTree AbiturzeugnisDocument(const Abiturzeugnis& zeugnis);
// The document as UTF-8 XML.
QByteArray AbiturzeugnisXml(const Abiturzeugnis& zeugnis);

}  // namespace velmora::xschule
