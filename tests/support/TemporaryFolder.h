#pragma once

// A temporary folder that stands in for the program or the data folder in the tests that
// read and write files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::testing {

class TemporaryFolder {
public:
    TemporaryFolder() { EXPECT_TRUE(dir_.isValid()); }

    // The folder with trailing '/'.
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }

    // A sub-folder (created), with trailing '/'.
    QString subFolder(const QString& name) const
    {
        QDir(dir_.path()).mkpath(name);
        return path() + name + QLatin1Char('/');
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    QByteArray read(const QString& name) const
    {
        QFile in(file(name));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return in.readAll();
    }

    bool exists(const QString& name) const { return QFile::exists(file(name)); }

    // The names of the files and folders in it, sorted.
    QStringList entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
    }

    // A folder where the file should be: the file exists but cannot be opened or replaced.
    void blockWithFolder(const QString& name) const { QDir(dir_.path()).mkpath(name + "/inside"); }

private:
    QTemporaryDir dir_;
};

template <class Image> QByteArray ImageBytes(const Image& image)
{
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}

}  // namespace velmora::testing
