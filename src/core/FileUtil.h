#pragma once
// src/core/FileUtil.h — the game's file and path operations.
//
// The Safe operations never fail outward: a failure is written to the engine's error log
// ("[file] ...: path (reason)") and the call returns false or nothing. Writes, copies and renames
// replace their destination atomically (the new content goes to a temporary file in the same
// folder, is flushed to disk and renamed over the destination), so a crash or a failure leaves
// either the old file or the new one, never a half-written one. The other operations let
// failures pass to the caller as exceptions (std::filesystem::filesystem_error or
// std::system_error).
//
// Folder deletes remove symbolic links themselves and never what they point to.
//
// Paths that come from outside (asset keys, group files, own-song names) are joined to a base
// folder only through ResolveUnder: an absolute path, one holding "..", or one that would leave
// the base is refused with a log line. Every operation below that joins a relative path to the
// persistent or shipped folder does so.
//
// No state. The data-folder operations ask the engine for its folders (main thread); the other
// operations, SaveFileOtherThread included, touch no engine service and any thread may call them.
//
// Sections:
//   [Paths]          extensions, separators, asset paths, joining under a folder
//   [Folders]        creating, listing, deleting
//   [Safe]           safe deletes, writes, reads, copy and rename
//   [Data folders]   persistent and shipped bundle paths, files under the persistent folder
//   [Packages]       asset paths, package paths and bundle names

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class FileUtil {
public:
    static constexpr std::string_view AssetsFolderName = "Assets";

    // ---- [Paths] ----------------------------------------------------------------------------

    // The extension with its dot, lower-cased (".png"); empty when there is none.
    static std::string GetFileExtension(std::string_view path);
    // System separators to engine separators.
    static std::string FormatToEnginePath(std::string_view path);
    // Engine separators to system separators.
    static std::string FormatToSysFilePath(std::string_view path);
    // The project-relative asset path of a path under the application's data folder; nothing for
    // any other path.
    static std::optional<std::string> FullPathToAssetPath(std::string_view full_path);
    // `relative` joined under `base`, normalised; nothing (logged) when `relative` is absolute,
    // holds "..", or would leave `base`. An empty `relative` gives `base`.
    static std::optional<std::string> ResolveUnder(std::string_view base, std::string_view relative);

    // ---- [Folders] --------------------------------------------------------------------------

    // Creates the missing folder that holds the file (with its parents); an empty path does nothing.
    static void CheckFileAndCreateDirWhenNeeded(std::string_view filePath);
    // Creates a missing folder (with its parents); an empty path does nothing.
    static void CheckDirAndCreateWhenNeeded(std::string_view folderPath);
    // Files of the whole tree whose names match a pattern of '*' and '?'; empty for an empty path.
    static std::vector<std::string> GetSpecifyFilesInFolder(std::string_view path, std::string_view pattern);
    // Files of the whole tree, kept by extension (lower case with the dot, as ".png"): those in
    // the list, or with `exclude` those not in it; every file when there is no list.
    static std::vector<std::string> GetSpecifyFilesInFolder(std::string_view path,
                                                            const std::vector<std::string>* extensions,
                                                            bool exclude = false);
    static std::vector<std::string> GetAllFilesInFolder(std::string_view path);
    // Every folder of the tree; raises when the path is not a readable folder.
    static std::vector<std::string> GetAllDirsInFolder(std::string_view path);
    // Deletes a folder tree, depth first; raises on failure.
    static void DeleteDirectory(std::string_view dirPath);

    // ---- [Safe] -----------------------------------------------------------------------------

    // True also when there was nothing to delete.
    static bool SafeDeleteFile(std::string_view filePath);
    static bool SafeDeleteDir(std::string_view folderPath);
    // Deletes the folder when it exists and makes it again, empty.
    static bool SafeClearDir(std::string_view folderPath);
    // Replace the whole file (its folder is made when missing); false for an empty path.
    static bool SafeWriteAllBytes(std::string_view outFile, std::span<const std::uint8_t> outBytes);
    static bool SafeWriteAllLines(std::string_view outFile, std::span<const std::string> outLines);
    static bool SafeWriteAllText(std::string_view outFile, std::string_view text);
    // The whole content; nothing for an empty path, a missing file or a failure.
    static std::optional<std::vector<std::uint8_t>> SafeReadAllBytes(std::string_view inFile);
    static std::optional<std::vector<std::string>> SafeReadAllLines(std::string_view inFile);
    static std::optional<std::string> SafeReadAllText(std::string_view inFile);
    // False for an empty or missing source; on failure the old destination stays.
    static bool SafeCopyFile(std::string_view fromFile, std::string_view toFile);
    // False for an empty or missing source (the destination is then left alone); on failure the
    // old destination stays.
    static bool SafeRenameFile(std::string_view sourceFileName, std::string_view destFileName);

    // ---- [Data folders] ---------------------------------------------------------------------

    // The bundle folder under the persistent data folder, joined with `assetPath` when given.
    static std::string GetPersistentDataPath(std::string_view assetPath);
    static bool CheckPersistentFileExsits(std::string_view filePath);
    // The local-file URL of GetPersistentDataPath(assetPath).
    static std::string GetPersistentFilePath(std::string_view assetPath);
    // The bundle folder under the shipped data folder, joined with `assetPath` when given.
    static std::string GetStreamingAssetsFilePath(std::string_view assetPath);
    static std::string GetStreamingAssetsDataPath(std::string_view assetPath);
    // The downloaded copy's URL when there is one, else the shipped path (no prefix).
    static std::string GetAssetBundleFileUrl(std::string_view filePath);
    // The persistent data folder, the engine separator and the relative path; empty (logged) when
    // the relative path is refused.
    static std::string GetWritablePath(std::string_view relativeFilePath);
    // Relative paths are taken under the persistent data folder.
    static bool IsFileExist(std::string_view filePath, bool isAbsolutePath = false);
    // All bytes; nothing for an empty path or a missing file; read failures raise.
    static std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view filePath, bool isAbsolutePath = false);
    static void DeleteFile(std::string_view filePath, bool isAbsolutePath = false);
    // Writes all bytes (making the folder) and returns the full path; nothing for an empty path;
    // failures raise. `isSaveResource` has no effect.
    static std::optional<std::string> SaveFile(std::span<const std::uint8_t> bytes, std::string_view filePath,
                                               bool isAbsolutePath = false, bool isSaveResource = false);
    // SaveFile for an absolute path, for worker threads.
    static std::optional<std::string> SaveFileOtherThread(std::span<const std::uint8_t> bytes,
                                                          std::string_view filePath);

    // ---- [Packages] -------------------------------------------------------------------------

    static bool IsPackagePath(std::string_view assetPath);
    static std::string PackagePathToAssetsPath(std::string_view assetPath);
    // The path without the package root prefix; unchanged (logged) when it has none.
    static std::string AssetsPathToPackagePath(std::string_view assetPath);
    // The bundle name of an asset path: cleaned, without its extension, lower-cased; nothing for
    // an empty path.
    static std::optional<std::string> AssetBundlePathToAssetBundleName(std::string_view assetPath);
};

}  // namespace core
