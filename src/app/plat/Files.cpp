/*
 * Reads and replaces whole files through POSIX calls. `replace` writes the content to a temporary
 * file beside the target, syncs it, renames it over the target and then syncs the folder. A killed
 * process can leave that temporary behind, and the cleanup recognises it by the process id in its
 * name. `temporaryFor` and `isAbandonedTemporary` therefore have to agree on the name's form.
 */
#include "app/plat/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "app/Failure.h"
#include "app/Num.h"

namespace kestrova::files {
namespace {

namespace fs = std::filesystem;

/// An open file or folder, closed when it goes out of scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void throwErrno() {
    throw std::system_error(errno, std::generic_category());
}

void writeAndSync(const fs::path& path, std::string_view content) {
    // O_NOFOLLOW makes the open fail on a symbolic link instead of writing to the file it points
    // at.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.isOpen()) throwErrno();
    while (!content.empty()) {
        // One write may take only part of the content, so what it took is cut off the front and
        // the rest goes round again.
        const ssize_t written = ::write(file.fd(), content.data(), content.size());
        if (written < 0 && errno != EINTR) throwErrno();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must precede the rename. Otherwise a power cut could leave the new name on a file whose
    // content never reached the disk.
    if (::fsync(file.fd()) != 0) throwErrno();
}

/// Makes a rename last. Not every file system can, and the content is safe either way, so failure is ignored.
void syncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.fd());
}

/// The process id keeps two running copies of the game out of each other's half-written file.
fs::path temporaryFor(const fs::path& path, pid_t writer) {
    return path.string() + "." + std::to_string(writer) + ".tmp";
}

// Takes `day.sav.412.tmp` apart into the target `day.sav` and the writer 412.
bool isAbandonedTemporary(const fs::path& name, std::string_view extension) {
    const fs::path target = name.stem().stem();
    const std::string suffix = name.stem().extension();
    if (suffix.empty() || !target.string().ends_with(extension)) return false;

    const pid_t writer = Num::parseInt(suffix.substr(1));
    // Signal 0 sends nothing and only tests for the process. The id must be positive, as zero and
    // negative ids address process groups. ESRCH alone means gone: a refusal for lack of
    // permission means it still runs.
    return writer > 0 && name == temporaryFor(target, writer) && ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<std::string> read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;

    std::string content;
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = ::read(file.fd(), buffer, sizeof buffer);
        if (count == 0) return content;
        // An error halfway gives none rather than a truncated content.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(buffer, static_cast<std::size_t>(count));
    }
}

void replace(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = temporaryFor(path, ::getpid());
    try {
        fs::create_directories(folder);
        writeAndSync(temporary, content);
        fs::rename(temporary, path);
    } catch (const std::system_error& error) {
        ::unlink(temporary.c_str());
        throw Failure("Cannot write " + path.string() + ": " + error.code().message());
    }
    syncFolder(folder);
}

void removeAbandonedTemporaries(const fs::path& folder, std::string_view extension) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isAbandonedTemporary(entry->path().filename(), extension)) ::unlink(entry->path().c_str());
    }
}

bool isPlainName(std::string_view name) {
    // The explicit length keeps the zero character in the set, where a C string would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(kForbidden) == name.npos && name.find("..") == name.npos;
}

fs::path programDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace kestrova::files
