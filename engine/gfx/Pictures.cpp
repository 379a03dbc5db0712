#include "engine/gfx/Pictures.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/gfx/ImageLoader.h"

#include <filesystem>

namespace engine {
namespace {

/// More uploads than this in one frame would make a loading screen stutter.
constexpr std::size_t kLoadsPerFrame = 2;

std::optional<SpriteFrame> parseFrame(const std::string& text, const Ref<Texture>& texture)
{
    std::array<float, 8> numbers{};
    const std::size_t count = PropertyList::parseNumbers(text, numbers);
    const auto [x, y, width, height, left, top, fullWidth, fullHeight] = numbers;
    if (count != 4 && count != 8)
        return std::nullopt;
    SpriteFrame frame = SpriteFrame::part(texture, {x, y, width, height});
    if (count == 8) {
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

Ref<Texture> Pictures::texture(const std::string& path)
{
    if (const auto found = m_textures.find(path); found != m_textures.end())
        return found->second;
    const auto image = Image::load(path);
    if (!image)
        return nullptr;
    return m_textures[path] = makeRef<Texture>(*image);
}

void Pictures::loadAsync(const std::string& path, std::function<void(Texture*)> done)
{
    if (!m_loader)
        m_loader = std::make_unique<ImageLoader>();
    m_loader->add(path, !m_textures.contains(path), std::move(done));
}

bool Pictures::isLoading() const
{
    return m_loader && m_loader->pendingCount() > 0;
}

void Pictures::deliverLoaded()
{
    for (std::size_t left = m_loader ? std::min(m_loader->pendingCount(), kLoadsPerFrame) : 0; left > 0; --left) {
        auto request = m_loader->takeReady();
        if (!request)
            return;
        Ref<Texture> loaded;
        if (!request->image.valid() || m_textures.contains(request->path))
            loaded = texture(request->path);
        else if (const auto image = request->image.get())
            loaded = m_textures[request->path] = makeRef<Texture>(*image);
        if (request->done)
            request->done(loaded);
    }
}

void Pictures::cancelLoads()
{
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
    if (m_sheets.contains(plist))
        return true;
    const auto list = PropertyList::load(plist);
    if (!list)
        return false;
    const Ref<Texture> sheet =
        texture(picture.empty() ? std::filesystem::path(plist).replace_extension(".png").string() : picture);
    if (!sheet)
        return false;

    auto& names = m_sheets[plist];
    for (const auto& [name, text] : list->values) {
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
    if (const auto sheet = m_sheets.extract(plist)) {
        for (const std::string& name : sheet.mapped())
            m_frames.erase(name);
    }
}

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

void Pictures::clear()
{
    m_animations.clear();
    m_sheets.clear();
    m_frames.clear();
    m_textures.clear();
}

} // namespace engine
