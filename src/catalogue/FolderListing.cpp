/*
 * Finds the image files of one folder, and words why a folder cannot be read. ImageFolder opens
 * the folder once and keeps that descriptor. listImages reads a duplicate of it and keeps names
 * with an image suffix in any letter case and no leading dot, whose entry type may still be a
 * regular file. ImageNames packs those names one after another and notes which ones the listing
 * already proved regular. A failed open or listing leaves its errno in error_.
 */
#include "catalogue/FolderListing.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

namespace {

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        // Only the name's letters are lowered, so a suffix holding an upper-case letter never
        // matches anything.
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// Types the listing already rules out without opening anything.
bool mayBeRegular(unsigned char type) {
    // DT_LNK and DT_UNKNOWN stay because only a later stat or open tells what they are; file
    // systems that fill in no d_type give DT_UNKNOWN.
    return type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
}

QString reasonText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("catalogue", "permission denied");
    case ENOENT:
        return QCoreApplication::translate("catalogue", "it no longer exists");
    case ENOTDIR:
        return QCoreApplication::translate("catalogue", "it is not a folder");
    default:
        // Other errors fall back to the C library's text, decoded from the locale's encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

bool isImageName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::any_of(std::begin(kImageSuffixes), std::end(kImageSuffixes),
                       [name](std::string_view suffix) { return endsWithNoCase(name, suffix); });
}

void ImageNames::expect(std::size_t listingBytes) {
    // The folder's st_size only hints at how long the listing is, so it is capped at
    // kMostExpectedBytes, and no huge size reserves more than that.
    const std::size_t bytes = std::min(listingBytes, kMostExpectedBytes);
    bytes_.reserve(bytes);
    starts_.reserve(bytes / kLeastBytesPerName);
}

void ImageNames::add(const char* name, bool knownRegular) {
    starts_.push_back(bytes_.size());
    // The terminating NUL is copied too, so each name reads as a C string from its start.
    bytes_.insert(bytes_.end(), name, name + std::strlen(name) + 1);
    knownRegular_.push_back(knownRegular);
}

ImageFolder::ImageFolder(const QString& folder)
    : fd_(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0)
        error_ = errno;
}

ImageFolder::~ImageFolder() {
    if (fd_ >= 0)
        close(fd_);
}

std::optional<ImageNames> ImageFolder::listImages() {
    if (fd_ < 0)
        return std::nullopt;
    // fdopendir takes its descriptor over; fd_ stays ours for opening the images.
    const int listingFd = dup(fd_);
    DIR* listing = listingFd >= 0 ? fdopendir(listingFd) : nullptr;
    if (!listing) {
        error_ = errno;
        if (listingFd >= 0)
            close(listingFd);
        return std::nullopt;
    }
    ImageNames names;
    struct stat folder {};
    // When fstat fails, nothing is reserved and the names simply grow as they come.
    if (fstat(fd_, &folder) == 0)
        names.expect(std::size_t(std::max<off_t>(folder.st_size, 0)));
    for (;;) {
        // readdir gives no entry both at the end and on an error; only errno tells them apart.
        errno = 0;
        const dirent* item = readdir(listing);
        if (!item)
            break;
        if (isImageName(item->d_name) && mayBeRegular(item->d_type))
            names.add(item->d_name, item->d_type == DT_REG);
    }
    error_ = errno;
    closedir(listing);
    // A read error partway through drops the names found so far; error_ keeps the reason for
    // folderUnreadableText.
    if (error_ != 0)
        return std::nullopt;
    return names;
}

QString folderUnreadableText(const QString& folder, int error) {
    return QCoreApplication::translate("catalogue", "The folder\n%1\ncannot be read: %2.")
        .arg(folder, reasonText(error));
}

} // namespace catalogue
