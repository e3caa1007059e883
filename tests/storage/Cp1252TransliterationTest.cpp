/*
 * Checks that cp1252::Transliterate maps typed text onto what Windows-1252 can hold. Letters
 * outside it become their nearest Latin letters, letters it already has stay as they are, and
 * characters with no Latin form become '?'. replaced lists each changed character once, in order
 * of first appearance; for example, the ć that occurs twice appears once.
 */
#include <gtest/gtest.h>

#include "storage/Cp1252Transliteration.h"
#include "support/QtPrinters.h"

using namespace velmora;

namespace {

TEST(Cp1252TransliterationTest, ForeignLettersBecomeTheirClosestLatinLetters)
{
    struct Case {
        const char* typed;
        const char* stored;
        const char* replaced;
    };
    const Case cases[] = {
        {"Ayşe Łucja", "Ayse Lucja", "şŁ"},
        {"Yılmaz Doğan", "Yilmaz Dogan", "ığ"},
        {"Ćosić Đurđević", "Cosic Durdevic", "ĆćĐđ"},
        {"Nguyễn Thị", "Nguyen Thi", "ễị"},
        {"Ørsted Ærø Müller Öztürk ß", "Ørsted Ærø Müller Öztürk ß", ""},  // all Windows-1252
        {"Šárka Žáková – „Zitat“ €", "Šárka Žáková – „Zitat“ €", ""},      // so are these
        {"Ǆ ﬁ ½", "DZ fi ½", "Ǆﬁ"},
        {"Петров", "??????", "Петров"},
    };
    for (const Case& c : cases) {
        const cp1252::Transliteration result = cp1252::Transliterate(QString::fromUtf8(c.typed));
        EXPECT_EQ(result.text, QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(result.replaced, QString::fromUtf8(c.replaced)) << c.typed;
    }
}

TEST(Cp1252TransliterationTest, CharactersOutsideTheBasicPlaneCountOnce)
{
    // A surrogate pair counts as one character, so each emoji becomes a single '?', and the
    // repeated emoji appears once in replaced.
    const cp1252::Transliteration result = cp1252::Transliterate(QStringLiteral("a😀b😀"));
    EXPECT_EQ(result.text, QStringLiteral("a?b?"));
    EXPECT_EQ(result.replaced, QStringLiteral("😀"));
}

}  // namespace
