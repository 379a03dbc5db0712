/*
 * Looks up pictures by name and keeps what it has loaded. A name is tried as a sheet's frame first
 * and then as a file's path. Background loads go through the loader's thread and come back in
 * `deliverLoaded`, which makes the textures on the thread that calls it. Each sheet remembers the
 * frame names it brought in, so that removing it can take them out again.
 */
#include "engine/gfx/Pictures.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/gfx/ImageLoader.h"

#include <filesystem>

namespace engine {
namespace {

/// Once this many pixels are uploaded, the other pictures wait for the next frame.
constexpr float kPixelsPerFrame = 256 * 1024;

std::optional<SpriteFrame> parseFrame(const std::string& text, const Ref<Texture>& texture)
{
    std::array<float, 8> numbers{};
    const std::size_t count = PropertyList::parseNumbers(text, numbers);
    const auto [x, y, width, height, left, top, fullWidth, fullHeight] = numbers;
    // Four numbers are a plain part of the texture; eight describe a part whose empty border was
    // trimmed.
    if (count != 4 && count != 8)
        return std::nullopt;
    SpriteFrame frame = SpriteFrame::part(texture, {x, y, width, height});
    if (count == 8) {
        // `top` counts down from the full picture's top edge, the offset up from its bottom: with
        // a full height of 100, a height of 60 and a top of 10, the part starts 30 above the
        // bottom.
        frame.offset = {left, fullHeight - top - height};
        frame.size = {fullWidth, fullHeight};
    }
    return frame;
}

} // namespace

Pictures& pictures()
{
    return immortal<Pictures>();
}

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

SpriteFrame Pictures::find(const std::string& name)
{
    const SpriteFrame* cached = frame(name);
    return cached ? *cached : SpriteFrame::whole(texture(name));
}

Ref<Texture> Pictures::loadedTexture(const std::string& path) const
{
    if (const auto found = m_textures.find(path); found != m_textures.end())
        return found->second;
    // A sheet keeps its texture even after `removeTexture` has dropped it from `m_textures`.
    for (const auto& [plist, sheet] : m_sheets) {
        if (sheet.picture == path)
            return sheet.texture;
    }
    return nullptr;
}

Ref<Texture> Pictures::texture(const std::string& path)
{
    if (Ref<Texture> loaded = loadedTexture(path))
        return loaded;
    const auto image = Image::load(path);
    if (!image)
        return nullptr;
    // Only a success is cached, so a path that failed is tried again at the next call.
    return m_textures[path] = makeRef<Texture>(*image);
}

void Pictures::loadAsync(const std::string& path, std::function<void(Texture*)> done)
{
    if (!m_loader)
        m_loader = std::make_unique<ImageLoader>();
    // A texture that is already loaded still takes its place in the queue, without a decode, so
    // `done` runs in turn and not inside this call.
    m_loader->add(path, !loadedTexture(path), std::move(done));
}

void Pictures::preloadFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path root = files::fullPath(folder);
    std::error_code failure;
    // The error code ends the loop where the iterator would otherwise throw; pictures found before
    // that stay queued.
    for (fs::recursive_directory_iterator file(root, failure), end; !failure && file != end; file.increment(failure)) {
        // The full path is turned back into one under `folder`, so the texture is cached under the
        // form that callers use.
        if (file->path().extension() == ".png")
            preload(folder / file->path().lexically_relative(root));
    }
    if (failure)
        logError("missing folder: %s", root.c_str());
}

bool Pictures::isLoading() const
{
    return m_loader && m_loader->pendingCount() > 0;
}

void Pictures::deliverLoaded()
{
    float pixels = 0;
    // `left` is fixed at the start, so requests added by a `done` wait for the next call. The
    // pixel limit is checked before each picture, so one of 1024 by 1024 still goes through, and
    // then ends the round.
    for (std::size_t left = m_loader ? m_loader->pendingCount() : 0; left > 0 && pixels < kPixelsPerFrame; --left) {
        auto request = m_loader->takeReady();
        if (!request)
            return;
        Ref<Texture> loaded;
        // Covers a request that was not decoded and a path that got its texture while this one was
        // decoding. Both share the loaded texture; if it has been removed since, `texture` reads
        // the file here.
        if (!request->image.valid() || loadedTexture(request->path))
            loaded = texture(request->path);
        else if (const auto image = request->image.get())
            loaded = m_textures[request->path] = makeRef<Texture>(*image);
        if (loaded)
            pixels += loaded->size().width * loaded->size().height;
        if (request->done)
            request->done(loaded);
    }
}

void Pictures::cancelLoads()
{
    // Joins the worker, and the `done` functions still waiting never run.
    m_loader.reset();
}

void Pictures::removeTexture(const std::string& path)
{
    m_textures.erase(path);
}

void Pictures::removeAllTextures()
{
    m_textures.clear();
}

bool Pictures::addSheet(const std::string& plist, const std::string& picture)
{
    // A second call for the same list changes nothing, even with another picture.
    if (m_sheets.contains(plist))
        return true;
    const auto list = PropertyList::load(plist);
    if (!list)
        return false;
    const std::string path =
        picture.empty() ? std::filesystem::path(plist).replace_extension(".png").string() : picture;
    const Ref<Texture> sheet = texture(path);
    if (!sheet)
        return false;

    // The sheet is stored first, and its name list is then filled in place.
    auto& names = (m_sheets[plist] = {path, sheet}).frameNames;
    for (const auto& [name, text] : list->values) {
        // A broken frame is logged and skipped, and the rest of the sheet stays usable.
        if (auto parsed = parseFrame(text, sheet)) {
            m_frames[name] = std::move(*parsed);
            names.push_back(name);
        } else {
            logError("broken frame %s in %s", name.c_str(), plist.c_str());
        }
    }
    return true;
}

void Pictures::removeSheet(const std::string& plist)
{
    // Taken out of the map whole, so its name list is still there while the frames are erased.
    if (const auto sheet = m_sheets.extract(plist)) {
        for (const std::string& name : sheet.mapped().frameNames)
            m_frames.erase(name);
    }
}

// The pointer holds until that frame is removed; adding others does not move it.
const SpriteFrame* Pictures::frame(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

void Pictures::addAnimation(const std::string& name, Ref<Animation> animation)
{
    m_animations[name] = std::move(animation);
}

Animation* Pictures::animation(const std::string& name) const
{
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

// Loads still in the queue are left alone, and will put their textures into the emptied cache.
void Pictures::clear()
{
    m_animations.clear();
    m_sheets.clear();
    m_frames.clear();
    m_textures.clear();
}

} // namespace engine
