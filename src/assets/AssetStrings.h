/*
 * Defines the names, separators and message texts of the assets layer as compile-time views of
 * string literals, which live as long as the program, so a view can be passed around freely. The
 * texts come in three forms: whole values, patterns whose numbered slots are filled from the
 * caller's arguments in order, and fragments ending in a space or separator that callers join with
 * +. Renumbering a slot therefore changes what every caller prints, without a compile error.
 * Callers wrap a view in std::string before joining, as AssetCatalog and AssetDependencyMap do.
 */
#pragma once
// src/assets/AssetStrings.h — the assets section of the game's string table.
//
// Folder and file names, file-format marks, header names, object names and log texts of the
// assets layer live here and nowhere else (src/core/Strings.h holds the foundation's). The
// format marks (header marker, separators, extensions, saved file names) are read back from
// files that players already have: once shipped, they never change.
//
// Sections:
//   [Server]        the resource server's address and the request headers
//   [Formats]       version lists, group files, cache names
//   [Paths]         resource paths and built-in folders of the loaders
//   [Bundles]       asset bundles and the remote catalogue
//   [Log]           log texts, by the class that writes them

#include <string_view>

namespace assets::str {

using namespace std::string_view_literals;

// ---- [Server] -------------------------------------------------------------------------------

// The start-up component's RemoteUrl setting: saved under this key, by default the resource
// server that scripts/serve-resources runs (on this port).
inline constexpr std::string_view kKeyRemoteUrl = "assets.remoteUrl";
// A loopback address, so by default only a server on the same machine is reached; on a phone that
// means the phone itself.
inline constexpr std::string_view kDefaultRemoteUrl = "http://127.0.0.1:8765/{0}";
// Repeats the port written inside kDefaultRemoteUrl. Nothing ties the two together, so change
// both.
inline constexpr int kDefaultServerPort = 8765;
inline constexpr std::string_view kRangeHeader = "Range";
// Leaving the end open asks for everything from a byte on. Offsets count from 0, so with 500 bytes
// already stored, bytes=500- asks for the first one still needed.
inline constexpr std::string_view kRangeValue = "bytes={0}-";
// In the answer to a range request this counts only the part sent: a file of 1000 bytes resumed at
// 500 answers with 500.
inline constexpr std::string_view kLengthHeader = "Content-Length";
inline constexpr std::string_view kContentRangeHeader = "Content-Range";
// The answer's form differs from the request's: a space follows the unit instead of an equals
// sign, as in bytes 500-999/1000, where 500 is the first byte sent and 1000 the whole length.
inline constexpr std::string_view kContentRangeUnit = "bytes ";
// An absolute Unix path brings its own leading slash, so the full address has three in a row.
inline constexpr std::string_view kFileUrlPrefix = "file://";
// A failed download whose error holds this (a 4xx answer) loses its temporary file: the server
// will not serve the rest of it.
inline constexpr std::string_view kErrorFragment = "HTTP 4";

// ---- [Formats] ------------------------------------------------------------------------------

// Writers end every line with this; readers split at it and at "\r\n" alike.
inline constexpr std::string_view kLineBreak = "\n";
// UTF-8's three-byte encoding of U+FEFF, which some editors put at the start of a file. While it
// is there, the first line does not start with kHeaderMarker.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Four characters at the start of a header line.
inline constexpr std::string_view kHeaderMarker = "#VER";
inline constexpr std::string_view kHeaderSeparator = ":";
// Also one of the characters in kShippedFieldSeparators, so a reader that splits at those accepts
// lines written with this one. A value that holds it would be split in two.
inline constexpr std::string_view kFieldSeparator = "|";
// Shipped and server group files separate their fields by either.
inline constexpr std::string_view kShippedFieldSeparators = "|@";
inline constexpr std::string_view kGroupFileExtension = ".txt";
inline constexpr std::string_view kSavedListFileName = "versions_saved.txt";
inline constexpr std::string_view kCacheFolderName = "ResCache";
// Keeps a partly received file apart from a finished one: fx.bundle would wait as
// fx.bundle.download.
inline constexpr std::string_view kTempSuffix = ".download";
// "No text": the default tag, a new record's hash, and what a missing file answers with.
inline constexpr std::string_view kPlaceholder = "";
// Files never listed for download.
inline constexpr std::string_view kNeverDownloadA = ".DS_Store";
// The thumbnail cache Windows Explorer leaves in folders, as .DS_Store is the macOS Finder's
// folder record; neither is game content.
inline constexpr std::string_view kNeverDownloadB = "Thumbs.db";
inline constexpr std::string_view kPendingDownloadKey = "D:";
// Differs from kPendingDownloadKey in its first character, so keys starting with one can never
// equal keys starting with the other, even for the same file.
inline constexpr std::string_view kPendingReadKey = "R:";

// Reasons a name may not be joined under a folder.
inline constexpr std::string_view kUnsafeEmpty = "empty";
// A std::string can hold a NUL, but C file functions stop at it, so the name checked and the file
// opened would differ.
inline constexpr std::string_view kUnsafeNul = "holds NUL";
// Joining an absolute path with std::filesystem's / operator discards the folder on the left, so
// the result would lie outside it.
inline constexpr std::string_view kUnsafeAbsolute = "absolute";
// On Windows a name such as C:x refers to a drive's own current folder, not to the folder it is
// joined to.
inline constexpr std::string_view kUnsafeDrive = "drive prefix";
// Each .. steps one folder up, so a/../../b ends beside the folder rather than in it.
inline constexpr std::string_view kUnsafeParent = "holds ..";

// ---- [Paths] --------------------------------------------------------------------------------

inline constexpr std::string_view kPathSeparator = "/";
// The same character as kPathSeparator under its own name: addresses use it on every platform,
// whatever local paths do.
inline constexpr std::string_view kRemoteSeparator = "/";
inline constexpr std::string_view kDataFileExtension = ".txt";
// Put in place of the extension for a built-in path (the built-in store has none): the
// placeholder text.
inline constexpr std::string_view kExtensionReplacement = kPlaceholder;
// Ends in a slash, like the other base paths and prefixes here, so a name is appended as it is.
inline constexpr std::string_view kDataFolderPath = "data/";
inline constexpr std::string_view kBuiltinDataFolder = "Tables/";
inline constexpr std::string_view kCharacterBasePath = "characters/";
inline constexpr std::string_view kCharacterPrefix = "Prefabs/Characters/";
// AssetDependencyMap puts this before effect names, turning spark into effects/spark.
inline constexpr std::string_view kEffectBasePath = "effects/";
inline constexpr std::string_view kEffectPrefix = "Prefabs/Effects/";
inline constexpr std::string_view kUnitIdPrefix = "unit_";
inline constexpr std::string_view kNoteBasePath = "notes/";
inline constexpr std::string_view kNotePrefix = "Notes/";
// Has no slash at its end, unlike kNotePrefix, so joining a name to it needs a separator.
inline constexpr std::string_view kDIYNoteFolder = "DIYNotes";
// AssetDependencyMap puts this before sound names, for units and the common list alike.
inline constexpr std::string_view kAudioBasePath = "audio/";
inline constexpr std::string_view kAudioPrefixA1 = "Audio/Music/";
inline constexpr std::string_view kAudioPrefixA2 = "Audio/Sounds/";
inline constexpr std::string_view kAudioPrefixA3 = "Audio/Voices/";
inline constexpr std::string_view kAudioPrefixA4 = "Audio/Extra/";
// Clips whose names start with this survive AudioAssetLoader::UnloadAll.
inline constexpr std::string_view kProtectedClipPrefix = "ui_";
// Put before the module names of a window, so a module Shop comes back as ui/Shop, its spelling
// unchanged.
inline constexpr std::string_view kModulePrefix = "ui/";
// The slash at the end is needed: ReadTable joins folder and table name with nothing between them.
inline constexpr std::string_view kDependencyMapFolder = "Config/AssetMap/";
// An object keyed by unit id; a file holding any other JSON type leaves the map empty. The three
// common tables below are plain arrays instead.
inline constexpr std::string_view kDependencyMapFile = "dependencyMap";
inline constexpr std::string_view kGuiModuleMapFile = "guiModuleMap";
inline constexpr std::string_view kCommonEffectsFile = "commonEffects";
inline constexpr std::string_view kCommonSoundsFile = "commonSounds";
inline constexpr std::string_view kCommonGUIsFile = "commonGUIs";
inline constexpr std::string_view kAssetUtilityObject = "AssetUtility";
// The toast window's template (src/ui/ToastWnd.h, a service this layer calls).
inline constexpr std::string_view kPrefabToastWnd = "Prefabs/UI/ToastWnd";
// The localisation key of the toast shown when an own song's audio cannot be read.
inline constexpr std::string_view kKeyDIYAudioFailed = "diy_audio_load_failed";

// ---- [Bundles] ------------------------------------------------------------------------------

inline constexpr std::string_view kBundleManifest = "manifest.json";
inline constexpr std::string_view kBundleKeySeparator = ":";
// The name of a mounted bundle's file source, before the bundle's place.
inline constexpr std::string_view kBundleMountPrefix = "bundle:";
inline constexpr std::string_view kBundleSystemName = "assetbundles";
// Serves twice: as the name requested from the server and as the name of the saved copy in the
// cache folder. Renaming it means copies already saved are no longer read.
inline constexpr std::string_view kCatalogFileName = "catalog.json";
// The folder of the bundle files, not of the catalogue itself, which is requested without a
// folder. It is part of every bundle's cache path, so another value makes downloaded bundles count
// as missing.
inline constexpr std::string_view kCatalogFolder = "catalog";
// Equal to kCatalogFolder by value but with another role: CheckForCatalogUpdates returns it as the
// name of a changed catalogue, and UpdateCatalogs acts only when it finds it among the names.
inline constexpr std::string_view kCatalogId = "catalog";
// What the catalogue prefetcher asks about and fetches.
inline constexpr std::string_view kPrefetchSizeKey = "preload";
// Must name the same key as kPrefetchSizeKey for the logged size to describe what is then
// downloaded.
inline constexpr std::string_view kPrefetchDownloadKey = "preload";
inline constexpr std::string_view kPrefetchLabel = "[catalog prefetch]";
// Slot {0} is the label and {1} the byte count: [catalog prefetch] bytes to download: 2048.
inline constexpr std::string_view kPrefetchSizePattern = "{0} bytes to download: {1}";
// Follows the label directly, so the space in front separates the two and the one at the end
// precedes the fraction.
inline constexpr std::string_view kPrefetchProgress = " downloading: ";
// The child panel that SetCanvasBounds stretches.
inline constexpr std::string_view kCanvasPanelName = "Panel";
inline constexpr std::string_view kErrNoCanvasPanel = "[assets] SetCanvasBounds without its panel: {0}";

// ---- [Log] ----------------------------------------------------------------------------------

// Downloads (DownloadTask, WebDownloader, FileDownloadHandler).
inline constexpr std::string_view kLogTaskMade = "[assets] request made: {0} -> {1} (tag '{2}')";
// Has no slot, so a formatter would have nowhere to put an argument; text can only be appended
// after the space. kLogBytesLoad, kLogUpdateFile and kLogPreloaded have the same form.
inline constexpr std::string_view kLogDownloadStart = "[assets] download: ";
inline constexpr std::string_view kLogRequestSent = "[assets] sending {0}";
// The 5 s is plain text, not a slot, so it does not follow a change of the time limit.
inline constexpr std::string_view kLogStalled = "[assets] no new data for 5 s, aborted: {0} ({1} attempts left)";
inline constexpr std::string_view kLogRangeRestart = "[assets] range refused, starting again from byte 0: {0}";
// Three separate figures because a resumed answer's content length covers only the rest: length
// 1000, resuming at 500, content length 500.
inline constexpr std::string_view kLogLengthKnown = "[assets] length {0}, resuming at {1}, content length {2}";
inline constexpr std::string_view kLogTempMissing = "[assets] temporary file missing at completion: {0}";
inline constexpr std::string_view kErrNoRequest = "[assets] no request was made";
// {0} the file, {1} the deadline (s), {2} its listed size (bytes).
inline constexpr std::string_view kErrDownloadDeadline =
    "[assets] download too slow, given up until the next update: {0} (not done within {1:F0} s for {2} bytes)";
inline constexpr std::string_view kSettingDownloadFloorRate = "download_floor_rate";
// Spells out the name held in kSettingDownloadFloorRate, so renaming the setting means editing
// both.
inline constexpr std::string_view kLogBadFloorRate = "[assets] bad download_floor_rate ignored: {0}";
inline constexpr std::string_view kErrUnsafeDownload = "[assets] download refused: {0} (not a plain relative path)";
// A bundle request in DownloadDependenciesAsync brings both values itself, taken from the
// catalogue entry.
inline constexpr std::string_view kErrNoExpectation =
    "[assets] download refused: {0} (no size and SHA-1 from the server's group file to check it against)";
inline constexpr std::string_view kErrTempOpen = "[assets] cannot open temporary file: {0}";
inline constexpr std::string_view kErrTempWrite = "[assets] cannot write temporary file: {0}";
inline constexpr std::string_view kErrTempMissing = "[assets] temporary file missing: {0}";
// Appending bytes from another offset would corrupt the file. Asked from byte 500, an answer of
// bytes 0-999/1000 is such a case; the quotes make a missing header value visible.
inline constexpr std::string_view kErrRangeStart =
    "[assets] range answer does not start where asked: {0} (got '{1}', asked from byte {2})";
// Slots are matched by number, not by position: the status is argument 1 though it is printed
// first, and the file stays argument 0 as in the neighbouring texts.
inline constexpr std::string_view kErrUnexpectedStatus = "[assets] download answered with status {1}: {0}";
inline constexpr std::string_view kErrTooLong =
    "[assets] download longer than expected, stopped: {0} (expected {1} bytes, got {2})";
// Five arguments in a fixed order: file, expected size and hash, then received size and hash.
// Swapping the pairs would still compile and print a misleading line.
inline constexpr std::string_view kErrMismatch =
    "[assets] download rejected: {0} (expected {1} bytes, SHA-1 {2}; got {3} bytes, SHA-1 {4})";
inline constexpr std::string_view kErrRenameTemp = "[assets] cannot move download into place: {0} to {1} ({2})";

// ResourceFileInfo and LoadTask.
inline constexpr std::string_view kLogFileDownload = "[assets] downloading {0}";
inline constexpr std::string_view kErrDownloadFailed = "[assets] download failed: {0} ({1})";
inline constexpr std::string_view kErrNoCopy = "[assets] no usable copy to load: {0}";
inline constexpr std::string_view kLogLoadShipped = "[assets] loading shipped copy: {0}";
inline constexpr std::string_view kLogLoadCached = "[assets] loading downloaded copy: {0}";
inline constexpr std::string_view kErrBundleLoad = "[assets] no bundle made: {0}";
inline constexpr std::string_view kLogBundleLoaded = "[assets] bundle loaded: {0}";
inline constexpr std::string_view kLogBytesLoad = "[assets] reading cached file: ";

// ResourceVersionList and RemoteVersionList (engine log).
inline constexpr std::string_view kErrShortRecord = "record too short: '{0}'";
// Lacks the [assets] mark, as its two neighbours do: it reads as a detail for the brackets of a
// longer line. The quotes make an empty value or stray spaces visible.
inline constexpr std::string_view kErrBadNumber = "not a number: '{0}'";
inline constexpr std::string_view kErrUnreadable = "cannot read {0}";
inline constexpr std::string_view kErrGroupWrite = "[assets] cannot write group file of {0}: {1}";
inline constexpr std::string_view kWarnUnsafeRecord = "[assets] record skipped: {0} '{1}' ({2})";
inline constexpr std::string_view kLogGroupVersionMismatch = "[assets] group file version differs from the list: {0}";
inline constexpr std::string_view kLogGroupCountMismatch = "[assets] group file count differs from the list: {0}";
inline constexpr std::string_view kLogGroupHashMismatch = "[assets] shipped group file hash differs: {0}";
inline constexpr std::string_view kWarnShippedListUnreadable = "[assets] shipped version list unreadable: {0} ({1})";
inline constexpr std::string_view kErrShippedListFormat = "[assets] shipped version list malformed ({0})";
inline constexpr std::string_view kWarnShippedGroupUnreadable = "[assets] shipped group file unreadable: {0} ({1})";
inline constexpr std::string_view kErrGroupFormat = "[assets] group file malformed: {0} ({1})";
inline constexpr std::string_view kLogShippedDone = "[assets] shipped group files read";
inline constexpr std::string_view kLogSavedListExists = "[assets] saved version list {0} exists: {1}";
inline constexpr std::string_view kErrMergeFailed = "[assets] saved version list not merged ({0})";
inline constexpr std::string_view kLogSavedListWrite = "[assets] writing saved version list: {0} {1} ({2})";
inline constexpr std::string_view kLogSavedOlder = "[assets] saved version list {0} is older than the shipped {1}";
inline constexpr std::string_view kLogSavedNewer = "[assets] saved version list {0} is newer than the shipped {1}";
inline constexpr std::string_view kLogSkippedGroup = "[assets] saved group skipped: {0}";
inline constexpr std::string_view kLogMergedGroup = "[assets] saved group merged: {0} (saved {1}, shipped {2})";
inline constexpr std::string_view kWarnUnknownGroup = "[assets] unknown group not written: {0}";
inline constexpr std::string_view kLogListSaved = "[assets] version list saved: {0}";
inline constexpr std::string_view kLogUnknownPath = "[assets] no group for path: {0}";
inline constexpr std::string_view kLogRemoteLine = "[assets] remote list: {0}";
inline constexpr std::string_view kLogRemoteGroup = "[assets] remote group {0}: {1} files, hash {2}, list {3}";
inline constexpr std::string_view kLogRemoteResponse = "[assets] remote version list answered ({0})";
inline constexpr std::string_view kErrNoResponse = "[assets] no answer from the resource server";
inline constexpr std::string_view kLogRemoteText = "[assets] remote version list text: {0}";
inline constexpr std::string_view kErrRemoteListFormat = "[assets] remote version list malformed ({0})";
inline constexpr std::string_view kWarnMissingRemoteGroup = "[assets] the server lists no group {0}";
inline constexpr std::string_view kLogVersions = "[assets] group {0}: server {1}, local {2}";
inline constexpr std::string_view kLogUpToDate = "[assets] group up to date: {0}";
// The slots touch, so both parts read as one address: groups/ and data.txt print as
// groups/data.txt.
inline constexpr std::string_view kLogFetching = "[assets] fetching group file {0}{1}";
inline constexpr std::string_view kWarnRemoteGroupFailed = "[assets] remote group file failed: {0} ({1})";
inline constexpr std::string_view kWarnRemoteGroupHash =
    "[assets] remote group file does not match its list: {0} (expected {1}, got {2})";
inline constexpr std::string_view kLogRemoteGroupReceived = "[assets] remote group file received: {0}";
inline constexpr std::string_view kWarnRemoteGroupFormat = "[assets] remote group file malformed: {0} ({1})";
inline constexpr std::string_view kLogPending = "[assets] {0} group files pending after {1}";

// ResourceLoader.
inline constexpr std::string_view kErrNoAddress = "[assets] request refused: no address for '{0}'";
inline constexpr std::string_view kLogRequestJoined = "[assets] joined the pending request: {0} (tag '{1}')";
inline constexpr std::string_view kLogRequestQueued = "[assets] queued {0} ({1} waiting)";
inline constexpr std::string_view kLogRemoteRequest = "[assets] remote request: {0}";
inline constexpr std::string_view kLogBeginInit = "[assets] resource loader: server {0}, {1} requests at once, check {2}";
inline constexpr std::string_view kLogLocalListReady = "[assets] local version list read";
inline constexpr std::string_view kLogCheckRemote = "[assets] comparing with the resource server";
inline constexpr std::string_view kLogRemoteGroupState = "[assets] server group {0}: {1} files, hash {2}, list {3}";
// Has the same slots in the same order as kLogRemoteGroupState, so the two lines of a group can be
// compared field by field.
inline constexpr std::string_view kLogLocalGroupState = "[assets] local group {0}: {1} files, hash {2}, list {3}";
inline constexpr std::string_view kWarnGroupNowhere = "[assets] group known neither here nor on the server: {0}";
inline constexpr std::string_view kLogGroupNotMerged = "[assets] group not compared (its server file did not count): {0}";
inline constexpr std::string_view kLogMergeGroup = "[assets] comparing {0}: local {1}, server {2} ({3} files)";
inline constexpr std::string_view kLogLocalNewer = "[assets] local group newer than the server's, kept: {0}";
inline constexpr std::string_view kLogFileState = "[assets] {0}: state {1}";
inline constexpr std::string_view kLogFileAdded = "[assets] {0}: new on the server";
inline constexpr std::string_view kLogCompared = "[assets] compared: {0} added, {1} changed";
inline constexpr std::string_view kLogDownloadDone = "[assets] download finished: {0} (accepted {1})";
inline constexpr std::string_view kLogDownloadProgress = "[assets] download {0}: {1:F2}";
inline constexpr std::string_view kErrCleared = "[assets] request dropped: the loader's queue was cleared";
// A bare description without the [assets] mark, so it can stand inside another text.
inline constexpr std::string_view kLoaderToStringFormat = "{0} running, {1} in all";
inline constexpr std::string_view kLogDownloadResource = "[assets] download on demand: {0}/{1}";
inline constexpr std::string_view kErrNotListed = "[assets] download refused: {0}/{1} (not listed by the group)";
inline constexpr std::string_view kErrUnsafePath = "[assets] path refused: {0} (not a plain relative path)";
inline constexpr std::string_view kErrCachedRead = "[assets] cannot read cached file: {0}";
inline constexpr std::string_view kLogCatalogSize = "[assets] catalogue {0}: {1} bytes to download";
// The percent sign is plain text and F0 prints no decimals, so the value has to be on a scale of 0
// to 100: 42 reads as 42 %, while 0.42 would read as 0 %.
inline constexpr std::string_view kLogCatalogPercent = "[assets] catalogue {0}: {1:F0} % downloaded";
inline constexpr std::string_view kLogCatalogDownloaded = "[assets] catalogue {0}: downloaded";

// ResourceUpdater.
inline constexpr std::string_view kLogHandOver = "[assets] resource update hands over (still waiting {0}, {1:F2} s left)";
inline constexpr std::string_view kLogUpdateDone = "[assets] resource update: nothing left to download";

// Asset bundles and the catalogue.
inline constexpr std::string_view kErrBundleOpen = "[assets] not an asset bundle: {0} ({1})";
inline constexpr std::string_view kErrBundleManifest = "[assets] bad bundle manifest: {0} ({1})";
inline constexpr std::string_view kErrBundleMesh = "[assets] bad mesh in bundle: {0} ({1})";
inline constexpr std::string_view kErrBundleMember = "[assets] bad bundle member: {0} {1} ({2})";
inline constexpr std::string_view kErrBundleDecode = "[assets] cannot decode bundle asset: {0} {1} (as {2})";
inline constexpr std::string_view kErrNoEngine = "[assets] no engine to load the bundle across frames";
inline constexpr std::string_view kErrBundleNotCached = "[assets] bundle not loaded: {0}";
inline constexpr std::string_view kErrBundleAssetMissing = "[assets] no bundle for asset: {0} {1}";
inline constexpr std::string_view kLogBundlePassThrough = "[assets] bundle handed over uncached: {0}";
inline constexpr std::string_view kLogBundleUnloaded = "[assets] bundle unloaded: {0} (with its objects {1})";
// Used by InitializeAsync when the saved text does not parse; the loader then goes on with the
// catalogue it has. The slot takes the reason from Parse.
inline constexpr std::string_view kWarnCatalogSaved = "[assets] saved catalogue unreadable ({0})";
// The same reason goes to the log through this text and, without it, into the failed operation of
// CheckForCatalogUpdates.
inline constexpr std::string_view kWarnCatalogFormat = "[assets] remote catalogue malformed ({0})";
// Covers two cases: nothing has been fetched since the last update, or the names passed in do not
// include kCatalogId.
inline constexpr std::string_view kErrNoCatalogUpdate = "[assets] no fetched catalogue to take";
// The slot holds either the key that was asked for or, when a label lists an address the catalogue
// lacks, that address rather than the label.
inline constexpr std::string_view kErrCatalogKey = "[assets] unknown catalogue key: {0}";
// Reported after the downloads have succeeded, so the cause lies in opening the bundle or in
// finding the asset inside it.
inline constexpr std::string_view kErrCatalogAsset = "[assets] catalogue asset not loaded: {0}";
// Details of the lines above.
inline constexpr std::string_view kWhyUnreadable = "cannot read the file";
inline constexpr std::string_view kWhyNoBytes = "no bytes";
inline constexpr std::string_view kWhyMissing = "missing";
inline constexpr std::string_view kWhyNoAssetList = "no asset list";
inline constexpr std::string_view kWhyBadAssetEntry = "an asset needs a name, kind and file";
inline constexpr std::string_view kWhyDuplicateOrMissing = "duplicate or missing: ";
// Parse sets this before reading the text.
inline constexpr std::string_view kWhyNotJsonObject = "not a JSON object";
inline constexpr std::string_view kWhyCatalogShape = "bundles, addresses and labels must be objects";
// Followed by the bundle's name, not its file, and used for a refused path as well as for a size
// of 0 or less.
inline constexpr std::string_view kWhyBadBundleFile = "bad bundle file: ";
// The place in the file is appended, as in bundles.fx.size, or just version for the top-level
// number.
inline constexpr std::string_view kWhyBadNumber = "not a whole number in range: ";
// What follows is the address that refers to the bundle, not the name of the unknown bundle.
inline constexpr std::string_view kWhyUnknownBundle = "address in an unknown bundle: ";
// Slot {0} is the name that was not found and {1} the bundle that lists it: unknown dependency
// shared of fx.
inline constexpr std::string_view kWhyUnknownDependency = "unknown dependency {0} of {1}";

// The loaders.
inline constexpr std::string_view kWarnMissingDataFile = "[assets] data file missing: {0}";
inline constexpr std::string_view kErrPreloadFailed = "[assets] data file not loaded from the resource group: {0} ({1})";
inline constexpr std::string_view kLogUpdateFile = "[assets] fetching data file again: ";
inline constexpr std::string_view kWarnMissingAsset = "[assets] asset missing: {0}";
inline constexpr std::string_view kWarnPreloadMissing = "[assets] asset missing: {0} ({1})";
inline constexpr std::string_view kErrNotePreload = "[assets] note table not loaded: {0} ({1})";
inline constexpr std::string_view kErrDIYNoteMissing = "[assets] own song's note table missing: {0}";
inline constexpr std::string_view kWarnAudioBundle = "[assets] audio bundle not loaded: {0} ({1})";
inline constexpr std::string_view kWarnAudioInBundle = "[assets] audio bundle has no clip: {0} ({1})";
inline constexpr std::string_view kLogAudioFromBundle = "[assets] clip from bundle: {0}";
inline constexpr std::string_view kLogAudioAbsent = "[assets] audio not in any group: {0}";
inline constexpr std::string_view kLogAudioListed = "[assets] audio listed by the second group: {0}";
inline constexpr std::string_view kLogAudioPredown = "[assets] preloading audio: {0}";
// Used both when the text asset does not load and when its JSON does not parse; {1} tells them
// apart.
inline constexpr std::string_view kWarnDependencyTable = "[assets] dependency table unreadable: {0} ({1})";
// Slot {0} is the unit being merged and {1} its reflectId.
inline constexpr std::string_view kWarnUnknownReflect = "[assets] unit {0} reflects unknown unit {1}";
inline constexpr std::string_view kWarnNoModules = "[assets] no interface modules for window: {0}";
inline constexpr std::string_view kLogPreloaded = "[assets] preloaded ";
inline constexpr std::string_view kErrUnitId = "[assets] unit id is not a number: {0}";

}  // namespace assets::str
