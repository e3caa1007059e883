/*
 * Looks up the fixed code tables of the digital certificate: subject names to subject codes,
 * subject codes to language letters, keys of Träger and school kinds, and sum ranges to point
 * scheme names. Each table is a constexpr array in the anonymous namespace or a function-local
 * static, so no lookup needs setup and they can be called in any order. SubjectCodes lays a
 * school's own map over the built-in names, and a name found in neither gets kSonstigesFach.
 */
#include "exchange/XSchuleCodes.h"

#include <algorithm>
#include <array>

namespace velmora::xschule {

namespace {

// The name is stored as UTF-8 bytes and converted for each comparison; the table is searched
// linearly, so the order of kBuiltInCodes does not matter.
struct NamedCode {
    const char* name;
    int code;
};

// Catalogue names and their codes; names not listed get kSonstigesFach.
constexpr NamedCode kBuiltInCodes[] = {
    {"Biologie", 100},
    {"Chemie", 120},
    {"Deutsch", 200},
    {"Englisch", 220},
    {"evangelische Religion", 320},
    {"Französisch", 360},
    {"Geografie", 380},
    {"Geschichte und Politische Bildung", 420},
    {"Griechisch", 460},
    {"Informatik", 520},
    {"katholische Religion", 640},
    {"Kunst und Gestaltung", 660},
    {"Latein", 680},
    {"Mathematik", 740},
    {"Musik", 760},
    {"Physik", 860},
    {"Philosophie", 840},
    {"Polnisch", 880},
    {"Russisch", 980},
    {"Schwedisch", 1020},
    {"Sozialkunde", 1080},
    {"Spanisch", 1140},
    {"Sport", 1160},
    {"Wirtschaft", 1260},
    {"Italienisch", 580},
    {"Chinesisch", 140},
    {"Dänisch", 160},
    {"Darstellendes Spiel", 180},
    {"Ethik", 300},
    {"Niederdeutsch", 800},
    {"Niederländisch", 820},
    {"Portugiesisch", 900},
    {"Psychologie", 920},
    {"Recht", 940},
    {"Technik", 1180},
    {"Tschechisch", 1200},
    {"Türkisch", 1220},
};

// Every code of the list `abiturfachdigital`.
constexpr std::array<int, 63> kListedCodes = {
    0,    40,   60,   80,   90,   100,  120,  140,  160,  180,  200,  220,  240,  260,  280,  300,
    320,  340,  360,  380,  400,  420,  440,  460,  480,  500,  520,  540,  560,  580,  600,  620,
    640,  660,  680,  720,  740,  760,  780,  800,  820,  840,  860,  880,  900,  920,  940,  980,
    1000, 1020, 1040, 1060, 1080, 1100, 1120, 1140, 1160, 1180, 1200, 1220, 1240, 1260, 1280,
};

struct LanguageCode {
    int code;
    const char* language;
};

// A subject code missing here is not a language subject as far as LanguageOfSubjectCode is
// concerned.
constexpr LanguageCode kLanguages[] = {
    {60, "ARA"},   {140, "ZHO"},  {160, "DAN"},  {220, "ENG"},  {340, "FAS"}, {360, "FRA"},
    {460, "GRC"},  {500, "HEB"},  {580, "ITA"},  {600, "JPN"},  {680, "LAT"}, {720, "LIT"},
    {780, "ELL"},  {820, "NLD"},  {880, "POL"},  {900, "POR"},  {980, "RUS"}, {1020, "SWE"},
    {1140, "SPA"}, {1200, "CES"}, {1220, "TUR"}, {1240, "HUN"},
};

// The inclusive range of a sum plus the scheme name; PointSchemeFor needs both bounds to match.
struct PointScheme {
    int minimum;
    int maximum;
    const char* name;
};

// The schemes of the list `bewertungsschema` for Abitur sums: lowest, highest points.
constexpr PointScheme kPointSchemes[] = {
    {280, 840, "de_kmk_abitur_000_280_840"},
    {300, 900, "de_kmk_abitur_000_300_900"},
    {200, 600, "de_kmk_abitur_000_200_600"},
    {100, 300, "de_kmk_abitur_000_100_300"},
};

}  // namespace

// Compares the whole name exactly, case included, so "Deutsch" gives 200 while "deutsch" gives
// kSonstigesFach.
int BuiltInSubjectCode(const QString& fachname)
{
    for (const NamedCode& entry : kBuiltInCodes) {
        if (fachname == QString::fromUtf8(entry.name))
            return entry.code;
    }
    return kSonstigesFach;
}

bool IsListedSubjectCode(int code)
{
    // std::binary_search needs kListedCodes in ascending order, which the table keeps; an entry
    // added out of order could be missed. kSonstigesFach (0) is itself in the table, so it counts
    // as listed.
    return std::binary_search(kListedCodes.begin(), kListedCodes.end(), code);
}

QString LanguageOfSubjectCode(int code)
{
    // Linear scan: 220 gives "ENG", while 200 matches no entry and gives an empty string.
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code == code)
            return QString::fromLatin1(entry.language);
    }
    return {};
}

int SubjectCodes::code(const QString& fachname) const
{
    // The school's own map wins over the built-in table: with an own entry {"Deutsch", 999} the
    // result is 999, without it 200.
    const auto own = ownCodes_.find(fachname);
    return own != ownCodes_.end() ? own->second : BuiltInSubjectCode(fachname);
}

std::span<const TraegerKind> TraegerKinds()
{
    // Function-local static storage keeps the array alive for the whole program, so the returned
    // span stays valid after the call.
    static constexpr TraegerKind kKinds[] = {
        {"land", "Land"},     {"kreis", "Kreis"}, {"kommune", "Kommune"},   {"kirchlich", "Kirchlich"},
        {"privat", "Privat"}, {"bund", "Bund"},   {"sonstige", "Sonstige"},
    };
    return kKinds;
}

bool IsTraegerKind(const QString& key)
{
    // Exact, case-sensitive key match; an empty key matches no kind and gives false.
    return std::any_of(TraegerKinds().begin(), TraegerKinds().end(),
                       [&key](const TraegerKind& kind) { return key == QLatin1String(kind.key); });
}

std::span<const Schulform> Schulformen()
{
    // The two evening forms share the artDerHzb code 27, so that code alone does not tell the
    // school kinds apart.
    static constexpr Schulform kForms[] = {
        {"gymnasium", "Gymnasium", 3},
        {"integrierte_gesamtschule", "Integrierte Gesamtschule", 6},
        {"fachgymnasium", "Fachgymnasium", 18},
        {"abendgymnasium", "Abendgymnasium", 27},
        {"kolleg", "Kolleg", 27},
    };
    return kForms;
}

std::optional<Schulform> SchulformOf(const QString& key)
{
    // Returns a copy of the matching entry; its char pointers still point into the static table.
    for (const Schulform& form : Schulformen()) {
        if (key == QLatin1String(form.key))
            return form;
    }
    return std::nullopt;
}

std::optional<QString> PointSchemeFor(int minimum, int maximum)
{
    // Both bounds must match: (300, 900) yields "de_kmk_abitur_000_300_900", while (280, 900)
    // matches no entry and gives nothing.
    for (const PointScheme& scheme : kPointSchemes) {
        if (scheme.minimum == minimum && scheme.maximum == maximum)
            return QString::fromLatin1(scheme.name);
    }
    return std::nullopt;
}

}  // namespace velmora::xschule
