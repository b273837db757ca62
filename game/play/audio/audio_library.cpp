/*
 * Finds sounds by id in plain lists, where a later entry overrides an earlier one.
 */
#include "game/play/audio/audio_library.h"

#include <algorithm>

namespace pelmora {

namespace {

template <class Entry, class Id>
const Entry* FindLast(const std::vector<Entry>& entries, Id id) {
    // The result points into the vector, so it must not be kept across a change to the list.
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [id](const Entry& entry) { return entry.id == id; });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const SfxEntry* AudioLibrary::Sfx(SfxId id) const {
    return FindLast(sfx, id);
}

const MusicEntry* AudioLibrary::Music(MusicId id) const {
    return FindLast(music, id);
}

bool AudioLibrary::HasClip(SfxId id) const {
    const SfxEntry* entry = Sfx(id);
    // An entry whose clips are all null counts as having none.
    return entry &&
           std::ranges::any_of(entry->clips, [](const Ref<AudioClip>& clip) { return clip != nullptr; });
}

}  // namespace pelmora
