/*
 * Draws a picture at once, reads it back from its GL target into a bitmap, and for SaveScreen
 * hands it to a PNG job. The jobs wait in a per-run PendingWrites, which collects their failures
 * and settles what is left when the application quits. Either kind of failure, in drawing or in
 * writing, ends in Application::Quit with a failure status.
 */
#include "engine/render/capture.h"

#include <cstdlib>

#include "engine/image/png.h"
#include "engine/platform/application.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/graphics.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"

namespace pelmora::Capture {

namespace {

constexpr std::string_view LogName = "Capture";

class PendingWrites {
public:
    ~PendingWrites() { SettleAll(); }

    void Add(Job<std::size_t> write) {
        // Each new write clears out the finished ones, so the list does not grow with every
        // picture and a failure is logged early.
        std::erase_if(_writes, [this](Job<std::size_t>& earlier) {
            const bool done = earlier.IsDone();
            if (done) Settle(earlier);
            return done;
        });
        _writes.push_back(std::move(write));
    }

private:
    void Settle(Job<std::size_t>& write) {
        // Taking the result is what brings a failed write to light, so no job may be dropped
        // without it.
        if (!Log::Guarded(LogName, [&] { write.Take(); })) _anyFailed = true;
    }

    void SettleAll() {
        // The list is emptied first, so the destructor finds nothing to take a second time after
        // OnQuitting.
        for (Job<std::size_t>& write : std::exchange(_writes, {})) Settle(write);
    }

    /// A run that lost a picture has not succeeded.
    void OnQuitting() {
        // Settled before the flag is read, as a write still under way may yet fail.
        SettleAll();
        if (_anyFailed) Application::Quit(EXIT_FAILURE);
    }

    std::vector<Job<std::size_t>> _writes;
    bool _anyFailed = false;
    // Declared last, so the handler is connected only once the fields that it uses exist.
    Connection _quitting = Application::Quitting().Connect([this] { OnQuitting(); });
};

Graphics& Device() {
    if (!Graphics::Exists()) throw std::runtime_error("Nothing can be captured without a graphics device.");
    return Graphics::Get();
}

Bitmap ReadPixels(const gl::Target& target) {
    Bitmap bitmap(target.Size());
    // glReadPixels reads from the bound framebuffer, and gives the bottom row first.
    target.Bind();
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace

Bitmap Read(const Texture& target) {
    return ReadPixels(Device().Cache().TargetOf(target));
}

Bitmap View(Camera& camera, Int2 size) {
    const Ref<Texture> target = Texture::CreateTarget("Capture", size);
    Device().Cache().FreeUnused();  // many views may be taken in one frame
    Device().DrawCamera(camera, *target);
    return Read(*target);
}

Bitmap WholeScreen(int scale) {
    return ReadPixels(Device().DrawScreen(scale));
}

void SaveScreen(std::string path, int scale) {
    // This catches failures to draw and to queue. One in the write itself appears when Settle
    // takes the job.
    const bool drawn = Log::Guarded(
        LogName, [&] { PerRun<PendingWrites>().Add(Png::Write(WholeScreen(scale), std::move(path))); });
    if (!drawn) Application::Quit(EXIT_FAILURE);
}

}  // namespace pelmora::Capture
