#include "storage/ProgramFolder.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::TemporaryFolder;

// An installed tree: bin/ for the programs and share/velmora/ with the defaults.
struct InstalledTree {
    TemporaryFolder root;
    QString bin = root.subFolder(QStringLiteral("bin"));
    QString shared = root.subFolder(QStringLiteral("share/velmora"));
    QString user = root.file(QStringLiteral("home/.local/share/velmora"));

    InstalledTree() { root.write(QStringLiteral("share/velmora/Schule.DAT"), "Voreinstellung"); }
    ProgramFolderPlaces places() const { return {{}, bin, user}; }
};

TEST(ProgramFolderTest, AGivenFolderWins)
{
    const InstalledTree tree;
    ProgramFolderPlaces places = tree.places();
    places.given = tree.root.file(QStringLiteral("eigener/../eigener"));
    EXPECT_EQ(ResolveProgramFolder(places), tree.root.file(QStringLiteral("eigener/")));
    EXPECT_FALSE(QFileInfo::exists(tree.user));
}

TEST(ProgramFolderTest, AProgramOutsideAnInstalledTreeUsesItsOwnFolder)
{
    const TemporaryFolder build;
    const QString bin = build.subFolder(QStringLiteral("bin"));
    EXPECT_EQ(ResolveProgramFolder({{}, bin, build.file(QStringLiteral("user"))}), bin);
    EXPECT_FALSE(build.exists(QStringLiteral("user")));
}

// A copied program in a folder it cannot write (under "Programme", on a write-protected stick)
// keeps its files in the user's folder; here the folder is one that is not there at all.
TEST(ProgramFolderTest, AProgramThatCannotWriteBesideItselfUsesTheUsersFolder)
{
    const TemporaryFolder build;
    const QString unwritable = build.file(QStringLiteral("entfernt/bin"));
    EXPECT_EQ(ResolveProgramFolder({{}, unwritable, build.file(QStringLiteral("user"))}),
              build.file(QStringLiteral("user/")));
    EXPECT_TRUE(build.exists(QStringLiteral("user")));
}

TEST(ProgramFolderTest, AnInstalledProgramMakesTheUsersFolderWithTheDefaultsOnce)
{
    const InstalledTree tree;
    EXPECT_EQ(SharedFolderOf(tree.bin) + QLatin1Char('/'), tree.shared);
    EXPECT_EQ(ResolveProgramFolder(tree.places()), tree.user + QLatin1Char('/'));
    EXPECT_EQ(tree.root.read(QStringLiteral("home/.local/share/velmora/Schule.DAT")), "Voreinstellung");

    // The user's own files are kept, and a default the user removed stays removed.
    tree.root.write(QStringLiteral("home/.local/share/velmora/Schule.DAT"), "eigene Einstellung");
    tree.root.write(QStringLiteral("share/velmora/Orvak4.DAT"), "neu");
    EXPECT_EQ(ResolveProgramFolder(tree.places()), tree.user + QLatin1Char('/'));
    EXPECT_EQ(tree.root.read(QStringLiteral("home/.local/share/velmora/Schule.DAT")), "eigene Einstellung");
    EXPECT_FALSE(tree.root.exists(QStringLiteral("home/.local/share/velmora/Orvak4.DAT")));
}

}  // namespace
}  // namespace velmora
