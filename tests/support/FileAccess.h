#pragma once

// The access of a file (its permission bits and group; on Windows the attributes that keep it
// private), for the tests that check that a file made from the database is as private as the
// database and belongs to its group.

#include <gtest/gtest.h>

#include <QString>

namespace velmora::testing {

struct FileAccess {
    unsigned mode = 0;     // the permission bits (Windows: the not-indexed attribute)
    unsigned group = 0;    // the group's number
    bool ownGroup = true;  // the group is still the one the file was made with
};

// Makes the file at `path` private (mode 0600) and gives it a group other than the one it was made
// with, where that is allowed (a member of the group or the superuser), so that a copy that kept
// the group of its maker shows; on Windows it keeps it out of the search index. Returns the access
// the file has then.
FileAccess MakePrivate(const QString& path);

// Success when the file `copy` has the mode of `access` and, when that was given one of its own,
// its group.
::testing::AssertionResult HasAccess(const QString& copy, const FileAccess& access);

}  // namespace velmora::testing
