// Takes the place of the engine's picture decoding and sound device. Nothing is rasterised here, so a picture needs
// only its size, and without a loader thread it arrives in the same frame on every run.
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/gfx/ImageLoader.h"

#include <arpa/inet.h>

#include <fstream>

namespace engine {

std::optional<Image> Image::load(const std::string& path)
{
    struct {
        char signatureAndChunk[16];
        std::uint32_t width;
        std::uint32_t height;
    } png{};
    if (!std::ifstream(files::fullPath(path), std::ios::binary).read(reinterpret_cast<char*>(&png), sizeof png))
        return std::nullopt;
    Image image;
    image.width = static_cast<int>(ntohl(png.width));
    image.height = static_cast<int>(ntohl(png.height));
    return image;
}

ImageLoader::ImageLoader() = default;
ImageLoader::~ImageLoader() = default;

void ImageLoader::add(const std::string& path, bool, std::function<void(Texture*)> done)
{
    m_requests.push_back({path, std::move(done), {}});
}

void Audio::open() {}

} // namespace engine
