/*
 * Reads, writes, lists, moves and deletes files, and maps asset names to paths in the data
 * folders. The writers and the copy all end in ReplaceAtomically, so a target holds either its old
 * content or the whole new one. The Safe functions catch exceptions, log them and return false or
 * an empty optional, while plain ones such as LoadFile and SaveFile let them reach the caller.
 * Relative names are checked by ResolveUnder before they are joined to a data folder. The one
 * piece of shared state is the atomic counter behind temporary file names.
 */
#include "src/core/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/store/Paths.h"
#include "src/core/Strings.h"

namespace core {

namespace fs = std::filesystem;

namespace {

fs::path ToPath(std::string_view text) { return fs::path(std::string(text)); }

void LogError(std::string_view pattern, std::string_view a, std::string_view b) {
    engine::Log::Error(engine::Format(pattern, a, b));
}

// "Normal" attributes: the owner may read and write, as a freshly made file.
void ResetAttributes(const fs::path& path) {
    std::error_code ec;
    // Adding keeps the bits already set, so 0444 becomes 0644. A refusal is dropped in ec, and the
    // caller's own next step shows whether it mattered. The call follows links, so the deleting
    // functions skip it for a link, whose target would be changed instead.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

// Takes the code from errno as it stands at the call, which is why ReplaceWithCopy restores errno
// after closing its input.
[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// A single write may accept fewer bytes than asked. With 100 bytes of which 60 are taken, data
// moves on by 60 and the next round offers the remaining 40. A size of 0 writes nothing.
void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& what) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before any byte was taken, so the same range is offered again.
            if (errno == EINTR) continue;
            ThrowErrno(what);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Best effort: makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    // A target given as a bare name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already succeeded here, so a folder that cannot be opened is not treated as a
    // failed write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces `target` by what `produce` writes into a temporary file of the same folder: flushed to
// disk, then renamed over the target in one step. On any failure the temporary file is removed,
// the target is untouched and the failure is raised.
void ReplaceAtomically(const fs::path& target, const std::function<void(int fd, const std::string& what)>& produce) {
    // Together with the process id, this keeps two threads or two processes that write the same
    // target from sharing a temporary file.
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.parent_path();
    // In process 4321 the first replacement of "save.dat" uses "save.dat.4321.0" plus the suffix.
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    const fs::path temp = folder / (target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                    std::to_string(counter.fetch_add(1)) + std::string(str::kTempFileSuffix));
    const std::string what = temp.string();
    // O_EXCL makes the open fail if the name already exists instead of writing into that file. The
    // finished target gets this mode, less the umask, and not the mode of the file it replaces.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno(what);
    try {
        produce(fd, what);
        // Must come before the rename: otherwise a power loss could leave the target's name on
        // content that never reached the disk.
        if (::fsync(fd) != 0) ThrowErrno(what);
    } catch (...) {
        ::close(fd);
        // The non-throwing remove keeps a clean-up failure from replacing the exception being
        // passed on.
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
    // Stands outside the try because the handler there closes fd too, and a second close could hit
    // a descriptor another thread has just been given. A late write error can still surface here,
    // so the result counts.
    if (::close(fd) != 0) {
        std::error_code ec;
        fs::remove(temp, ec);
        ThrowErrno(what);
    }
    std::error_code ec;
    // An existing target is replaced. If the target is a link, the link itself gives way to the
    // new file and what it pointed to stays as it was.
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw fs::filesystem_error("rename", temp, target, ec);
    }
    SyncFolder(folder);
}

void ReplaceWithBytes(const fs::path& target, std::span<const std::uint8_t> bytes) {
    // Capturing by reference is fine because ReplaceAtomically runs the callback before it
    // returns.
    ReplaceAtomically(target, [&](int fd, const std::string& what) { WriteAll(fd, bytes.data(), bytes.size(), what); });
}

// Copies in pieces of 65536 bytes, so a large file is never held whole in memory: 150000 bytes go
// as 65536, 65536 and 18928, and a read of 0 then ends the loop. The source is opened inside the
// callback, so a failure to open or read it also drops the temporary file and leaves the target
// alone.
void ReplaceWithCopy(const fs::path& source, const fs::path& target) {
    ReplaceAtomically(target, [&](int fd, const std::string& what) {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) ThrowErrno(source.string());
        std::vector<std::uint8_t> buffer(1 << 16);
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                // close may overwrite errno, so the read's code is kept for the exception.
                const int saved = errno;
                ::close(in);
                errno = saved;
                ThrowErrno(source.string());
            }
            if (n == 0) break;
            // Caught just to close the input; ReplaceAtomically closes the output and removes the
            // temporary file.
            try {
                WriteAll(fd, buffer.data(), static_cast<std::size_t>(n), what);
            } catch (...) {
                ::close(in);
                throw;
            }
        }
        ::close(in);
    });
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream need not set errno when opening fails, and code 0 would read as success, so EIO
    // stands in.
    if (!in) throw std::system_error(errno ? errno : EIO, std::generic_category(), path.string());
    // The extra parentheses stop the line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), path.string());
    return bytes;
}

// Compares bytes and minds case, so '?' takes one byte of a multi-byte UTF-8 letter. For "*ab" and
// "aab": the star first takes nothing and 'a' matches, then 'b' fails against the second 'a'; the
// star is widened to one character, and "ab" matches the rest.
bool MatchPattern(std::string_view pattern, std::string_view name) {
    // '*' any run (also empty), '?' one character; iterative with one back-track point.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the latest star and lets it match nothing at first. Earlier stars need no
            // second try, since the latest one can absorb whatever they might have taken.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // Mismatch after a star: let the star swallow one more character and match again from
            // just behind it.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what is left of the pattern must have been stars: "a*" matches "a",
    // but "a?" does not.
    return p == pattern.size();
}

// Every file (not following links to folders) under `root` whose name matches.
std::vector<std::string> ListFiles(const fs::path& root, std::string_view pattern) {
    std::vector<std::string> out;
    // Throws if root is missing or is not a folder; the callers here do not catch it.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // This test follows links, so a link to a folder is neither listed nor entered.
        if (entry.is_directory()) continue;
        if (MatchPattern(pattern, entry.path().filename().string())) out.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting gives callers the same order each time.
    std::sort(out.begin(), out.end());
    return out;
}

// Collects all names before removing anything, because changing a folder while iterating over it
// makes it unspecified which entries are still seen. A failure throws and stops the work, leaving
// what has not yet been removed.
void DeleteTree(const fs::path& dir) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Looks at the entry itself and not through a link, so a link to a folder lands in files
        // and is unlinked instead of being emptied.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) {
            folders.push_back(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        // A link is removed as it stands; its target, inside the tree or not, is left alone.
        if (!fs::is_symlink(fs::symlink_status(file))) ResetAttributes(file);
        fs::remove(file);
    }
    for (const auto& folder : folders) DeleteTree(folder);
    fs::remove(dir);
}

// Turns the empty string by which GetWritablePath refuses a relative name into an empty optional.
// An absolute path passes through unchanged.
std::optional<std::string> PersistentPath(std::string_view filePath, bool isAbsolutePath) {
    if (isAbsolutePath) return std::string(filePath);
    std::string joined = FileUtil::GetWritablePath(filePath);
    if (joined.empty()) return std::nullopt;
    return joined;
}

// An empty asset path means the bundle folder itself, while an empty result means the name was
// refused by ResolveUnder, which has already logged why.
std::string BundlePath(const fs::path& root, std::string_view assetPath) {
    const std::string base = (root / std::string(str::kBundleFolder)).string();
    if (assetPath.empty()) return base;
    return FileUtil::ResolveUnder(base, assetPath).value_or(std::string());
}

}  // namespace

// ---- [Paths] --------------------------------------------------------------------------------

std::string FileUtil::GetFileExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    // The dot must lie in the last path part and have text after it: "a/B.PNG" gives ".png" and
    // "x.tar.gz" gives ".gz", but "v1.2/readme" and "name." give an empty string.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot + 1 == path.size()) {
        return {};
    }
    return engine::ToLowerAscii(path.substr(dot));
}

std::string FileUtil::FormatToEnginePath(std::string_view path) {
    return engine::Replace(path, str::kSystemSeparator, str::kEngineSeparator);
}

std::string FileUtil::FormatToSysFilePath(std::string_view path) {
    return engine::Replace(path, str::kEngineSeparator, str::kSystemSeparator);
}

std::optional<std::string> FileUtil::FullPathToAssetPath(std::string_view full_path) {
    // Both sides are brought to the same separator first, or the prefix test would fail on paths
    // that differ only in that.
    const std::string path = FormatToEnginePath(full_path);
    const std::string dataFolder = FormatToEnginePath(engine::Paths::ApplicationDataPath().string());
    if (!engine::StartsWith(path, dataFolder)) return std::nullopt;
    return std::string(str::kAssetRootName) + path.substr(dataFolder.size());
}

// Joins relative to base, or logs the reason and returns nothing if the name is absolute, contains
// ".." or would land outside base. It works on the text alone, so neither path has to exist. Even
// "a/../b" is refused, though it would stay inside.
std::optional<std::string> FileUtil::ResolveUnder(std::string_view base, std::string_view relative) {
    const fs::path rel = ToPath(FormatToEnginePath(relative));
    std::string_view reason;
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        reason = str::kUnsafeAbsolute;
    } else if (std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; })) {
        reason = str::kUnsafeParent;
    }
    const fs::path root = ToPath(base).lexically_normal();
    const fs::path joined = (root / rel).lexically_normal();
    if (reason.empty()) {
        // With root "/data", "/data/x" gives "x" and passes, while "/other" gives "../other" and
        // is refused for its first part.
        const fs::path inside = joined.lexically_relative(root);
        if (inside.empty() || *inside.begin() == "..") reason = str::kUnsafeOutside;
    }
    if (!reason.empty()) {
        engine::Log::Error(engine::Format(str::kErrUnsafePath, relative, base, reason));
        return std::nullopt;
    }
    return joined.string();
}

// ---- [Folders] ------------------------------------------------------------------------------

void FileUtil::CheckFileAndCreateDirWhenNeeded(std::string_view filePath) {
    if (filePath.empty()) return;
    const fs::path folder = ToPath(filePath).parent_path();
    // A bare file name has no parent, so there is nothing to make. Otherwise all missing levels
    // are created, and a failure throws.
    if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
}

void FileUtil::CheckDirAndCreateWhenNeeded(std::string_view folderPath) {
    if (folderPath.empty()) return;
    const fs::path folder = ToPath(folderPath);
    if (!fs::exists(folder)) fs::create_directories(folder);
}

std::vector<std::string> FileUtil::GetSpecifyFilesInFolder(std::string_view path, std::string_view pattern) {
    // An empty path gives an empty list, but a non-empty path to a missing folder throws.
    if (path.empty()) return {};
    return ListFiles(ToPath(path), pattern);
}

std::vector<std::string> FileUtil::GetSpecifyFilesInFolder(std::string_view path,
                                                           const std::vector<std::string>* extensions, bool exclude) {
    if (path.empty()) return {};
    std::vector<std::string> files = ListFiles(ToPath(path), str::kAllFilesPattern);
    if (extensions == nullptr) return files;
    std::erase_if(files, [&](const std::string& file) {
        const std::string ext = GetFileExtension(file);
        // GetFileExtension returns lower case with the dot, so an entry such as "PNG" or "png"
        // never matches.
        const bool listed = std::find(extensions->begin(), extensions->end(), ext) != extensions->end();
        // True removes the file. With ".png" listed and exclude false, "a.png" compares true with
        // false and stays, while "a.txt" compares false with false and goes; exclude true turns
        // both round.
        return listed == exclude;
    });
    return files;
}

std::vector<std::string> FileUtil::GetAllFilesInFolder(std::string_view path) {
    return GetSpecifyFilesInFolder(path, nullptr, false);
}

std::vector<std::string> FileUtil::GetAllDirsInFolder(std::string_view path) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(ToPath(path))) {
        if (!entry.is_directory()) continue;
        // A folder whose own name does not match is left out, yet the walk still goes into it and
        // may list its subfolders.
        if (MatchPattern(str::kFolderPattern, entry.path().filename().string())) out.push_back(entry.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void FileUtil::DeleteDirectory(std::string_view dirPath) {
    const fs::path dir = ToPath(dirPath);
    // A link given as the folder goes itself; the folder it points to is not ours to empty.
    if (fs::is_symlink(fs::symlink_status(dir))) {
        fs::remove(dir);
        return;
    }
    DeleteTree(dir);
}

// ---- [Safe] ---------------------------------------------------------------------------------

bool FileUtil::SafeDeleteFile(std::string_view filePath) {
    try {
        if (filePath.empty()) return true;
        const fs::path path = ToPath(filePath);
        // Judges the entry itself, so a link whose target is gone still counts as existing and
        // gets removed.
        const fs::file_status status = fs::symlink_status(path);
        // Nothing to delete counts as success; a folder also returns true and is left in place.
        if (!fs::exists(status) || fs::is_directory(status)) return true;
        if (!fs::is_symlink(status)) ResetAttributes(path);
        fs::remove(path);
        return true;
    } catch (const std::exception& e) {
        LogError(str::kErrDeleteFile, filePath, e.what());
        return false;
    }
}

bool FileUtil::SafeDeleteDir(std::string_view folderPath) {
    try {
        if (folderPath.empty()) return true;
        const fs::path path = ToPath(folderPath);
        // A missing path or a plain file returns true and is left untouched.
        if (!fs::is_directory(path)) return true;
        // On a throw part of the tree may already be gone, so false does not mean the folder is
        // unchanged.
        DeleteDirectory(folderPath);
        return true;
    } catch (const std::exception& e) {
        LogError(str::kErrDeleteDir, folderPath, e.what());
        return false;
    }
}

bool FileUtil::SafeClearDir(std::string_view folderPath) {
    try {
        if (folderPath.empty()) return true;
        const fs::path path = ToPath(folderPath);
        if (fs::is_directory(path)) DeleteDirectory(folderPath);
        // The folder was removed with its contents, so it is made anew here with default
        // permissions. A link to a folder is thus replaced by a real, empty folder.
        fs::create_directories(path);
        return true;
    } catch (const std::exception& e) {
        LogError(str::kErrClearDir, folderPath, e.what());
        return false;
    }
}

namespace {
bool SafeWrite(std::string_view outFile, std::string_view errorPattern, std::span<const std::uint8_t> bytes) {
    if (outFile.empty()) return false;
    try {
        // Must come first, because the temporary file is opened in the target's own folder.
        FileUtil::CheckFileAndCreateDirWhenNeeded(outFile);
        ReplaceWithBytes(ToPath(outFile), bytes);
        return true;
    } catch (const std::exception& e) {
        LogError(errorPattern, outFile, e.what());
        return false;
    }
}

// A view without a copy: the text must outlive the write, which holds for both callers since they
// write before returning.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

bool FileUtil::SafeWriteAllBytes(std::string_view outFile, std::span<const std::uint8_t> outBytes) {
    return SafeWrite(outFile, str::kErrWriteBytes, outBytes);
}

bool FileUtil::SafeWriteAllLines(std::string_view outFile, std::span<const std::string> outLines) {
    std::string text;
    // The last line is ended too, so {"a", "b"} becomes "a\nb\n" and SafeReadAllLines gives the
    // same two lines back. A line that itself contains a line end comes back split.
    for (const std::string& line : outLines) text.append(line).push_back('\n');
    return SafeWrite(outFile, str::kErrWriteLines, AsBytes(text));
}

bool FileUtil::SafeWriteAllText(std::string_view outFile, std::string_view text) {
    return SafeWrite(outFile, str::kErrWriteText, AsBytes(text));
}

namespace {
std::optional<std::vector<std::uint8_t>> SafeRead(std::string_view inFile, std::string_view errorPattern) {
    if (inFile.empty()) return std::nullopt;
    try {
        const fs::path path = ToPath(inFile);
        // A missing file or a folder gives no value and no log entry; errors that throw are logged
        // below.
        if (!fs::is_regular_file(path)) return std::nullopt;
        // Lets the owner open a file whose read bit was cleared. The changed mode stays on disk
        // after the read.
        ResetAttributes(path);
        return ReadBytes(path);
    } catch (const std::exception& e) {
        LogError(errorPattern, inFile, e.what());
        return std::nullopt;
    }
}
}  // namespace

std::optional<std::vector<std::uint8_t>> FileUtil::SafeReadAllBytes(std::string_view inFile) {
    return SafeRead(inFile, str::kErrReadBytes);
}

std::optional<std::vector<std::string>> FileUtil::SafeReadAllLines(std::string_view inFile) {
    auto bytes = SafeRead(inFile, str::kErrReadLines);
    if (!bytes) return std::nullopt;
    // Lines end at LF, CR LF or CR; a final line end adds no empty line.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const char c = static_cast<char>((*bytes)[i]);
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(line));
            // A moved-from string has unspecified content, so it is emptied before the next line
            // is collected.
            line.clear();
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line: "a\r\nb"
            // gives "a" and "b".
            if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // Keeps a last line without a line end. An empty file reaches this with nothing collected and
    // returns an empty list, not a missing value.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<std::string> FileUtil::SafeReadAllText(std::string_view inFile) {
    auto bytes = SafeRead(inFile, str::kErrReadText);
    if (!bytes) return std::nullopt;
    // Bytes are taken over as they are, with no conversion of line ends or encoding.
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtil::SafeCopyFile(std::string_view fromFile, std::string_view toFile) {
    try {
        // A missing source returns false without a log entry, unlike in SafeRenameFile.
        if (fromFile.empty() || !fs::is_regular_file(ToPath(fromFile))) return false;
        CheckFileAndCreateDirWhenNeeded(toFile);
        ReplaceWithCopy(ToPath(fromFile), ToPath(toFile));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format(str::kErrCopy, fromFile, toFile, e.what()));
        return false;
    }
}

bool FileUtil::SafeRenameFile(std::string_view sourceFileName, std::string_view destFileName) {
    try {
        if (sourceFileName.empty()) return false;
        const fs::path source = ToPath(sourceFileName);
        const fs::path dest = ToPath(destFileName);
        if (!fs::exists(fs::symlink_status(source))) {
            // Reported: a caller that moves a finished download into place must learn it is gone.
            engine::Log::Error(engine::Format(str::kErrRename, sourceFileName, destFileName, str::kMissingSource));
            return false;
        }
        ResetAttributes(source);
        std::error_code ec;
        // The error is taken as a code so that a move between file systems can be told apart from
        // a real failure. An existing dest is replaced, but a missing parent folder is not
        // created, as SafeCopyFile would do.
        fs::rename(source, dest, ec);
        if (ec == std::errc::cross_device_link) {
            // Another file system: copy into place atomically, then let the source go.
            ReplaceWithCopy(source, dest);
            // If this throws, the caller gets false although dest is already complete and the
            // source still exists.
            fs::remove(source);
        } else if (ec) {
            throw fs::filesystem_error("rename", source, dest, ec);
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format(str::kErrRename, sourceFileName, destFileName, e.what()));
        return false;
    }
}

// ---- [Data folders] -------------------------------------------------------------------------

std::string FileUtil::GetPersistentDataPath(std::string_view assetPath) {
    return BundlePath(engine::Paths::PersistentDataPath(), assetPath);
}

bool FileUtil::CheckPersistentFileExsits(std::string_view filePath) {
    const std::string path = GetPersistentDataPath(filePath);
    std::error_code ec;
    // A refused name has an empty path and counts as absent; file-system errors also give false
    // instead of throwing.
    return !path.empty() && fs::is_regular_file(ToPath(path), ec);
}

std::string FileUtil::GetPersistentFilePath(std::string_view assetPath) {
    return std::string(str::kLocalFileUrlPrefix) + GetPersistentDataPath(assetPath);
}

std::string FileUtil::GetStreamingAssetsFilePath(std::string_view assetPath) {
    return BundlePath(engine::Paths::StreamingAssetsPath(), assetPath);
}

std::string FileUtil::GetStreamingAssetsDataPath(std::string_view assetPath) {
    return GetStreamingAssetsFilePath(assetPath);
}

std::string FileUtil::GetAssetBundleFileUrl(std::string_view filePath) {
    // A file in the persistent folder takes precedence over the streaming one of the same name.
    if (CheckPersistentFileExsits(filePath)) return GetPersistentFilePath(filePath);
    return GetStreamingAssetsFilePath(filePath);
}

std::string FileUtil::GetWritablePath(std::string_view relativeFilePath) {
    const std::string root = engine::Paths::PersistentDataPath().string();
    // Used purely as a check: the result keeps the name as given instead of the normalized path.
    // An empty string means the name was refused.
    if (!ResolveUnder(root, relativeFilePath)) return {};
    return root + std::string(str::kEngineSeparator) + std::string(relativeFilePath);
}

bool FileUtil::IsFileExist(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return false;
    const auto path = PersistentPath(filePath, isAbsolutePath);
    std::error_code ec;
    return path && fs::is_regular_file(ToPath(*path), ec);
}

std::optional<std::vector<std::uint8_t>> FileUtil::LoadFile(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return std::nullopt;
    const auto path = PersistentPath(filePath, isAbsolutePath);
    // A refused name or a missing file gives no value, but a failure while reading throws, unlike
    // in SafeReadAllBytes.
    if (!path || !fs::is_regular_file(ToPath(*path))) return std::nullopt;
    return ReadBytes(ToPath(*path));
}

void FileUtil::DeleteFile(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return;
    const auto path = PersistentPath(filePath, isAbsolutePath);
    if (!path) return;
    const fs::path target = ToPath(*path);
    // A missing file or a folder is passed over silently, while a removal that fails throws.
    if (fs::is_regular_file(target)) fs::remove(target);
}

std::optional<std::string> FileUtil::SaveFile(std::span<const std::uint8_t> bytes, std::string_view filePath,
                                              bool isAbsolutePath, bool /*isSaveResource*/) {
    if (filePath.empty()) return std::nullopt;
    const auto path = PersistentPath(filePath, isAbsolutePath);
    // No value means an empty or refused name; disk failures throw from the steps below. On
    // success the full path written is returned.
    if (!path) return std::nullopt;
    CheckFileAndCreateDirWhenNeeded(*path);
    ReplaceWithBytes(ToPath(*path), bytes);
    return path;
}

// Runs wholly in the calling thread and takes the path as given, without joining it to the data
// folder. Disk failures throw, so the thread that calls it has to catch them.
std::optional<std::string> FileUtil::SaveFileOtherThread(std::span<const std::uint8_t> bytes, std::string_view filePath) {
    if (filePath.empty()) return std::nullopt;
    CheckFileAndCreateDirWhenNeeded(filePath);
    ReplaceWithBytes(ToPath(filePath), bytes);
    return std::string(filePath);
}

// ---- [Packages] -----------------------------------------------------------------------------

bool FileUtil::IsPackagePath(std::string_view assetPath) { return engine::StartsWith(assetPath, str::kPackageRoot); }

std::string FileUtil::PackagePathToAssetsPath(std::string_view assetPath) {
    // Expects a path without the root, as the root is added without a check.
    return std::string(str::kPackageRoot) + std::string(assetPath);
}

std::string FileUtil::AssetsPathToPackagePath(std::string_view assetPath) {
    if (IsPackagePath(assetPath)) return std::string(assetPath.substr(str::kPackageRoot.size()));
    // A path outside the package root is reported but returned unchanged, so the caller still gets
    // a usable string.
    engine::Log::Error(std::string(str::kErrNoPackageRoot) + std::string(assetPath));
    return std::string(assetPath);
}

std::optional<std::string> FileUtil::AssetBundlePathToAssetBundleName(std::string_view assetPath) {
    if (assetPath.empty()) return std::nullopt;
    std::string name(assetPath);
    // Only names with the assets prefix lose the package root; others go on as they are, without
    // the error that AssetsPathToPackagePath would log.
    if (engine::StartsWith(name, str::kAssetsPrefix)) name = AssetsPathToPackagePath(name);
    name = engine::Replace(name, str::kBundleCleanup, str::kBundleCleanupReplacement);
    const std::size_t last = name.rfind(str::kBundleNameSeparator);
    // Cuts the name at its last separator. A separator at position 0 is left alone, since cutting
    // there would leave nothing.
    if (last != std::string::npos && last > 0) name.resize(last);
    // Has to follow the cut, which looks for the separators replaced here.
    name = engine::Replace(name, str::kBundleNameSeparator, str::kBundleNameSeparatorReplacement);
    return engine::ToLowerAscii(name);
}

}  // namespace core
