#pragma once

// Where the fields of the record tables (data/RecordFields.h) stand in the XML format's list of
// names: a field's element is the first entry of its name after its group's element, the
// place the reader resolves it to. Worked out at compile time; XmlFieldTags.cpp checks that no
// two fields are read from the same element. A field whose name the list does not hold after
// its group has no place (-1) and is read by its name wherever it stands.

#include <array>
#include <cstddef>

#include "data/RecordFields.h"
#include "exchange/XmlTagNames.h"

namespace velmora {

inline constexpr std::size_t kXmlGroupCount = static_cast<std::size_t>(XmlGroup::Anywhere) + 1;

// The element of a group; Anywhere has none and its fields resolve from the start of the list.
constexpr int XmlGroupTag(XmlGroup group)
{
    switch (group) {
    case XmlGroup::Schueler:
        return xmltag::Schueler;
    case XmlGroup::Grunddaten:
        return xmltag::Grunddaten;
    case XmlGroup::Anschrift:
        return xmltag::Anschrift;
    case XmlGroup::Jahrgangsdaten:
        return xmltag::Jahrgangsdaten;
    case XmlGroup::Qualifikationsphase:
        return xmltag::Qualifikationsphase;
    case XmlGroup::BesondereLernleistung:
        return xmltag::BesondereLernleistung;
    case XmlGroup::FaecherEinfuehrung:
        return xmltag::FaecherEinfuehrung;
    case XmlGroup::FaecherQualifikation:
        return xmltag::FaecherQualifikation;
    case XmlGroup::Pruefungsdaten:
        return xmltag::Pruefungsdaten;
    case XmlGroup::Semesterdaten:
        return xmltag::Semesterdaten;
    case XmlGroup::Fremdsprachen:
        return xmltag::Fremdsprachen;
    case XmlGroup::abgeschlosseneFaecher:
        return xmltag::abgeschlosseneFaecher;
    case XmlGroup::Anywhere:
        break;
    }
    return -1;
}

// Per field of a table and per group: the field's position in XmlTagNames, -1 where the field
// is not written.
template <std::size_t N> using XmlFieldPositions = std::array<std::array<int, kXmlGroupCount>, N>;

template <typename Row, std::size_t N>
constexpr XmlFieldPositions<N> XmlFieldTagsOf(const RecordField<Row> (&table)[N])
{
    XmlFieldPositions<N> positions{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t g = 0; g < kXmlGroupCount; ++g) {
            const auto group = static_cast<XmlGroup>(g);
            const XmlPlace& place = table[i].xml;
            positions[i][g] = Contains(place.groups | place.writtenOnly, group)
                                  ? XmlTagPosition(place.tag, XmlGroupTag(group))
                                  : -1;
        }
    }
    return positions;
}

// The positions of the fields of `Table`, one of the tables of data/RecordFields.h.
template <const auto& Table> inline constexpr auto kXmlFieldTags = XmlFieldTagsOf(Table);

// The position of field `index` of `Table` in `group`.
template <const auto& Table> constexpr int XmlFieldTag(std::size_t index, XmlGroup group)
{
    return kXmlFieldTags<Table>[index][static_cast<std::size_t>(group)];
}

}  // namespace velmora
