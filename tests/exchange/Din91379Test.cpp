#include <gtest/gtest.h>

#include "exchange/Din91379.h"

using namespace velmora::xschule;

TEST(Din91379Test, TheLatinLettersOfOurRecordsPassAndTypographyDoesNot)
{
    for (const char* allowed :
         {"Müller-Lüdenscheidt", "Straße 1", "Œuvre Šárka Ÿves", "Preis 5 €", "O’Neill", "Zeile\nzwei", ""}) {
        EXPECT_FALSE(FirstCharacterOutsideDin91379(QString::fromUtf8(allowed))) << allowed;
    }
    const struct {
        const char* text;
        char32_t first;
    } refused[] = {
        {"Ende…", 0x2026},          {"„Zitat“", 0x201E},  {"von – bis", 0x2013}, {"Marke™", 0x2122},
        {"Trenn\u00ADung", 0x00AD}, {"Punkt • ", 0x2022}, {"ƒ", 0x0192},         {"Ω", 0x03A9},
        {"Glocke\a", 0x07},
    };
    for (const auto& [text, first] : refused)
        EXPECT_EQ(FirstCharacterOutsideDin91379(QString::fromUtf8(text)), std::optional<char32_t>(first))
            << text;
    EXPECT_EQ(CharacterName(0x2026), QStringLiteral("„…“ (U+2026)"));
}
