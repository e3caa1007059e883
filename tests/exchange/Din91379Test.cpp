#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "exchange/Din91379.h"

using namespace velmora::xschule;

// Names, places and addresses take data type C, the school's name data type E, every other text
// what XML allows: a dash or typographic quotes are refused only where the type lacks them.
TEST(Din91379Test, EachTextTypeAllowsItsOwnCharacters)
{
    const struct {
        const char* text;
        std::optional<char32_t> names;
        std::optional<char32_t> extended;
        std::optional<char32_t> plain;
    } cases[] = {
        {"Müller-Lüdenscheidt, Straße 1", {}, {}, {}},
        {"Œuvre Šárka Ÿves O’Neill 5 €", {}, {}, {}},
        {"Zeile\nzwei", {}, {}, {}},
        {"", {}, {}, {}},
        {"von – bis", 0x2013, 0x2013, {}},
        {"„Zitat“", 0x201E, {}, {}},
        {"Ende…", 0x2026, {}, {}},
        {"Marke™", 0x2122, {}, {}},
        {"Ωmega", 0x03A9, {}, {}},
        {"Trenn\u00ADung", 0x00AD, 0x00AD, {}},
        {"Punkt • ", 0x2022, 0x2022, {}},
        {"漢字", 0x6F22, 0x6F22, {}},
        {"Glocke\a", 0x07, 0x07, 0x07},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(FirstCharacterNotAllowed(text, TextType::Names), c.names) << c.text;
        EXPECT_EQ(FirstCharacterNotAllowed(text, TextType::Extended), c.extended) << c.text;
        EXPECT_EQ(FirstCharacterNotAllowed(text, TextType::Plain), c.plain) << c.text;
    }
    EXPECT_EQ(CharacterName(0x2026), QStringLiteral("„…“ (U+2026)"));
}

// Every character a record can hold has a replacement data type C takes, so a refused name can
// always be mended in the record.
TEST(Din91379Test, EveryRecordCharacterOutsideTypeCHasAReplacementInsideIt)
{
    for (int byte = 1; byte < 256; ++byte) {
        const QString character =
            QString::fromStdString(velmora::cp1252::toUtf8(std::string(1, static_cast<char>(byte))));
        const std::optional<QString> fixed = WithSuggestedReplacements(character);
        ASSERT_TRUE(fixed.has_value()) << "byte " << byte;
        EXPECT_FALSE(FirstCharacterNotAllowed(*fixed, TextType::Names)) << "byte " << byte;
        EXPECT_EQ(velmora::cp1252::toUtf8(velmora::cp1252::fromUtf8(fixed->toStdString())),
                  fixed->toStdString())
            << "byte " << byte;
    }
    const struct {
        const char* text;
        const char* corrected;
    } cases[] = {
        {"Rostock…", "Rostock..."},     {"„Haus“ – Süd", "\"Haus\" - Süd"},
        {"Trenn\u00ADung", "Trennung"}, {"Glocke\a", "Glocke "},
        {"O’Neill", "O’Neill"},
    };
    for (const auto& [text, corrected] : cases) {
        const std::optional<QString> fixed = WithSuggestedReplacements(QString::fromUtf8(text));
        ASSERT_TRUE(fixed.has_value()) << text;
        EXPECT_EQ(*fixed, QString::fromUtf8(corrected));
        EXPECT_FALSE(FirstCharacterNotAllowed(*fixed, TextType::Names)) << corrected;
    }
    EXPECT_FALSE(WithSuggestedReplacements(QStringLiteral("Ω")).has_value());
}
