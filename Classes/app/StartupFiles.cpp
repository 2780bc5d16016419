#include "app/StartupFiles.h"

#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"

#include <cstdio>

void copyFile(const std::string& source, bool force, const std::string& member) {
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string destination = files.getWritablePath() + source;
    const std::optional<size_t> present = engine::fileSize(destination);
    // A file of the same size stays, which is known without reading the source whole: the font archive is megabytes.
    if (!force && present && present == files.getFileSize(source))
        return;
    const std::optional<engine::Bytes> data = files.getFileData(source);
    if (!data || (!force && present == data->size()))
        return;
    // Rewriting a file that already holds the very same bytes would change nothing, and writing it safely waits for
    // the disk: at every start for the database.
    if (member.empty() && present == data->size() && engine::readFile(destination) == data)
        return;
    if (!engine::replaceFile(destination, *data) || member.empty())
        return;

    const std::optional<engine::Bytes> extracted = engine::ZipArchive(destination).read(member);
    // Were the archive left in place, no later start would try again.
    if (extracted && !engine::replaceFile(files.getWritablePath() + member, *extracted))
        std::remove(destination.c_str());
}
