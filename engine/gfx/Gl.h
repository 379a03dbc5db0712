#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// Whether there is a GL context. Textures and programs that outlive it have nothing left to free.
inline bool g_hasGlContext = false;

} // namespace engine
