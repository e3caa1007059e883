/*
 * Tests the plain list files. Each line is one entry, whatever the line ending. Lists are written
 * with CR LF in CP1252 and read back unchanged. A file over the size limit or one that cannot be
 * read is refused with its own status. The built-in list of completed subjects is also checked.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "storage/SchoolListFiles.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::TemporaryFolder;

using Lines = std::vector<std::string>;

// CR LF, LF and a lone CR each end a line. A last line without an ending still counts. Empty lines
// and surrounding blanks are kept, and empty input gives no entries.
TEST(SchoolListFilesTest, EveryLineIsOneEntry)
{
    const struct {
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"10a\r\n10b\r\n", {"10a", "10b"}},
        {"10a\r\n10b", {"10a", "10b"}},
        {"10a\n10b\n", {"10a", "10b"}},
        {"10a\r10b\r", {"10a", "10b"}},
        {"10a\r\n\r\n10b\r\n", {"10a", "", "10b"}},
        {"\r\n", {""}},
        {"  12 \r\n", {"  12 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(SplitListLines(c.bytes), c.lines);
    }
}

TEST(SchoolListFilesTest, WrittenWithCrLfAndReadBackByteForByte)
{
    TemporaryFolder folder;
    const Lines classes = {"10a", cp1252::fromUtf8("Ü-Kl"), "???"};
    ASSERT_TRUE(WriteClassList(folder.path(), classes));
    // In CP1252 Ü is the byte 0xDC, and every entry, the last included, ends in CR LF.
    EXPECT_EQ(folder.read(kClassListFile), QByteArray("10a\r\n\xDC-Kl\r\n???\r\n"));

    const ListRead read = ReadListFile(folder.file(kClassListFile));
    EXPECT_EQ(read.status, ListReadStatus::Loaded);
    EXPECT_EQ(read.entries, classes);

    EXPECT_EQ(ReadListFile(folder.file(kTutorListFile)).status, ListReadStatus::Missing);
    // Writing into a folder that does not exist returns false instead of creating it.
    EXPECT_FALSE(WriteClassList(folder.path() + "fehlt/", classes));
}

TEST(SchoolListFilesTest, OversizedOrUnreadableFileIsRefused)
{
    TemporaryFolder folder;
    // One byte over kListFileMaxSize is enough for TooLarge.
    folder.write(kTutorListFile, QByteArray(kListFileMaxSize + 1, 'x'));
    EXPECT_EQ(ReadListFile(folder.file(kTutorListFile)).status, ListReadStatus::TooLarge);
    folder.blockWithFolder(kClassListFile);
    EXPECT_EQ(ReadListFile(folder.file(kClassListFile)).status, ListReadStatus::Unreadable);
}

TEST(SchoolListFilesTest, DefaultCompletedSubjects)
{
    const Lines subjects = DefaultCompletedSubjects();
    // The list has 19 entries, starting with a placeholder line.
    ASSERT_EQ(subjects.size(), 19u);
    EXPECT_EQ(subjects.front(), "   - - -");
    EXPECT_EQ(subjects[4], "Arbeit-Wirtschaft-Technik");
    EXPECT_EQ(subjects[13], "Philosophieren mit Kindern");
    EXPECT_EQ(subjects.back(), "Wirtschaft");
}
