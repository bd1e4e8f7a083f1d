/*
 * Reads and writes an archive as one block of bytes, with Qt doing the file work. Both functions
 * report trouble through Fail, which builds the message from the path and a reason. Reading gives
 * either the complete contents or nothing. Writing goes through QSaveFile, so the target changes
 * only at the commit.
 */
#include "platform/archive/archive_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zl {

namespace {

// Returns false so that WriteArchiveFile can return the call itself; ReadArchiveFile ignores the
// result and returns nullopt.
bool Fail(std::string* error, const QString& path, const QString& reason)
{
    if (error)
        *error = (path + ": " + reason).toStdString();
    return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadArchiveFile(const std::string& path,
                                                         std::string* error)
{
    const QString name = QString::fromStdString(path);
    // Opening a pipe or a device would wait for its other side.
    if (const QFileInfo info(name); info.exists() && !info.isFile()) {
        Fail(error, name, QStringLiteral("not a file"));
        return std::nullopt;
    }
    QFile file(name);
    // A missing path passes the check above and fails here, with the system's reason.
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(error, name, file.errorString());
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    // readAll returns an empty array for an empty file and for a failure alike, so only the error
    // state tells them apart.
    if (file.error() != QFileDevice::NoError) {
        Fail(error, name, file.errorString());
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

bool WriteArchiveFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                      std::string* error)
{
    const QString name = QString::fromStdString(path);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, name, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        // Taken before cancelWriting, so that cancelling cannot replace the reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(error, name, reason);
    }
    if (!file.commit())
        return Fail(error, name, file.errorString());
    return true;
}

}  // namespace zl
