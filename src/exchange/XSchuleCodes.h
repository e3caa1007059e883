#pragma once

// The code lists of the digital Abitur certificate: the subject codes (`abiturfachdigital`), the
// language of a language subject, the kinds of Träger and the point schemes of the total and
// the block sums.

#include <QString>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::xschule {

// "Sonstiges Fach": the code of a subject the list has no code of its own for.
inline constexpr int kSonstigesFach = 0;

// The built-in code of a catalogue subject (the names of the default catalogue and the usual
// further subjects), kSonstigesFach for any other name.
int BuiltInSubjectCode(const QString& fachname);
// The code is one of the list `abiturfachdigital`.
bool IsListedSubjectCode(int code);
// The language a language subject teaches (the three letters of the EU language list, "ENG"),
// empty for other subjects.
QString LanguageOfSubjectCode(int code);

// The subject codes of a school: the built-in table with the school's own codes over it.
class SubjectCodes {
public:
    SubjectCodes() = default;
    explicit SubjectCodes(std::map<QString, int> ownCodes) : ownCodes_(std::move(ownCodes)) {}
    int code(const QString& fachname) const;

private:
    std::map<QString, int> ownCodes_;
};

// The kinds of Träger of the code list `artdertraegerschaft` ("kreis", "land", ...).
struct TraegerKind {
    const char* key;
    const char* caption;
};
std::span<const TraegerKind> TraegerKinds();
bool IsTraegerKind(const QString& key);

// The kinds of school of the code list `artderschule` that lead to the Abitur, with the code of
// the list `artderhzb` their certificate carries ("gymnasium": 3).
struct Schulform {
    const char* key;
    const char* caption;
    int artDerHzb;
};
std::span<const Schulform> Schulformen();
// The entry of `key`; nothing for a key the table does not have.
std::optional<Schulform> SchulformOf(const QString& key);

// A point scheme of the code list `bewertungsschema` for a sum that runs from `minimum` to
// `maximum` points (e.g. 280..840); nothing when no listed scheme has that range.
std::optional<QString> PointSchemeFor(int minimum, int maximum);

}  // namespace velmora::xschule
