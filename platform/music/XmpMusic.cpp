#include "XmpMusic.h"

#include <xmp.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Song {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    xmp_context context = nullptr;
};

// The game thread loads songs and asks for one to play; the device thread renders it. They share
// only the request below, under a lock held for a few instructions: a loaded song's context is
// touched by the device thread alone from the moment it is first requested.
class XmpMusic : public Music {
  public:
    XmpMusic() = default;
    XmpMusic(const XmpMusic&) = delete;
    XmpMusic& operator=(const XmpMusic&) = delete;

    // The device no longer pulls by now.
    ~XmpMusic() override {
        if (FPlaying)
            xmp_end_player(FPlaying->context);
        for (const auto& song : FSongs) {
            xmp_release_module(song->context);
            xmp_free_context(song->context);
        }
    }

    int SongLoadFromFile(const std::string& path) override {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error)
            return 0;
        const auto changed = std::filesystem::last_write_time(path, error);
        if (error)
            return 0;
        // The game loads a song every time it changes screens and never frees one.
        const auto known = std::find_if(FSongs.begin(), FSongs.end(), [&](const auto& song) {
            return song->path == path && song->size == size && song->changed == changed;
        });
        if (known != FSongs.end())
            return static_cast<int>(known - FSongs.begin()) + 1;

        xmp_context context = xmp_create_context();
        if (!context)
            return 0;
        if (xmp_load_module(context, path.c_str()) != 0) {
            xmp_free_context(context);
            return 0;
        }
        FSongs.push_back(std::make_unique<Song>(Song{path, size, changed, context}));
        return static_cast<int>(FSongs.size());
    }

    void SongPlay(int handle) override {
        if (Song* song = find(handle))
            request(song);
    }

    void SongStop(int handle) override {
        Song* song = find(handle);
        std::lock_guard lock(FLock);
        if (song && FWanted == song) {
            FWanted = nullptr;
            ++FRequests;
        }
    }

    void renderMusic(int16_t* frames, size_t count, int rate) override {
        Song* wanted = nullptr;
        uint32_t requests = 0;
        {
            std::lock_guard lock(FLock);
            wanted = FWanted;
            requests = FRequests;
        }
        if (requests != FApplied || rate != FRate) {
            FApplied = requests;
            FRate = rate;
            if (FPlaying)
                xmp_end_player(FPlaying->context);
            FPlaying = wanted;
            if (FPlaying && xmp_start_player(FPlaying->context, rate, 0) != 0)
                FPlaying = nullptr;
            if (FPlaying)
                xmp_set_player(FPlaying->context, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
        }
        // A loop count of 0 plays the song round and round.
        if (!FPlaying ||
            xmp_play_buffer(FPlaying->context, frames, static_cast<int>(count * 4), 0) != 0)
            std::fill_n(frames, count * 2, int16_t{0});
    }

  private:
    Song* find(int handle) const {
        if (handle < 1 || static_cast<size_t>(handle) > FSongs.size())
            return nullptr;
        return FSongs[static_cast<size_t>(handle) - 1].get();
    }

    void request(Song* song) {
        std::lock_guard lock(FLock);
        FWanted = song;
        ++FRequests;
    }

    std::vector<std::unique_ptr<Song>> FSongs; // game thread; handle = index + 1

    std::mutex FLock;
    Song* FWanted = nullptr; // under FLock
    uint32_t FRequests = 0;  // under FLock; every play and stop counts, so a replay restarts

    // Device thread only.
    Song* FPlaying = nullptr;
    uint32_t FApplied = 0;
    int FRate = 0;
};

} // namespace

std::unique_ptr<Music> createXmpMusic() {
    return std::make_unique<XmpMusic>();
}

} // namespace platform
