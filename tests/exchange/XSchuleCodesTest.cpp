/*
 * Checks the XSchule subject codes. SubjectCodes maps a subject name to a list code, and codes a
 * school passes in win over the built-in ones. A name the catalogue lacks gets kSonstigesFach.
 * IsListedSubjectCode, LanguageOfSubjectCode and PointSchemeFor are checked alongside.
 */
#include <gtest/gtest.h>

#include "exchange/XSchuleCodes.h"

using namespace velmora::xschule;

TEST(XSchuleCodesTest, CatalogueSubjectsHaveTheirListCodesAndTheSchoolsOwnCodesWin)
{
    const struct {
        const char* name;
        int code;
    } expected[] = {
        {"Deutsch", 200},
        {"Mathematik", 740},
        {"Englisch", 220},
        {"Geschichte und Politische Bildung", 420},
        {"Kunst und Gestaltung", 660},
        {"Geografie", 380},
        {"Sozialkunde", 1080},
        {"evangelische Religion", 320},
        {"Astronomie", kSonstigesFach},
    };
    const SubjectCodes builtIn;
    for (const auto& [name, code] : expected) {
        EXPECT_EQ(builtIn.code(QString::fromUtf8(name)), code) << name;
        EXPECT_TRUE(IsListedSubjectCode(code)) << name;
    }
    // Only the two names passed in are overridden; Mathematik still falls back to its built-in
    // 740.
    const SubjectCodes school({{QStringLiteral("Astronomie"), 860}, {QStringLiteral("Deutsch"), 800}});
    EXPECT_EQ(school.code(QStringLiteral("Astronomie")), 860);
    EXPECT_EQ(school.code(QStringLiteral("Deutsch")), 800);
    EXPECT_EQ(school.code(QStringLiteral("Mathematik")), 740);
    EXPECT_FALSE(IsListedSubjectCode(210));
    EXPECT_EQ(LanguageOfSubjectCode(680), QStringLiteral("LAT"));
    EXPECT_EQ(LanguageOfSubjectCode(740), QString());
}

TEST(XSchuleCodesTest, OnlySumsWhoseRangeAListedSchemeHasGetOne)
{
    // The scheme name ends in the two bounds of the sum's range. A pair of bounds that no listed
    // scheme has yields an empty result.
    EXPECT_EQ(PointSchemeFor(280, 840), QStringLiteral("de_kmk_abitur_000_280_840"));
    EXPECT_EQ(PointSchemeFor(100, 300), QStringLiteral("de_kmk_abitur_000_100_300"));
    EXPECT_FALSE(PointSchemeFor(180, 540));  // Block I + II of our certificate
}
