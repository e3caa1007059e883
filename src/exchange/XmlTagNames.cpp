/*
 * Ties the named positions of xmltag to the table at compile time, and looks element names up by
 * scanning the table forward from a given position. If an entry is inserted or removed before a
 * named position, the build fails, because the assert for that position then reads another name.
 */
#include "exchange/XmlTagNames.h"

#include <QString>
#include <algorithm>

namespace velmora {

// The named positions must name what they say.
static_assert(XmlTagNames[xmltag::SchulAbiturDaten] == "SchulAbiturDaten");
static_assert(XmlTagNames[xmltag::Alle_Schueler] == "Alle_Schueler");
static_assert(XmlTagNames[xmltag::Schueler] == "Schueler");
static_assert(XmlTagNames[xmltag::Schuelerdaten] == "Schuelerdaten");
static_assert(XmlTagNames[xmltag::Grunddaten] == "Grunddaten");
static_assert(XmlTagNames[xmltag::Anschrift] == "Anschrift");
static_assert(XmlTagNames[xmltag::Jahrgangsdaten] == "Jahrgangsdaten");
static_assert(XmlTagNames[xmltag::Fremdsprachen] == "Fremdsprachen");
// The five Nr asserts check only the text at each position. They still fail if a Nr moves away
// from the place right after its group, as with 29 and 30 or 45 and 46.
static_assert(XmlTagNames[xmltag::Fremdsprachen_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Abiturdaten] == "Abiturdaten");
static_assert(XmlTagNames[xmltag::Einfuehrungsphase] == "Einfuehrungsphase");
static_assert(XmlTagNames[xmltag::FaecherEinfuehrung] == "FaecherEinfuehrung");
static_assert(XmlTagNames[xmltag::FaecherEinfuehrung_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher] == "abgeschlosseneFaecher");
static_assert(XmlTagNames[xmltag::abgeschlosseneFaecher_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Qualifikationsphase] == "Qualifikationsphase");
static_assert(XmlTagNames[xmltag::FaecherQualifikation] == "FaecherQualifikation");
static_assert(XmlTagNames[xmltag::FaecherQualifikation_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Semesterdaten] == "Semesterdaten");
static_assert(XmlTagNames[xmltag::Semesterdaten_Nr] == "Nr");
static_assert(XmlTagNames[xmltag::Pruefungsdaten] == "Pruefungsdaten");
static_assert(XmlTagNames[xmltag::BesondereLernleistung] == "BesondereLernleistung");
static_assert(XmlTagNames[xmltag::Abiturergebnis] == "Abiturergebnis");
static_assert(XmlTagNames[xmltag::Parameter] == "Parameter");
static_assert(XmlTagNames[xmltag::Gesamtexport] == "Gesamtexport");

// A negative context searches from 0, and the first match at or after context wins. Klasse stands
// at 25, 42 and 68, so context 0 gives 25, context 41 gives 42 and context 69 gives -1.
int ResolveXmlTag(QStringView name, int context)
{
    const int size = static_cast<int>(XmlTagNames.size());
    for (int index = std::max(context, 0); index < size; ++index) {
        const std::string_view entry = XmlTagNames[static_cast<std::size_t>(index)];
        if (name == QLatin1String(entry.data(), static_cast<qsizetype>(entry.size())))
            return index;
    }
    // Also reached at once when context is 145 or more, because the loop never runs.
    return -1;
}

}  // namespace velmora
