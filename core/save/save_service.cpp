/*
 * Saves the game to a file and loads it back, falling back on a backup and then on a new game.
 * `Save` builds the text in `_text`, a buffer kept between calls, before it replaces the file.
 * `Load` passes the main file and then the backup through `TryRead`, which parses, validates and
 * repairs, in that order. When neither can be used, `Quarantine` sets both aside under a stamped
 * name before a blank record is returned.
 */
#include "core/save/save_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "base/files.h"
#include "core/save/save_json.h"

namespace pelmora {

namespace {

/// Bytes, more than the save of a game well under way needs, so that the text seldom grows during play.
constexpr std::size_t TextRoom = 8 * 1024;

std::string QuarantineSuffix(UnixSeconds stamp) {
    return fmt::format(".illisible-{}", stamp);
}

// Gives each null optional an empty collection and leaves the others alone. The casts to void give
// both branches one type.
template <class... Collections>
void EmptyIfMissing(std::optional<Collections>&... collections) {
    ((collections ? void() : void(collections.emplace())), ...);
}

// Corrects what is not worth losing a save over. Optionals that are not listed, such as
// `SeenItems`, keep their null.
void Repair(SaveData& data) {
    data.Diamonds = std::max<std::int64_t>(data.Diamonds, 0);
    data.SeasonPoints = std::max(data.SeasonPoints, 0);
    EmptyIfMissing(data.OwnedSkins, data.ActiveBoosters, data.ClaimedFree, data.ClaimedPaid, data.Purchases,
                   data.SeasonMilestones);
}

}  // namespace

SaveService::SaveService(std::string path, Warn warn, FileSystem& files)
    : _file(std::move(path)), _warn(std::move(warn)), _files(files) {
    // Lets the other methods call `_warn` without testing it, even when the caller gave no
    // function.
    if (!_warn) _warn = [](const std::string&) {};
    _text.reserve(TextRoom);
}

const std::string& SaveService::BackupPath() const {
    return _file.backup;
}

const std::string& SaveService::TempPath() const {
    return _file.temporary;
}

void SaveService::Save(const SaveData& data) {
    // Overwrites the shared buffer, so two calls on one service must not overlap.
    SaveToJson(data, _text);
    ReplaceFile(_files, _file, _text, Backup::Keep);
}

SaveData SaveService::Load(UnixSeconds now) const {
    // With neither file there, this is a first launch: it starts blank, without a warning.
    if (!MayExist(_file.path) && !MayExist(BackupPath())) return {};
    if (auto data = TryRead(_file.path)) return std::move(*data);
    if (auto data = TryRead(BackupPath())) return std::move(*data);

    // Must happen before play resumes, since the next `Save` replaces the main file.
    Quarantine(_file.path, now);
    Quarantine(BackupPath(), now);
    _warn(fmt::format("Sauvegarde et secours illisibles : nouvelle partie (copies gardées en {}).",
                      QuarantineSuffix(now)));
    return {};
}

std::optional<SaveData> SaveService::TryRead(const std::string& path) const {
    const auto unreadable = [&](const std::exception& error) {
        _warn(fmt::format("Sauvegarde illisible ignorée : {} ({})", path, error.what()));
        return std::nullopt;
    };

    std::optional<SaveData> data;
    try {
        // An absent file gives nothing silently, so a missing main file leads on to the backup
        // without a warning.
        if (!_files.Exists(path)) return std::nullopt;
        data = SaveFromJson(ReadFile(_files, path));
    } catch (const FileError& error) {
        return unreadable(error);
    } catch (const JsonError& error) {
        return unreadable(error);
    }

    // `data` is empty when the text was just "null", so that is tested before it is dereferenced.
    if (!data || !IsValid(*data)) {
        _warn("Sauvegarde invalide ignorée : " + path);
        return std::nullopt;
    }
    // Comes after validation: negative diamonds are raised to 0, whereas a negative gain has
    // already had the save refused.
    Repair(*data);
    return data;
}

bool SaveService::IsValid(const SaveData& data) {
    // The version must be equal, so a higher one is refused like a lower one. The finite test also
    // rules out NaN and infinity.
    return data.Version == SaveData::CurrentVersion && data.Gains.size() == StatBlock::Count &&
           std::ranges::all_of(data.Gains, [](double gain) { return std::isfinite(gain) && gain >= 0; });
}

void SaveService::Quarantine(const std::string& path, UnixSeconds stamp) const {
    // A failure here only warns, so that `Load` can still return a new game.
    try {
        if (MayExist(path)) CopyOrMove(path, path + QuarantineSuffix(stamp));
    } catch (const FileError& error) {
        _warn(fmt::format("Copie de secours impossible : {} ({})", path, error.what()));
    }
}

/// A file that cannot even be looked at must not pass for a first launch.
bool SaveService::MayExist(const std::string& path) const {
    try {
        return _files.Exists(path);
    } catch (const FileError&) {
        return true;
    }
}

// Copying comes first because it leaves the original in place. If the move fails too, its
// `FileError` reaches `Quarantine`, which turns it into a warning.
void SaveService::CopyOrMove(const std::string& from, const std::string& to) const {
    try {
        CopyFile(_files, from, to);
    } catch (const FileError&) {
        // Moving needs neither the right to read the file nor room on the disk.
        _files.Rename(from, to);
    }
}

}  // namespace pelmora
