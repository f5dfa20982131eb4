/*
 * Stateless static forwards, so a call here and the same call on FileUtil are interchangeable and
 * both names can be mixed freely. Operations whose names begin with Safe report failure through
 * false or an empty optional, while the listing, folder-making and DeleteDirectory calls let
 * file-system exceptions reach the caller.
 */
#pragma once
// src/core/FileHelper.h — the file-system subset of FileUtil, under the name some callers use.
// Every operation is FileUtil's own (FileUtil.h has the contracts).

#include "src/core/FileUtil.h"

namespace core {

class FileHelper {
public:
    static constexpr std::string_view AssetsFolderName = FileUtil::AssetsFolderName;

    static std::string GetFileExtension(std::string_view path) { return FileUtil::GetFileExtension(path); }
    static std::string FormatToEnginePath(std::string_view path) { return FileUtil::FormatToEnginePath(path); }
    static std::string FormatToSysFilePath(std::string_view path) { return FileUtil::FormatToSysFilePath(path); }
    // Empty when the path does not begin with the application's data folder, so test the result
    // before use.
    static std::optional<std::string> FullPathToAssetPath(std::string_view full_path) {
        return FileUtil::FullPathToAssetPath(full_path);
    }
    // Takes the path of a file and makes its parent folder. Given "a/b.txt" it makes "a", whereas
    // CheckDirAndCreateWhenNeeded would make a folder called "b.txt".
    static void CheckFileAndCreateDirWhenNeeded(std::string_view filePath) {
        FileUtil::CheckFileAndCreateDirWhenNeeded(filePath);
    }
    static void CheckDirAndCreateWhenNeeded(std::string_view folderPath) {
        FileUtil::CheckDirAndCreateWhenNeeded(folderPath);
    }
    // The pattern is compared with the bare file name, not with the path, so a separator in it
    // matches nothing.
    static std::vector<std::string> GetSpecifyFilesInFolder(std::string_view path, std::string_view pattern) {
        return FileUtil::GetSpecifyFilesInFolder(path, pattern);
    }
    // Extensions are compared in lower case with their dot, as in ".png"; a null list means no
    // filter, whatever exclude says.
    static std::vector<std::string> GetSpecifyFilesInFolder(std::string_view path,
                                                            const std::vector<std::string>* extensions,
                                                            bool exclude = false) {
        return FileUtil::GetSpecifyFilesInFolder(path, extensions, exclude);
    }
    static std::vector<std::string> GetAllFilesInFolder(std::string_view path) { return FileUtil::GetAllFilesInFolder(path); }
    static std::vector<std::string> GetAllDirsInFolder(std::string_view path) { return FileUtil::GetAllDirsInFolder(path); }
    // Throws when something cannot be removed; SafeDeleteDir does the same work but logs the
    // failure and returns false.
    static void DeleteDirectory(std::string_view dirPath) { FileUtil::DeleteDirectory(dirPath); }
    static bool SafeDeleteFile(std::string_view filePath) { return FileUtil::SafeDeleteFile(filePath); }
    static bool SafeDeleteDir(std::string_view folderPath) { return FileUtil::SafeDeleteDir(folderPath); }
    static bool SafeClearDir(std::string_view folderPath) { return FileUtil::SafeClearDir(folderPath); }
    static bool SafeWriteAllBytes(std::string_view outFile, std::span<const std::uint8_t> outBytes) {
        return FileUtil::SafeWriteAllBytes(outFile, outBytes);
    }
    static bool SafeWriteAllLines(std::string_view outFile, std::span<const std::string> outLines) {
        return FileUtil::SafeWriteAllLines(outFile, outLines);
    }
    static bool SafeWriteAllText(std::string_view outFile, std::string_view text) {
        return FileUtil::SafeWriteAllText(outFile, text);
    }
    // An empty file gives an engaged, empty vector; a missing or unreadable one gives no value.
    static std::optional<std::vector<std::uint8_t>> SafeReadAllBytes(std::string_view inFile) {
        return FileUtil::SafeReadAllBytes(inFile);
    }
    static std::optional<std::vector<std::string>> SafeReadAllLines(std::string_view inFile) {
        return FileUtil::SafeReadAllLines(inFile);
    }
    static std::optional<std::string> SafeReadAllText(std::string_view inFile) { return FileUtil::SafeReadAllText(inFile); }
    static bool SafeCopyFile(std::string_view fromFile, std::string_view toFile) {
        return FileUtil::SafeCopyFile(fromFile, toFile);
    }
    static bool SafeRenameFile(std::string_view sourceFileName, std::string_view destFileName) {
        return FileUtil::SafeRenameFile(sourceFileName, destFileName);
    }
};

}  // namespace core
