/*
 * Tests the school identity file: key=value lines ending in CR LF, in CP1252. Names are cut to
 * fixed lengths and kept on one line. A read fills only the keys it finds, and a damaged or
 * oversized file changes nothing. Missing, Damaged and Loaded are told apart by status.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "storage/SchoolIdentityFile.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::TemporaryFolder;

TEST(SchoolIdentityFileTest, WrittenAsKeyValueLinesAndReadBack)
{
    TemporaryFolder folder;
    SchoolIdentity identity;
    // The CP1252 form of ß is the byte 0xDF, which appears in the expected file bytes.
    SetSchoolIdentity(identity, cp1252::fromUtf8("Gymnasium am Schloß"), "Schlossgymnasium", "GaS");
    ASSERT_TRUE(WriteSchoolIdentity(folder.file(kSchoolIdentityFile), identity));
    EXPECT_EQ(
        folder.read(kSchoolIdentityFile),
        QByteArray("Zeugnisname=Gymnasium am Schlo\xDF\r\nNameReserve=Schlossgymnasium\r\nKurzname=GaS\r\n"));

    SchoolIdentity read;
    EXPECT_EQ(ReadSchoolIdentity(folder.file(kSchoolIdentityFile), read), SchoolIdentityReadStatus::Loaded);
    EXPECT_EQ(read.Zeugnisname, identity.Zeugnisname);
    EXPECT_EQ(read.NameReserve, "Schlossgymnasium");
    EXPECT_EQ(read.Kurzname, "GaS");
}

TEST(SchoolIdentityFileTest, NamesAreCutAndKeptOnOneLine)
{
    SchoolIdentity identity;
    // Limits seen here: Zeugnisname 50 characters, Kurzname 25. The CR and LF in NameReserve each
    // become a blank, keeping the value on one line.
    SetSchoolIdentity(identity, std::string(60, 'Z'), "zwei\r\nZeilen", std::string(30, 'K'));
    EXPECT_EQ(identity.Zeugnisname, std::string(50, 'Z'));
    EXPECT_EQ(identity.NameReserve, "zwei  Zeilen");
    EXPECT_EQ(identity.Kurzname, std::string(25, 'K'));

    TemporaryFolder folder;
    // An unknown key, an empty line and bare LF endings are all accepted. The 40-character
    // Kurzname is cut to 25 on reading too.
    folder.write(kSchoolIdentityFile, "Kurzname=" + QByteArray(40, 'k') + "\nNeuerSchluessel=x\n\n");
    SchoolIdentity read;
    read.Zeugnisname = "bleibt";
    EXPECT_EQ(ReadSchoolIdentity(folder.file(kSchoolIdentityFile), read), SchoolIdentityReadStatus::Loaded);
    EXPECT_EQ(read.Kurzname, std::string(25, 'k'));
    EXPECT_EQ(read.Zeugnisname, "bleibt");  // a key the file does not hold keeps its value
}

TEST(SchoolIdentityFileTest, DamagedFileChangesNothing)
{
    // The first case has a line with no '=' at all. The second is one byte over the size limit,
    // refused even though every byte is '='.
    const QByteArray cases[] = {
        "Kurzname=GaS\r\nkein Schluessel\r\n",
        QByteArray(kSchoolIdentityMaxFileSize + 1, '='),
    };
    for (const QByteArray& bytes : cases) {
        TemporaryFolder folder;
        folder.write(kSchoolIdentityFile, bytes);
        SchoolIdentity read;
        read.Kurzname = "alt";
        EXPECT_EQ(ReadSchoolIdentity(folder.file(kSchoolIdentityFile), read),
                  SchoolIdentityReadStatus::Damaged);
        EXPECT_EQ(read.Kurzname, "alt");
    }
    TemporaryFolder folder;
    SchoolIdentity read;
    // With no file present, the result is Missing rather than Damaged.
    EXPECT_EQ(ReadSchoolIdentity(folder.file(kSchoolIdentityFile), read), SchoolIdentityReadStatus::Missing);
}
