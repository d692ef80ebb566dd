#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace catalogue {

// The endings of cartridge image names, matched without regard to letter case.
inline constexpr const char* kImageSuffixes[] = {".gb", ".cgb", ".gbc"};

// Whether a file name, in bytes, names a cartridge image: one of the endings, in any letter
// case. Hidden names are left out, as a file list box leaves out hidden files.
bool isImageName(std::string_view name);

// The image names of a folder as its listing gives them, raw, in one buffer: at 100,000
// names a string each would cost more than the names themselves.
class ImageNames {
public:
    // Room for the names of a folder whose size is listingBytes, made before they come: a
    // folder is at least as big as its names on the usual file systems (an ext4 entry takes
    // 8 bytes more than its name, 12 at least), and growing the buffers of 100,000 names
    // step by step copied them and touched twice the memory. Pages of room left unused are
    // never touched.
    void expect(std::size_t listingBytes);
    void add(const char* name, bool knownRegular);
    std::size_t size() const { return starts_.size(); }
    const char* name(std::size_t i) const { return bytes_.data() + starts_[i]; }
    // The listing called it a regular file, so opening it needs no second look.
    bool knownRegular(std::size_t i) const { return knownRegular_[i]; }

private:
    static constexpr std::size_t kMostExpectedBytes = std::size_t(64) << 20;
    static constexpr std::size_t kLeastBytesPerName = 12;

    std::vector<char> bytes_;
    std::vector<std::size_t> starts_;
    std::vector<bool> knownRegular_;
};

// A folder opened for listing and for opening its images by name. Lists regular files and
// links to them; whatever the listing already calls something else is left out.
class ImageFolder {
public:
    explicit ImageFolder(const QString& folder);
    ~ImageFolder();
    ImageFolder(const ImageFolder&) = delete;
    ImageFolder& operator=(const ImageFolder&) = delete;

    // The descriptor the images are opened against; -1 when the folder could not be opened.
    int fd() const { return fd_; }
    // Why the folder could not be opened or listed (an errno value); 0 when it could.
    int error() const { return error_; }

    // The image names, or nothing when the listing failed (see error).
    std::optional<ImageNames> listImages();

private:
    int fd_;
    int error_ = 0;
};

// Why a folder cannot be read, for the user: the folder and the reason its error gives.
QString folderUnreadableText(const QString& folder, int error);

} // namespace catalogue
